// The web tab's view: a small browser over the maker's recipe pages that downloads the books they offer.
#pragma once

#include "core/app/RecipeDownload.h"
#include "gui/display/CSBHtmlView.h"

#include <QString>
#include <QUrl>

#include <memory>

class CProgressBar;
class HttpClient;
class QStatusBar;
class QWebEngineLoadingInfo;
class WebNavigation;
class WebPage;

// The web tab's view: a small browser pointed at the maker's recipe pages.
// It keeps the current and previous address in the main window's
// WebNavigation, so coming back to the tab shows the last page; shows its
// own error page for a page that cannot be loaded; and takes the pages'
// links to recipe books, downloading them with the status-bar progress that
// Escape stops, and to single recipes, which it hands on.
class CSBHtmlViewW : public CSBHtmlView {
    Q_OBJECT
public:
    static constexpr int kContextSubMenu = 5;
    static constexpr const char* kLoadingText = "Press Escape to cancel";
    static constexpr int kLoadingBarWidth = 100;
    static constexpr int kDownloadBarWidth = 150;

    CSBHtmlViewW(CSavorbridgeDoc& doc, WebNavigation& navigation, HttpClient& http, QWidget* parent = nullptr);
    ~CSBHtmlViewW() override;

    // Goes to the current address: the page last visited, or the home page.
    void OnInitialUpdate() override;
    int GetContextSubMenu() const override { return kContextSubMenu; }
    bool OnViewCommand(int id) override;
    bool OnUpdateViewCommand(int id, bool& enabled) const override;
    // The page as the engine lays it out for paper, what the user sees here.
    bool PrintTo(QPrinter& printer) override;

    void Navigate(const QString& address);
    void GoHome();
    // Shows the error page; the address becomes the current one to try again.
    void ShowErrorPage(const QString& failedAddress);
    bool ShowsErrorPage() const { return m_errorPage != ErrorPage::None; }
    bool Downloading() const { return m_download.Running(); }
    const QString& LastTitle() const { return m_title; }

signals:
    // A page of the web finished loading (never the error page).
    void pageLoaded(const QUrl& address);
    // The page's link to save its recipe was followed.
    void recipeLinkFollowed();
    // A recipe book was downloaded and opened.
    void bookOpened(const QString& path);

protected:
    // A recipe link's tip names the book the recipe would go to.
    std::string StatusTipFor(const std::string& proposed) const override;

private:
    enum class ErrorPage { None, Loading, Shown };

    WebPage* BrowsingPage() const;
    bool OnNavigation(const QUrl& url);
    bool OnOtherScheme(const QUrl& url);
    void OnUrlChanged(const QUrl& url);
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void OnLoadStarted();
    void OnLoadProgress(int percent);
    void OnLoadSucceeded(const QUrl& url);
    void OnTitleChanged(const QString& title);
    void DownloadBook(const RecipeDownload::BookLink& link);
    void OnDownloadFinished(const RecipeDownload::Result& result);
    void OpenDownloadedBook(const std::filesystem::path& path);
    QStatusBar* StatusBar() const;

    WebNavigation& m_navigation;
    RecipeDownload m_download;
    std::unique_ptr<CProgressBar> m_loadingBar;
    std::unique_ptr<CProgressBar> m_downloadBar;
    QString m_title;
    ErrorPage m_errorPage = ErrorPage::None;
};
