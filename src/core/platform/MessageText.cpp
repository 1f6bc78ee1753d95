// Filling the places a message keeps for titles and file names.
#include "core/platform/MessageText.h"

std::string FormatMessage(std::string text, std::initializer_list<std::string> values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t place = text.find("%s", from);
        if (place == std::string::npos) {
            break;
        }
        text.replace(place, 2, value);
        from = place + value.size();
    }
    return text;
}
