// Making "its:" addresses of help pages and splitting them into file and page.
#include "core/help/HelpAddress.h"

namespace {

constexpr std::string_view kSeparator = "::";

} // namespace

// Build("/h/Savorbridge.chm", "recipes.htm") gives "its:/h/Savorbridge.chm::/recipes.htm". The
// generic_string call writes forward slashes on every platform, and a topic that already starts
// with '/' gets no second one.
std::string HelpAddress::Build(const std::filesystem::path& file, std::string_view topic) {
    std::string address(kScheme);
    address += ':';
    address += file.generic_string();
    address += kSeparator;
    if (!topic.starts_with('/')) {
        address += '/';
    }
    address += topic;
    return address;
}

std::optional<HelpAddress::Parts> HelpAddress::Split(std::string_view path) {
    const std::size_t at = path.find(kSeparator);
    // An address that begins with "::" has no file part. The first "::" splits, so "a.chm::/b::c"
    // gives file "a.chm" and topic "/b::c".
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    std::string_view topic = path.substr(at + kSeparator.size());
    // Any run of leading slashes collapses into the one added back below, so "x::///p.htm" gives
    // topic "/p.htm".
    while (topic.starts_with('/')) {
        topic.remove_prefix(1);
    }
    if (topic.empty()) {
        return std::nullopt;
    }
    return Parts{std::string(path.substr(0, at)), "/" + std::string(topic)};
}
