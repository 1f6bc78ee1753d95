// Serves the "its:" addresses of the help view's pages out of the help file.
#pragma once

#include <QWebEngineUrlSchemeHandler>

#include <filesystem>
#include <memory>

class ChmArchive;

// Serves the "its:" addresses of the help view's pages out of the one help
// file it was made for; an address naming another file is refused. A page
// the file lacks is answered with the file's "notopic.htm".
class HelpSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    HelpSchemeHandler(std::filesystem::path file, std::shared_ptr<const ChmArchive> archive, QObject* parent);

    // The scheme must be known before the application object exists.
    static void RegisterScheme();

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    static QByteArray MimeTypeOf(const QString& path);

private:
    std::filesystem::path m_file;
    std::shared_ptr<const ChmArchive> m_archive;
};
