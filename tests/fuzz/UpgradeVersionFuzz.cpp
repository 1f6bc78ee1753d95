// The version file of the upgrade check against arbitrary bytes: whatever the
// web host answers (an error page, a captive portal's login page, a cut-off
// download), a number read must be one the first line really shows, digits
// only, so that no sign or later line passes for a release.
#include "core/app/UpgradeCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto version = UpgradeCheck::ParseVersion(body);
    if (!version) {
        return 0;
    }
    const std::string_view firstLine = body.substr(0, body.find_first_of("\r\n"));
    if (*version < 0 || firstLine.find(std::to_string(*version)) == std::string_view::npos) {
        std::abort();
    }
    return 0;
}
