// The comments of the item on display, as the comment window and the status bar show them.
#pragma once

#include <string>
#include <string_view>

class CObject;

// The comments of the item on display: what the comment window shows, or
// the status bar while the calculator covers the comment window.
namespace ItemComments {

// A recipe's comments; books, chapters, menus and no item have none.
std::string Of(const CObject* item);

// The comments on one line, as the status bar has room for: each run of
// line breaks becomes one space.
std::string StatusLine(std::string_view comments);

} // namespace ItemComments
