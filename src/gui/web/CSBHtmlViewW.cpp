// The web tab's view: browsing, the error page, addresses kept for the run, and downloading the books pages offer.
#include "gui/web/CSBHtmlViewW.h"

#include "core/display/PageLink.h"
#include "core/display/WebErrorPage.h"
#include "core/display/WebNavigation.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/MessageText.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CProgressBar.h"
#include "gui/web/WebPage.h"
#include "gui/web/WebRequestFilter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>

#include <climits>

namespace {

constexpr const char* kOpenBookChanged =
    "The recipe book was saved to\n%s\n\nThe open book '%s' of that file has changes that are not saved, so it "
    "was not read again.";

// The titles under which some servers send a page that is not there.
bool IsMissingPageTitle(const QString& title) {
    return title == "HTTP 404 Not Found" || title == "No page to display";
}

std::string Text(const QUrl& url) {
    return url.toString().toStdString();
}

} // namespace

CSBHtmlViewW::CSBHtmlViewW(CSavorbridgeDoc& doc, WebNavigation& navigation, HttpClient& http, QWidget* parent)
    : CSBHtmlView(doc, new WebPage(), parent), m_navigation(navigation), m_download(http, doc.Prompts()) {
    setObjectName("webView");
    WebPage* page = BrowsingPage();
    page->SetNavigationFilter([this](const QUrl& url) { return OnNavigation(url); });
    connect(page, &QWebEnginePage::loadStarted, this, &CSBHtmlViewW::OnLoadStarted);
    connect(page, &QWebEnginePage::loadProgress, this, &CSBHtmlViewW::OnLoadProgress);
    connect(page, &QWebEnginePage::loadingChanged, this, &CSBHtmlViewW::OnLoadingChanged);
    connect(page, &QWebEnginePage::titleChanged, this, &CSBHtmlViewW::OnTitleChanged);
    connect(page, &QWebEnginePage::urlChanged, this, &CSBHtmlViewW::OnUrlChanged);
    // A page's own Print link prints as the Print command does.
    connect(this, &QWebEngineView::printRequested, this, [this] { OnViewCommand(kFilePrint); });
}

// A download still running stops with the view: its unfinished file goes.
CSBHtmlViewW::~CSBHtmlViewW() {
    m_download.Cancel();
}

// The book is the one the import will choose without asking: the current
// book, or the only open one; otherwise the user is asked, or makes one.
std::string CSBHtmlViewW::StatusTipFor(const std::string& proposed) const {
    const CRecipeBook* book = m_doc.Editing().CurrentBook();
    if (book == nullptr && m_doc.Books().All().size() == 1) {
        book = m_doc.Books().All().front().get();
    }
    const CRecipeChapter* chapter = m_doc.Editing().CurrentChapter();
    const bool inBook = book != nullptr && chapter != nullptr && chapter->Book() == book;
    return PageLink::StatusTip(proposed, book != nullptr ? book->Title() : std::string(),
                               inBook ? chapter->Title() : std::string());
}

WebPage* CSBHtmlViewW::BrowsingPage() const {
    return static_cast<WebPage*>(page());
}

void CSBHtmlViewW::OnInitialUpdate() {
    Navigate(QString::fromStdString(m_navigation.Current()));
}

void CSBHtmlViewW::Navigate(const QString& address) {
    m_errorPage = ErrorPage::None;
    page()->load(QUrl::fromUserInput(address));
}

void CSBHtmlViewW::GoHome() {
    Navigate(QString::fromStdString(m_navigation.Home()));
}

void CSBHtmlViewW::ShowErrorPage(const QString& failedAddress) {
    if (!failedAddress.isEmpty()) {
        m_navigation.Failed(failedAddress.toStdString());
    }
    m_errorPage = ErrorPage::Loading;
    page()->setHtml(QString::fromStdString(WebErrorPage::Html()), QUrl(failedAddress));
}

