// The display view's link language: what a link of its pages asks for, and the status-bar tip for an address.
#pragma once

#include "core/display/PageLinkTarget.h"

#include <string>

// The small command language of the display view's links: object references
// behind tags such as "#VIEW#" or "#FAV", the in-place editing requests the
// page's script makes, the error notes and the status-bar tips.
class PageLink {
public:
    // Reads a link once into its kind and operands; an address that is none
    // of the program's links comes back as PageLinkTarget::Kind::Address.
    static PageLinkTarget Parse(const std::string& url);
    // The status-bar text for the address under the mouse. A recipe download
    // names where it will be saved: the web target book (and chapter) when the
    // workspace has one, a new book otherwise.
    static std::string StatusTip(const std::string& proposed, const std::string& targetBook = {},
                                 const std::string& targetChapter = {});

private:
    static std::string DownloadTip(const std::string& targetBook, const std::string& targetChapter);
};
