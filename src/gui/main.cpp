// The Savorbridge program: the Qt application, the real profile, prompts and HTTP, and the app object.
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeApp.h"
#include "gui/platform/QtHttpClient.h"
#include "gui/platform/QtProfile.h"
#include "gui/platform/QtUserPrompts.h"

#include <QApplication>

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(savorbridge);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Savorbridge");
    QApplication::setApplicationDisplayName("Savorbridge");
    QApplication::setOrganizationName("Savorbridge");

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
