// The Savorbridge program: the Qt application, the real profile, prompts and HTTP, and the app object.
#include "core/app/StartupCommandLine.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeApp.h"
#include "gui/help/HelpSchemeHandler.h"
#include "gui/platform/QtHttpClient.h"
#include "gui/platform/QtProfile.h"
#include "gui/platform/QtUserPrompts.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they work without a display.
    switch (StartupCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc)).answer) {
    case StartupCommandLine::Answer::Help:
        std::cout << StartupCommandLine::HelpText();
        return 0;
    case StartupCommandLine::Answer::Version:
        std::cout << StartupCommandLine::VersionText();
        return 0;
    case StartupCommandLine::Answer::None:
        break;
    }
    Q_INIT_RESOURCE(savorbridge);
    HelpSchemeHandler::RegisterScheme();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Savorbridge");
    QApplication::setApplicationDisplayName("Savorbridge");
    QApplication::setOrganizationName("Savorbridge");
    // Names the launcher the desktop shows this window under (its icon, its "open with").
    QGuiApplication::setDesktopFileName("org.savorbridge.Savorbridge");

    QtProfile profile;
    QtUserPrompts prompts;
    QtHttpClient http;
    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        arguments.push_back(argument.toStdString());
    }
    CSavorbridgeApp app({CSettings::Global(), profile, prompts, http}, arguments);
    if (!app.InitInstance()) {
        return 1;
    }
    QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
    const int result = QApplication::exec();
    app.ExitInstance();
    profile.Sync();
    return result;
}
