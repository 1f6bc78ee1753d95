// The web view's own page for an address that could not be shown.
#pragma once

#include <string>

// The web view's own page for an address that could not be shown. Its links
// ("GO_BACK_1" try again, "GO_BACK_2" go back, "GO_HOME") are relative, so
// they resolve against the failed address and come back to the view's
// navigation handling like any link.
class WebErrorPage {
public:
    static constexpr const char* kSupportAddress = "support@savorbridge.example";

    static std::string Html();
};
