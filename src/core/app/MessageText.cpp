// Filling the place a message keeps for a title or a file name.
#include "core/app/MessageText.h"

std::string WithText(const std::string& text, const std::string& value) {
    std::string filled = text;
    const std::size_t place = filled.find("%s");
    if (place != std::string::npos) {
        filled.replace(place, 2, value);
    }
    return filled;
}

std::string WithPath(const std::string& text, const std::filesystem::path& path) {
    return WithText(text, path.string());
}
