// The "its:" address of a page of the help file, made and taken apart.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The address of a page of the help file: "its:" with the file's path, "::"
// and the page's path inside the file ("its:/usr/share/savorbridge/
// Savorbridge.chm::/recipes.htm"). The page's path always starts with a
// slash, so that a page's relative links resolve beside it.
class HelpAddress {
public:
    static constexpr std::string_view kScheme = "its";

    struct Parts {
        std::string file;
        std::string topic;
    };

    static std::string Build(const std::filesystem::path& file, std::string_view topic);
    // The parts of the address's path (what follows "its:"); none without
    // "::" or without a page after it.
    static std::optional<Parts> Split(std::string_view path);
};
