// The web tab's browser page: a profile of its own, kept in memory, and every navigation asked about first.
#pragma once

#include <QWebEnginePage>

#include <functional>

// The web tab's browser page. It runs the script of remote pages, so it
// lives apart from the display view's locked-down pages: a profile of its
// own that keeps nothing on disk, no way to local files, no downloads of
// its own (the view fetches the files it offers), no windows of its own.
// Every navigation of the page is put to the view first.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // Whether a navigation of the whole page goes ahead; the view takes the
    // links it handles itself and answers false.
    using NavigationFilter = std::function<bool(const QUrl& url)>;

    explicit WebPage(QObject* parent = nullptr);

    void SetNavigationFilter(NavigationFilter filter) { m_filter = std::move(filter); }

signals:
    // The engine offered to save a file; it was refused.
    void downloadRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    // A link meant for a new window opens in this page.
    QWebEnginePage* createWindow(WebWindowType type) override;
    // The pages' console chatter is theirs, not the program's.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    static QWebEngineProfile* NewProfile();
    void LockDown();

    NavigationFilter m_filter;
};
