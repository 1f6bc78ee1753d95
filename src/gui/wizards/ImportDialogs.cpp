// The window's answers to the import's questions: which book receives the recipes, what becomes of a duplicate.
#include "gui/wizards/ImportDialogs.h"

#include "core/model/CRecipeBook.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CResolveDlg.h"

#include <array>

namespace {

// The position of each text in the dialog list is how a selection maps back to its choice, so a
// text and its choice must stay in the same pair.
constexpr std::array kChoices = {
    std::pair{DuplicateChoice::Merge, "Merge - add the imported lines and text to the recipe in the book"},
    std::pair{DuplicateChoice::Skip, "Skip - keep the recipe in the book as it is"},
    std::pair{DuplicateChoice::KeepBoth, "Keep both - add the imported recipe beside it"},
};

QString Quoted(const std::string& text) {
    return "'" + QString::fromStdString(text) + "'";
}

} // namespace

// The runner shows the dialog, so tests can answer it without a modal window.
ImportDialogs::ImportDialogs(CSavorbridgeDoc& doc, QWidget* parent, Runner runner)
    : m_doc(doc), m_parent(parent), m_runner(std::move(runner)) {}

// Cancel keeps the book as it is, as Skip does.
DuplicateDecision ImportDialogs::Resolve(const CRecipe& existing, const CRecipe& incoming) {
    QStringList texts;
    for (const auto& choice : kChoices) {
        texts << choice.second;
    }
    CResolveDlg dialog(kDuplicateCaption, texts, 1, m_parent);
    // A recipe without a book gets an empty title, shown as ''.
    const CRecipeBook* book = existing.Book();
    dialog.SetPrompt(QString("The book %1 already holds a recipe %2 with other ingredients or instructions than the "
                             "imported %3.\nWhat do you want to do?")
                         .arg(Quoted(book != nullptr ? book->Title() : std::string()), Quoted(existing.Title()),
                              Quoted(incoming.Title())));
    dialog.ShowApplyToAll(kApplyToAll);
    // Cancel or no selection gives Skip without apply-to-all, so the next duplicate is asked about
    // again.
    if (m_runner(dialog) != QDialog::Accepted || dialog.SelectedIndex() < 0) {
        return {DuplicateChoice::Skip, false};
    }
    return {kChoices[static_cast<std::size_t>(dialog.SelectedIndex())].first, dialog.ApplyToAll()};
}

// The returned index is the position of the chosen title in titles; cancel or no selection gives
// nullopt.
std::optional<std::size_t> ImportDialogs::ChooseBook(const std::vector<std::string>& titles) {
    QStringList texts;
    for (const auto& title : titles) {
        texts << QString::fromStdString(title);
    }
    CResolveDlg dialog({}, texts, 0, m_parent);
    if (m_runner(dialog) != QDialog::Accepted || dialog.SelectedIndex() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(dialog.SelectedIndex());
}

// Creating the book is handed to the document's new-book command.
void ImportDialogs::CreateBook() {
    m_doc.OnNewBook();
}
