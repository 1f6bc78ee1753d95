// What the import asks the user when it is not clear which open book receives the recipes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the import asks the user when it cannot tell which book receives the
// recipes. The window shows the "Select Recipe" chooser and the new-book
// sheet; tests answer from a script.
class ImportTargetChooser {
public:
    virtual ~ImportTargetChooser() = default;

    // The index of the chosen title among the open books' titles; none when
    // the user cancels.
    virtual std::optional<std::size_t> ChooseBook(const std::vector<std::string>& titles) = 0;
    // The new-book command, with no book open: the book the user made becomes
    // the current book; nothing when the user cancels.
    virtual void CreateBook() = 0;
};
