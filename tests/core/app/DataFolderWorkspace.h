// A whole workspace over a temporary data folder, for the tests of the files the program keeps there.
#pragma once

#include "core/app/CSBDocBase.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

#include <memory>

// The side-data files (menus, shopping lists, inventory) are reached through
// a whole workspace: closing the program is what writes them.
class DataFolderWorkspace : public ::testing::Test {
protected:
    DataFolderWorkspace() { m_settings.m_dataStoragePath = m_dir.Path().string(); }

    std::unique_ptr<CSBDocBase> NewDoc() {
        return std::make_unique<CSBDocBase>(CSBDocBase::Services{m_settings, m_prompts, m_checklist});
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
};
