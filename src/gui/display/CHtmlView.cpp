// Loading the skeleton, replacing and reading its body, running script, and copy and select all.
#include "gui/display/CHtmlView.h"

#include "gui/display/SkeletonPage.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Text as a script string literal.
QString ScriptString(const QString& text) {
    // Serialising a one-element JSON array and stripping its brackets leaves a quoted, escaped
    // string literal. Example: a"b becomes ["a\"b"], then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    const QString json = QString::fromUtf8(array);
    return json.mid(1, json.size() - 2);
}

} // namespace

// Over the skeleton, the view owns the page as its child, and the page's link reports come out as
// beforeNavigate.
CHtmlView::CHtmlView(QWidget* parent) : QWebEngineView(parent), m_page(new SkeletonPage(this)), m_shown(m_page) {
    connect(m_page, &SkeletonPage::linkReported, this, &CHtmlView::beforeNavigate);
    ConnectShownPage();
}

// No skeleton here: NavigateSkeleton and FilePolicy go through m_page, so they belong to skeleton
// views only.
CHtmlView::CHtmlView(QWebEnginePage* browsingPage, QWidget* parent)
    : QWebEngineView(parent), m_page(nullptr), m_shown(browsingPage) {
    m_shown->setParent(this);
    ConnectShownPage();
}

void CHtmlView::ConnectShownPage() {
    setPage(m_shown);
    connect(m_shown, &QWebEnginePage::loadFinished, this, &CHtmlView::OnLoadFinished);
    connect(m_shown, &QWebEnginePage::linkHovered, this, &CHtmlView::statusTextChange);
}

void CHtmlView::NavigateSkeleton(const QUrl& baseUrl) {
    // Cleared first, so that bodies set while the skeleton reloads wait for loadFinished.
    m_ready = false;
    m_page->LoadSkeleton(baseUrl);
}

void CHtmlView::OnLoadFinished(bool ok) {
    // A failed load leaves the view not ready; once ready, later loads are ignored until
    // NavigateSkeleton clears the flag again, so documentComplete comes once per skeleton load.
    if (!ok || m_ready) {
        return;
    }
    m_ready = true;
    if (m_hasPending) {
        m_hasPending = false;
        // Takes the waiting body and leaves the stored one empty in the same step.
        WriteBody(std::exchange(m_pendingBody, {}));
    }
    emit documentComplete();
}

void CHtmlView::SetBodyHtml(const QString& html) {
    if (!m_ready) {
        m_hasPending = true;
        // Only the newest body is kept; an earlier one waiting is overwritten.
        m_pendingBody = html;
        return;
    }
    WriteBody(html);
}

void CHtmlView::WriteBody(const QString& html) {
    m_shown->runJavaScript("document.body.innerHTML = " + ScriptString(html) + ";");
}

void CHtmlView::GetBodyHtml(std::function<void(const QString&)> done) {
    // The result arrives later through the callback, not on return.
    m_shown->runJavaScript("document.body.innerHTML",
                           [done = std::move(done)](const QVariant& result) { done(result.toString()); });
}

QString CHtmlView::BackgroundText(const QColor& color) {
    // Lowercase hex with two digits per channel; alpha is dropped. Example: (255, 128, 0) gives
    // "#ff8000".
    return QString::asprintf("#%02x%02x%02x", color.red(), color.green(), color.blue());
}

void CHtmlView::SetBackgroundColor(const QColor& color) {
    m_shown->runJavaScript("document.bgColor = " + ScriptString(BackgroundText(color)) + ";");
}

void CHtmlView::RunScript(const QString& code, const std::function<void(const QVariant&)>& done) {
    if (done) {
        // Without a callback, the script runs through the overload that reports no result.
        m_shown->runJavaScript(code, done);
    } else {
        m_shown->runJavaScript(code);
    }
}

void CHtmlView::Copy() {
    m_shown->triggerAction(QWebEnginePage::Copy);
}

void CHtmlView::SelectAll() {
    m_shown->triggerAction(QWebEnginePage::SelectAll);
}

bool CHtmlView::CanCopy() const {
    return m_shown->action(QWebEnginePage::Copy)->isEnabled();
}

// The browser enables its own Select All only once the view has had the
// focus; a shown page can always be selected whole.
bool CHtmlView::CanSelectAll() const {
    return m_ready;
}

LocalFilePolicy& CHtmlView::FilePolicy() {
    return m_page->FilePolicy();
}

void CHtmlView::contextMenuEvent(QContextMenuEvent* event) {
    // Accepting the event keeps the browser's own menu from opening; the owner gets the screen
    // position to open its menu at.
    event->accept();
    emit contextMenuRequested(event->globalPos());
}
