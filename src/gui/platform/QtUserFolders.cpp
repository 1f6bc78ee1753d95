// Asking the desktop for the user's documents folder.
#include "gui/platform/QtUserFolders.h"

#include <QDir>
#include <QStandardPaths>

std::filesystem::path QtUserFolders::Documents() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) {
        return documents.toStdString();
    }
    return QDir::homePath().toStdString();
}
