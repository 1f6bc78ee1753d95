// What an import did: recipes added, merged and skipped, and the lines of the file it could not place.
#include "core/importing/ImportReport.h"

namespace {

// Singular only for exactly one: 1 gives "1 recipe", while 0 and 2 give "0 recipes" and "2
// recipes".
std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string ImportReport::Summary() const {
    // Only added and the unplaced lines get singular or plural words; merged and skipped are bare
    // numbers, and read is not shown. The summary names just the file name, while Details names
    // the full path.
    std::string text = (cancelled ? "Import stopped: '" : "Imported '") + file.filename().string() + "' into '" +
                       bookTitle + "': " + Counted(added, "recipe", "recipes") + " added, " + std::to_string(merged) +
                       " merged, " + std::to_string(skipped) + " skipped";
    if (identical > 0) {
        text += " (" + std::to_string(identical) + " already in the book)";
    }
    text += "; " + Counted(unplacedCount, "line", "lines") + " could not be placed.";
    return text;
}

std::string ImportReport::Details() const {
    std::string text = Summary() + "\n";
    if (unplaced.empty()) {
        return text;
    }
    text += "\nLines of '" + file.string() + "' that belong to no recipe:\n";
    for (const Line& line : unplaced) {
        text += std::to_string(line.number) + ": " + line.text + "\n";
    }
    // The kept list can be shorter than the count: 5 counted with 3 kept adds "... and 2 more.";
    // the check keeps the unsigned subtraction from wrapping.
    if (unplaced.size() < unplacedCount) {
        text += "... and " + std::to_string(unplacedCount - unplaced.size()) + " more.\n";
    }
    return text;
}
