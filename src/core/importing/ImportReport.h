// What an import did: recipes added, merged and skipped, and the lines of the file it could not place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// What an import did, for the user to see afterwards: how many recipes were
// added, merged and skipped, and which lines of the file belonged to no
// recipe, by line number.
class ImportReport {
public:
    struct Line {
        std::size_t number = 0;
        std::string text;
    };

    std::filesystem::path file;
    std::string bookTitle;
    std::size_t read = 0;
    std::size_t added = 0;
    std::size_t merged = 0;
    std::size_t skipped = 0;
    // Of the skipped, those the book held word for word already.
    std::size_t identical = 0;
    std::size_t unplacedCount = 0;
    // The first of the unplaced lines (the count holds them all).
    std::vector<Line> unplaced;
    // Stopped by the user: the recipes placed before stay.
    bool cancelled = false;

    // "Imported 'pies.mmf' into 'Desserts': 12 recipes added, 1 merged, 3
    // skipped (2 already in the book); 5 lines could not be placed."
    std::string Summary() const;
    // The summary, then every kept unplaced line with its number.
    std::string Details() const;
};
