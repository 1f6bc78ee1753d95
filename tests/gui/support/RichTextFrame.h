// A main window over the rich-text display view with the sample book open, for the window tests.
#pragma once

#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/frame/CMainFrame.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

// A main window whose display tab is the rich-text view ("View is HTML" off,
// so no browser has to start), shown at 1000 x 700 with the sample book open.
class RichTextFrame : public ::testing::Test {
protected:
    void SetUp() override {
        m_profile.WriteInt(CSettings::kSection, "View is HTML", 0);
        m_frame = std::make_unique<CMainFrame>(m_settings, m_profile, m_doc);
        m_frame->resize(1000, 700);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        m_book = m_doc.ReadBookIntoWorkspace(std::filesystem::path(SB_SHIPPED_DATA_DIR) / "samples" / "sample.rcp");
        ASSERT_NE(m_book, nullptr);
    }

    // The book's recipes in chapters that have ingredients and instructions.
    std::vector<CRecipe*> FullRecipes() const {
        std::vector<CRecipe*> recipes;
        for (const auto& chapter : m_book->Chapters()) {
            for (const auto& recipe : chapter->Recipes()) {
                if (recipe->Ingredients().size() >= 2 && !recipe->Text().empty()) {
                    recipes.push_back(recipe.get());
                }
            }
        }
        return recipes;
    }

    CSettings m_settings;
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CMainFrame> m_frame;
    CRecipeBook* m_book = nullptr;
};