bool CSBHtmlViewW::OnViewCommand(int id) {
    switch (id) {
    case CommandId::kWebBack:
        history()->back();
        return true;
    case CommandId::kWebForward:
        history()->forward();
        return true;
    case CommandId::kWebStop:
        if (Downloading()) {
            m_download.Cancel();
        } else {
            page()->triggerAction(QWebEnginePage::Stop);
        }
        return true;
    case CommandId::kWebRefresh:
        page()->triggerAction(QWebEnginePage::Reload);
        return true;
    default:
        return CSBHtmlView::OnViewCommand(id);
    }
}

bool CSBHtmlViewW::OnUpdateViewCommand(int id, bool& enabled) const {
    switch (id) {
    case CommandId::kWebBack:
        enabled = history()->canGoBack();
        return true;
    case CommandId::kWebForward:
        enabled = history()->canGoForward();
        return true;
    case CommandId::kWebStop:
    case CommandId::kWebRefresh:
        enabled = true;
        return true;
    case kFilePrint:
    case kFilePrintPreview:
        enabled = !url().isEmpty() && !Downloading();
        return true;
    default:
        return CSBHtmlView::OnUpdateViewCommand(id, enabled);
    }
}

// The engine prints in the background; the print and preview dialogs expect
// the sheets on the printer when the call returns, so the call waits for it.
bool CSBHtmlViewW::PrintTo(QPrinter& printer) {
    QEventLoop printing;
    bool printed = false;
    const auto finished = connect(this, &QWebEngineView::printFinished, &printing, [&](bool success) {
        printed = success;
        printing.quit();
    });
    print(&printer);
    printing.exec();
    disconnect(finished);
    return printed;
}

// Links the view takes itself are refused to the engine and carried out once
// the engine's call is over, since they may ask the user something.
bool CSBHtmlViewW::OnNavigation(const QUrl& url) {
    if (m_errorPage == ErrorPage::Loading) {
        return true;
    }
    if (url.scheme() != "http" && url.scheme() != "https") {
        return OnOtherScheme(url);
    }
    const std::string address = Text(url);
    switch (WebNavigation::Classify(address)) {
    case WebNavigation::LinkAction::Browse:
        m_errorPage = ErrorPage::None;
        return true;
    case WebNavigation::LinkAction::Stay:
        return false;
    case WebNavigation::LinkAction::RecipeDownload:
        if (url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment)) {
            QTimer::singleShot(0, this, &CSBHtmlViewW::recipeLinkFollowed);
        }
        return false;
    case WebNavigation::LinkAction::BookDownload:
        if (const auto link = RecipeDownload::ReadLink(address); link && !Downloading()) {
            QTimer::singleShot(0, this, [this, book = *link] { DownloadBook(book); });
        }
        return false;
    case WebNavigation::LinkAction::Retry:
        QTimer::singleShot(0, this, [this] { Navigate(QString::fromStdString(m_navigation.Current())); });
        return false;
    case WebNavigation::LinkAction::Back: {
        const std::string back = m_navigation.Previous().empty() ? m_navigation.Home() : m_navigation.Previous();
        QTimer::singleShot(0, this, [this, back] { Navigate(QString::fromStdString(back)); });
        return false;
    }
    case WebNavigation::LinkAction::Home:
        QTimer::singleShot(0, this, &CSBHtmlViewW::GoHome);
        return false;
    }
    return false;
}

// The error page's report link goes to the mail program; the page never
// leaves the web for anything else.
bool CSBHtmlViewW::OnOtherScheme(const QUrl& url) {
    if (url.scheme() == "mailto") {
        QDesktopServices::openUrl(url);
        return false;
    }
    return WebRequestFilter::Allows(url) && url.scheme() != "data";
}

// A link within the page never reaches the navigation filter, and the
// pages' "save this recipe" link is one: it is seen when the address takes
// its fragment, which is then dropped again so the next click is seen too.
void CSBHtmlViewW::OnUrlChanged(const QUrl& url) {
    if (WebNavigation::Classify(Text(url)) != WebNavigation::LinkAction::RecipeDownload) {
        return;
    }
    page()->runJavaScript("history.replaceState(history.state, '', location.href.split('#')[0]);");
    emit recipeLinkFollowed();
}

