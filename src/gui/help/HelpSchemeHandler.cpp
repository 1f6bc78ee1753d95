// Answering the help view's "its:" requests with the pages, pictures and style sheet of the help file.
#include "gui/help/HelpSchemeHandler.h"

#include "core/help/HelpAddress.h"
#include "core/help/HelpTopics.h"
#include "gui/help/ChmArchive.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

HelpSchemeHandler::HelpSchemeHandler(std::filesystem::path file, std::shared_ptr<const ChmArchive> archive,
                                     QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), m_file(std::move(file)), m_archive(std::move(archive)) {}

// A path scheme, so that a page's relative links resolve beside it; local,
// so that no page of the web may load or link to it. A local scheme's page
// may load the local scheme's style sheet and pictures only when allowed to;
// the page's request filter keeps it from every other local address.
void HelpSchemeHandler::RegisterScheme() {
    QWebEngineUrlScheme scheme(QByteArray(HelpAddress::kScheme.data(), HelpAddress::kScheme.size()));
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QByteArray HelpSchemeHandler::MimeTypeOf(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(".htm") || lower.endsWith(".html")) {
        return "text/html";
    }
    if (lower.endsWith(".css")) {
        return "text/css";
    }
    if (lower.endsWith(".png")) {
        return "image/png";
    }
    if (lower.endsWith(".gif")) {
        return "image/gif";
    }
    if (lower.endsWith(".jpg") || lower.endsWith(".jpeg")) {
        return "image/jpeg";
    }
    return "application/octet-stream";
}

void HelpSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const auto parts = HelpAddress::Split(job->requestUrl().path().toStdString());
    if (!parts || std::filesystem::path(parts->file) != m_file) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    std::string topic = parts->topic;
    auto bytes = m_archive->Read(topic);
    if (!bytes && MimeTypeOf(QString::fromStdString(topic)) == "text/html") {
        topic = "/" + std::string(HelpTopics::kNoTopicPage);
        bytes = m_archive->Read(topic);
    }
    if (!bytes) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
    job->reply(MimeTypeOf(QString::fromStdString(topic)), buffer);
}
