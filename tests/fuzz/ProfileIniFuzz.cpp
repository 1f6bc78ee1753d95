// The setup launcher's reader of the program's INI profile against arbitrary
// bytes: the file is the user's to edit, and other programs write it too.
#include "setup/AppManagerLocator.h"
#include "setup/ProfileIni.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void Look(const std::string& text, std::string_view keyPath) {
    std::istringstream in(text);
    ProfileIni::Value(in, keyPath);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Look(text, AppManagerLocator::kProfileKey);
    Look(text, "TopLevel");
    Look(text, "SettingsV4/Web Host");
    return 0;
}