void CSBHtmlViewW::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_loadingBar.reset();
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_loadingBar.reset();
        OnLoadSucceeded(info.url());
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        m_loadingBar.reset();
        if (m_errorPage == ErrorPage::None) {
            ShowErrorPage(info.url().toString());
        }
        return;
    }
}

void CSBHtmlViewW::OnLoadStarted() {
    if (QStatusBar* bar = StatusBar(); bar != nullptr && !Downloading()) {
        m_loadingBar = std::make_unique<CProgressBar>(bar, kLoadingText, 100, -kLoadingBarWidth);
    }
}

void CSBHtmlViewW::OnLoadProgress(int percent) {
    if (m_loadingBar != nullptr && percent > 0) {
        m_loadingBar->SetPos(percent);
    }
}

void CSBHtmlViewW::OnLoadSucceeded(const QUrl& url) {
    if (m_errorPage != ErrorPage::None) {
        m_errorPage = ErrorPage::Shown;
        return;
    }
    m_navigation.Completed(Text(url));
    emit pageLoaded(url);
}

void CSBHtmlViewW::OnTitleChanged(const QString& title) {
    if (title == m_title) {
        return;
    }
    m_title = title;
    if (IsMissingPageTitle(title) && m_errorPage == ErrorPage::None) {
        ShowErrorPage(url().toString());
    }
}

// Books land in the current folder under the name the link gives them.
void CSBHtmlViewW::DownloadBook(const RecipeDownload::BookLink& link) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    const auto target = m_download.ChooseTarget(folder / link.fileName);
    if (!target) {
        return;
    }
    if (QStatusBar* bar = StatusBar()) {
        m_loadingBar.reset();
        m_downloadBar = std::make_unique<CProgressBar>(bar, RecipeDownload::kProgressText, 1, -kDownloadBarWidth);
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_download.Start(
        link, *target,
        [this](std::uint64_t position, std::uint64_t range) {
            if (m_downloadBar != nullptr) {
                m_downloadBar->SetRange(static_cast<int>(std::min<std::uint64_t>(range, INT_MAX)));
                m_downloadBar->SetPos(static_cast<int>(std::min<std::uint64_t>(position, INT_MAX)));
            }
        },
        [this, address = link.address](const RecipeDownload::Result& result) {
            QApplication::restoreOverrideCursor();
            m_downloadBar.reset();
            if (result.outcome == RecipeDownload::Outcome::NotFound) {
                ShowErrorPage(QString::fromStdString(address));
            }
            OnDownloadFinished(result);
        });
}

void CSBHtmlViewW::OnDownloadFinished(const RecipeDownload::Result& result) {
    switch (result.outcome) {
    case RecipeDownload::Outcome::Done:
        OpenDownloadedBook(result.target);
        return;
    case RecipeDownload::Outcome::Failed:
        m_doc.Prompts().Message(result.message, PromptIcon::Error);
        return;
    case RecipeDownload::Outcome::Cancelled:
    case RecipeDownload::Outcome::NotFound:
        return;
    }
}

// A book downloaded over the file of an open book replaces that book: the
// user agreed to overwrite the file. Edits not yet saved are another
// matter; that book stays as it is, and saving it would write it back.
void CSBHtmlViewW::OpenDownloadedBook(const std::filesystem::path& path) {
    CRecipeBook* book = m_doc.OpenBookFile(path);
    if (const CRecipeBook* open = m_doc.Books().FindBookByPathIgnoringCase(path); book == nullptr && open != nullptr) {
        if (open->Modified()) {
            m_doc.Prompts().Message(FormatMessage(kOpenBookChanged, {path.string(), open->Title()}),
                                    PromptIcon::Warning);
            return;
        }
        book = m_doc.ReopenBookFile(path);
    }
    if (book != nullptr) {
        emit bookOpened(QString::fromStdString(path.string()));
    }
}

QStatusBar* CSBHtmlViewW::StatusBar() const {
    auto* frame = qobject_cast<QMainWindow*>(window());
    return frame != nullptr ? frame->statusBar() : nullptr;
}
