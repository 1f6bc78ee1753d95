// The window's answers to the import's questions: which book receives the recipes, what becomes of a duplicate.
#pragma once

#include "core/importing/DuplicateResolver.h"
#include "core/importing/ImportTargetChooser.h"

#include <functional>

class CSavorbridgeDoc;
class QDialog;
class QWidget;

// Asks the user what the import needs to know: the book that receives the
// recipes (the "Select Recipe" chooser, or the new-book sheet when no book is
// open) and what becomes of a recipe the book holds already, for this one
// or for all.
class ImportDialogs : public DuplicateResolver, public ImportTargetChooser {
public:
    // Shows a modal dialog and returns its result; tests answer here.
    using Runner = std::function<int(QDialog&)>;

    static constexpr const char* kDuplicateCaption = "Recipe Already in the Book";
    static constexpr const char* kApplyToAll = "Do the same for every other recipe already in the book";

    ImportDialogs(CSavorbridgeDoc& doc, QWidget* parent, Runner runner);

    DuplicateDecision Resolve(const CRecipe& existing, const CRecipe& incoming) override;
    std::optional<std::size_t> ChooseBook(const std::vector<std::string>& titles) override;
    void CreateBook() override;

private:
    CSavorbridgeDoc& m_doc;
    QWidget* m_parent;
    Runner m_runner;
};
