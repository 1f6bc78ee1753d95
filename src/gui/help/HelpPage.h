// The help view's page: a profile of its own that serves the help file and nothing else.
#pragma once

#include <QWebEnginePage>

#include <filesystem>
#include <memory>

class ChmArchive;

// The help view's page. Its profile keeps nothing on disk and answers only
// the "its:" addresses of its help file; pages run no script, load nothing
// from elsewhere and go nowhere but to other pages of the file.
class HelpPage : public QWebEnginePage {
    Q_OBJECT
public:
    // archive may be null (no help file): the page then serves nothing.
    HelpPage(const std::filesystem::path& file, std::shared_ptr<const ChmArchive> archive, QObject* parent = nullptr);

    static bool IsHelpAddress(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    static QWebEngineProfile* NewProfile(const std::filesystem::path& file, std::shared_ptr<const ChmArchive> archive);
    void LockDown();
};
