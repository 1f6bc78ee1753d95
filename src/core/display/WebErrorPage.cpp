// The web view's own page for an address that could not be shown.
#include "core/display/WebErrorPage.h"

// The page is built anew on each call by joining two literal halves around kSupportAddress, so
// changing that constant changes the mail link's recipient without touching the markup.
std::string WebErrorPage::Html() {
    // The hrefs GO_BACK_1, GO_BACK_2 and GO_HOME are bare words rather than addresses.
    // WebNavigation::Classify finds them by substring, so renaming one here means renaming it
    // there too.
    return std::string("<html><head><title>Savorbridge on the Web -- Internet Error</title></head>"
                       "<body bgcolor=\"#0080C0\" leftmargin=\"5\" topmargin=\"5\" marginwidth=\"5\" "
                       "marginheight=\"5\"><table bgcolor=\"#FFFFCC\" cellspacing=\"15\"><tr><td>"
                       "<p><b><font size=\"+1\">Savorbridge on the Web -- Internet Error</font></b></p>"
                       "<p>Savorbridge is unable to find the requested data. Please make sure that your "
                       "connection to the internet is working, then <a href=\"GO_BACK_1\">try again</a>.</p>"
                       "<p>If your connection is working, <a href=\"GO_BACK_2\">go back</a> and try a different "
                       "link, or <a href=\"mailto:") +
           kSupportAddress +
           "?subject=Broken%20web%20link\">report the broken link</a> to us.</p>"
           "<p><a href=\"GO_HOME\">Return</a> to the <i>Savorbridge on the Web</i> home page.</p>"
           "</td></tr></table></body></html>";
}
