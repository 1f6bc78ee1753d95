// Blocking every request of the help view's pages but those for the help file's own addresses.
#include "gui/help/HelpRequestFilter.h"

#include "gui/help/HelpPage.h"

#include <QWebEngineUrlRequestInfo>

void HelpRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    info.block(!HelpPage::IsHelpAddress(url) && url.scheme() != "data");
}
