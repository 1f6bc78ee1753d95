// Where the web view has been, and what each link of its pages asks for.
#pragma once

#include <string>
#include <string_view>

// Where the web view has been, and what each link of its pages asks for.
// The view is made anew each time its tab is chosen, so the addresses live
// here, with the main window, for the whole run: coming back to the tab
// shows the page last visited.
class WebNavigation {
public:
    // The path of the home page on the web host.
    static constexpr std::string_view kHomePath = "/SB/SBWeb/indexFull.html";

    enum class LinkAction {
        Browse,         // an ordinary page: the view goes there
        Stay,           // the pages' own download frame: nothing
        RecipeDownload, // a single recipe, for the open books
        BookDownload,   // a recipe book file
        Retry,          // the error page's "try again": the current address
        Back,           // the error page's "go back": the previous address
        Home,
    };

    static LinkAction Classify(std::string_view address);
    // The home page on the host ("http://name", no "/" at the end).
    static std::string HomeAddress(std::string_view webHost);

    // The home address also stands for the current one until a page is shown.
    void SetHome(std::string home);
    const std::string& Home() const { return m_home; }
    const std::string& Current() const { return m_current.empty() ? m_home : m_current; }
    const std::string& Previous() const { return m_previous; }

    // A page finished loading: it becomes the current one, the one before it
    // the previous one; loading the current one again (a retry, a refresh)
    // moves nothing.
    void Completed(const std::string& address);
    // A page could not be shown: it becomes the current one, so "try again"
    // tries it, and the page before it the previous one.
    void Failed(const std::string& address);

private:
    std::string m_home;
    std::string m_current;
    std::string m_previous;
};
