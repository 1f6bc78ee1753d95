// Profile sections as QSettings groups, and values read back as the text the user sees.
#include "gui/platform/QtProfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

QString KeyPath(std::string_view section, std::string_view key) {
    QString path = QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size()));
    path.replace('\\', '/');
    return path + '/' + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// INI values come back as text, or as a list when the text held unquoted
// commas (a hand-edited file); either way it is the text the user sees.
QString ValueText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(", ");
    }
    return value.toString();
}

} // namespace

QtProfile::QtProfile() : QtProfile(UserProfilePath()) {}

// The preferences live in "Savorbridge/Savorbridge.conf" under the user's
// configuration folder, the name the documentation gives. Earlier builds
// wrote "Savorbridge.ini" beside it; such a file is taken over once so that
// nobody loses their preferences to the new name.
QString QtProfile::UserProfilePath() {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Savorbridge");
    const QString path = folder.filePath("Savorbridge.conf");
    const QString earlier = folder.filePath("Savorbridge.ini");
    if (!QFile::exists(path) && QFile::exists(earlier)) {
        QFile::rename(earlier, path);
    }
    return path;
}

QtProfile::QtProfile(const QString& iniPath) : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

int QtProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const QVariant value = m_settings->value(KeyPath(section, key));
    if (!value.isValid()) {
        return defaultValue;
    }
    bool ok = false;
    const int number = ValueText(value).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string QtProfile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    const QVariant value = m_settings->value(KeyPath(section, key));
    if (!value.isValid()) {
        return std::string(defaultValue);
    }
    return ValueText(value).toStdString();
}

void QtProfile::WriteInt(std::string_view section, std::string_view key, int value) {
    m_settings->setValue(KeyPath(section, key), value);
}

void QtProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    m_settings->setValue(KeyPath(section, key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void QtProfile::Sync() {
    m_settings->sync();
}

QString QtProfile::FileName() const {
    return m_settings->fileName();
}
