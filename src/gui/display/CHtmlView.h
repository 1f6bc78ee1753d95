// A browser view holding the skeleton page, whose body each display replaces.
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <functional>

class LocalFilePolicy;
class SkeletonPage;

// A browser view holding the skeleton page, whose body each display
// replaces. Links on the page come back as beforeNavigate(url) while the page
// stays where it is; the skeleton's editItem reports "#modify_" the same way.
class CHtmlView : public QWebEngineView {
    Q_OBJECT
public:
    explicit CHtmlView(QWidget* parent = nullptr);

    // Loads the skeleton; relative links and pictures resolve against baseUrl.
    void NavigateSkeleton(const QUrl& baseUrl = QUrl("file:///"));
    bool DocumentReady() const { return m_ready; }

    // Replaces the body; before the skeleton has loaded, the newest body waits.
    void SetBodyHtml(const QString& html);
    void GetBodyHtml(std::function<void(const QString&)> done);
    void SetBackgroundColor(const QColor& color);
    // Runs script in the page's own context, beside the skeleton's functions.
    void RunScript(const QString& code, const std::function<void(const QVariant&)>& done = {});

    void Copy();
    void SelectAll();
    bool CanCopy() const;
    bool CanSelectAll() const;

    // The local files the page may show (the pictures of the item on show);
    // views over the skeleton only.
    LocalFilePolicy& FilePolicy();
    // The skeleton page; none for a view that browses.
    SkeletonPage* Page() const { return m_page; }

    static QString BackgroundText(const QColor& color);

signals:
    void beforeNavigate(const QString& url);
    void documentComplete();
    void statusTextChange(const QString& text);
    void contextMenuRequested(const QPoint& globalPos);

protected:
    // A view that browses pages of its own page object instead of holding
    // the skeleton; it owns the page.
    CHtmlView(QWebEnginePage* browsingPage, QWidget* parent);

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ConnectShownPage();
    void OnLoadFinished(bool ok);
    void WriteBody(const QString& html);

    SkeletonPage* m_page;
    // The page on show: the skeleton, or the browsing view's own.
    QWebEnginePage* m_shown;
    bool m_ready = false;
    bool m_hasPending = false;
    QString m_pendingBody;
};
