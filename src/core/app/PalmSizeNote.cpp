// Adding up an item's size for the handheld, and the note shown when it is too large.
#include "core/app/PalmSizeNote.h"

#include "core/quantities/IngredientParts.h"

#include <algorithm>

std::size_t PalmSizeNote::Size(const std::string& title, const std::string* text,
                               const std::vector<IngredientParts>* ingredients) {
    // The title counts one byte beyond its length; so does the text, whose carriage returns are
    // not counted: "a\r\nb" counts 3 + 1 = 4.
    std::size_t size = title.size() + 1;
    if (text != nullptr) {
        size += text->size() - static_cast<std::size_t>(std::count(text->begin(), text->end(), '\r')) + 1;
    }
    if (ingredients != nullptr) {
        // The ingredient block starts at 1 and each line adds its three parts plus 4: amount "2",
        // unit "cup", description "flour" add 1 + 3 + 5 + 4 = 13, so 14 in all.
        std::size_t lines = 1;
        for (const IngredientParts& line : *ingredients) {
            lines += line.amount.size() + line.unit.size() + line.description.size() + 4;
        }
        size += std::min(kIngredientLimit, lines);
    }
    return size;
}

std::string PalmSizeNote::Note(std::size_t size) {
    // A size of exactly kMaximum still fits and gives no note.
    if (size <= kMaximum) {
        return {};
    }
    return "This item will use " + std::to_string(size) + " bytes on a Palm OS device. " + std::to_string(kMaximum) +
           " bytes is the maximum.";
}
