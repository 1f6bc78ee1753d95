// What the tests of the main window share: a web tab kept off the network, and the frame's actions by command.
#pragma once

#include "core/settings/CSettings.h"
#include "gui/frame/CMainFrame.h"
#include "support/MemoryProfile.h"
#include "support/TestHttpServer.h"

#include <QAction>
#include <gtest/gtest.h>

#include <string>

// The web tab must never reach the network: its host is a port where nothing listens.
inline void KeepWebTabOffline(MemoryProfile& profile) {
    profile.WriteString(CSettings::kSection, "Web Host",
                        "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()));
}

inline QAction& FrameAction(CMainFrame& frame, int id) {
    QAction* action = frame.Action(id);
    EXPECT_NE(action, nullptr) << id;
    return *action;
}
