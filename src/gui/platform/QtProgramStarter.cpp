// The Qt adapter of the program starter: a detached process.
#include "gui/platform/QtProgramStarter.h"

#include <QProcess>
#include <QStringList>

bool QtProgramStarter::StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    return QProcess::startDetached(QString::fromStdString(program.string()), list);
}
