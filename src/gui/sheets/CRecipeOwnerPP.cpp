// The title page's book, chapter and file choices, the handheld size note, and the checks on OK.
#include "gui/sheets/CRecipeOwnerPP.h"

#include "core/app/PalmSizeNote.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

namespace {

constexpr int kNewBookTip = 554;
constexpr int kNewChapterTip = 555;
constexpr int kBrowseTip = 556;
constexpr int kDefaultExtension = 514;
constexpr int kNoChapter = 513;
constexpr int kNoTitle = 508;
constexpr int kNoFile = 509;
constexpr int kNameTaken = 510;
constexpr int kFileTaken = 519;
// The file dialog's form of string 515.
constexpr const char* kBookFilter = "Recipe Book (.rcp) (*.rcp)";

// A combo or edit with its button at the right.
QHBoxLayout* WithButton(QWidget* field, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

} // namespace

// Every template gets the title field and the size note. The book template then adds the file
// field with Browse and returns early, so m_book, m_chapter, m_newBook and m_newChapter stay null
// for it. That is why the setters and getters below check for null. Only the recipe template adds
// the chapter combo.
CRecipeOwnerPP::CRecipeOwnerPP(int templateId, const std::vector<CRecipeBook*>& books, UserPrompts& prompts)
    : CGenericPP(templateId), m_books(books), m_prompts(prompts) {
    auto* form = new QFormLayout(this);
    m_title = new QLineEdit(this);
    m_title->setObjectName("title");
    form->addRow(tr("Title:"), m_title);
    m_sizeNote = new QLabel(this);
    m_sizeNote->setObjectName("sizeNote");
    m_sizeNote->setWordWrap(true);
    form->addRow(m_sizeNote);
    if (templateId == kBookTemplate) {
        m_path = new QLineEdit(this);
        m_path->setObjectName("path");
        auto* browse = AddButton("browse", tr("Browse"), kBrowseTip);
        connect(browse, &QPushButton::clicked, this, &CRecipeOwnerPP::BrowseForFile);
        form->addRow(tr("File:"), WithButton(m_path, browse));
        // textEdited fires only for the user's typing, not for setText. So SetTitle and SetPath
        // called by the sheet never rename the file.
        connect(m_title, &QLineEdit::textEdited, this, &CRecipeOwnerPP::NameFileAfterTitle);
        // Once the user types in the file field, NameFileAfterTitle stops following the title.
        connect(m_path, &QLineEdit::textEdited, this, [this] { m_pathChosen = true; });
        return;
    }
    m_book = new QComboBox(this);
    m_book->setObjectName("book");
    m_newBook = AddButton("newBook", tr("New..."), kNewBookTip);
    // m_book already exists here, so SetBooks fills the combo instead of only storing the list.
    SetBooks(m_books);
    form->addRow(tr("Recipe Book:"), WithButton(m_book, m_newBook));
    if (templateId == kRecipeTemplate) {
        m_chapter = new QComboBox(this);
        m_chapter->setObjectName("chapter");
        m_newChapter = AddButton("newChapter", tr("New..."), kNewChapterTip);
        form->addRow(tr("Chapter:"), WithButton(m_chapter, m_newChapter));
        // A new book selection refills the chapters. SetBooks blocks this signal while it rebuilds
        // the list.
        connect(m_book, &QComboBox::currentIndexChanged, this, [this] { FillChapters(); });
        FillChapters();
    }
}

// The object name lets the button be found with findChild. The tooltip text comes from the string
// table id.
QPushButton* CRecipeOwnerPP::AddButton(const char* name, const QString& text, int tip) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    SetToolTip(button, QString::fromStdString(StringTable::Get(tip)));
    return button;
}

// The list is stored even for the book template, which has no combo, because BookNameTaken and
// BookFileTaken read it. The previous selection is restored by position, not by book. Signals are
// blocked, so the chapters are not refilled during the rebuild.
void CRecipeOwnerPP::SetBooks(const std::vector<CRecipeBook*>& books) {
    m_books = books;
    if (m_book == nullptr) {
        return;
    }
    const int selected = m_book->currentIndex();
    m_book->blockSignals(true);
    m_book->clear();
    for (const CRecipeBook* book : m_books) {
        m_book->addItem(QString::fromStdString(book->Title()));
    }
    if (selected >= 0) {
        m_book->setCurrentIndex(selected);
    }
    m_book->blockSignals(false);
}

// On the book template there is no New... button, so the action is dropped.
void CRecipeOwnerPP::SetNewBookAction(std::function<void()> action) {
    if (m_newBook != nullptr) {
        connect(m_newBook, &QPushButton::clicked, this, std::move(action));
    }
}

void CRecipeOwnerPP::SetNewChapterAction(std::function<void()> action) {
    if (m_newChapter != nullptr) {
        connect(m_newChapter, &QPushButton::clicked, this, std::move(action));
    }
}

// The save dialog starts at the current path. Cancelling leaves the path and m_pathChosen
// unchanged.
void CRecipeOwnerPP::BrowseForFile() {
    if (m_path == nullptr) {
        return;
    }
    const auto chosen = m_prompts.ChooseFileToSave("Browse", {kBookFilter}, Path());
    if (!chosen) {
        return;
    }
    std::filesystem::path path = *chosen;
    // A name without an extension gets the string-table extension, so "Desserts" becomes
    // "Desserts" followed by that extension.
    if (!path.has_extension()) {
        path += StringTable::Get(kDefaultExtension);
    }
    SetPath(path.string());
    // After a file is picked here, typing the title no longer renames it.
    m_pathChosen = true;
}

// A new book's file is named after its title as the user types it, in the
// folder the path already names, until the user picks a file of their own.
void CRecipeOwnerPP::NameFileAfterTitle() {
    // The file follows the title only on the book template, only for a new book (no edited book),
    // and only until the user picks or types a path.
    if (m_path == nullptr || m_editedBook != nullptr || m_pathChosen) {
        return;
    }
    // The folder is kept and only the file name changes. A path of "/docs/Recipe Book 1" with the
    // title "Soups" gives "/docs/Soups" plus the extension. With an empty path the parent is
    // empty, so the result is a bare file name.
    const std::filesystem::path folder = std::filesystem::path(Path()).parent_path();
    SetPath((folder / (FileNameFor(Title()) + StringTable::Get(kDefaultExtension))).string());
}

// Characters that file systems or file managers refuse become "_".
std::string CRecipeOwnerPP::FileNameFor(const std::string& title) {
    std::string name;
    for (const char c : title) {
        const bool refused =
            static_cast<unsigned char>(c) < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += refused ? '_' : c;
    }
    // Leading and trailing spaces and dots are trimmed. "  My: Book." becomes "My_ Book". A title
    // that is empty or made only of spaces and dots gets "RecipeBook".
    const auto first = name.find_first_not_of(" .");
    if (first == std::string::npos) {
        return "RecipeBook";
    }
    name.erase(0, first);
    // This cannot be npos, because a character other than space or dot was found above.
    name.erase(name.find_last_not_of(" .") + 1);
    return name;
}

void CRecipeOwnerPP::SetTitle(const std::string& title) {
    m_title->setText(QString::fromStdString(title));
}

std::string CRecipeOwnerPP::Title() const {
    return m_title->text().toStdString();
}

void CRecipeOwnerPP::SetPath(const std::string& path) {
    if (m_path != nullptr) {
        m_path->setText(QString::fromStdString(path));
    }
}

std::string CRecipeOwnerPP::Path() const {
    // Chapter and recipe pages have no file, so the path reads as empty.
    return m_path != nullptr ? m_path->text().toStdString() : std::string();
}

void CRecipeOwnerPP::SelectBook(int book) {
    if (m_book != nullptr) {
        m_book->setCurrentIndex(book);
        FillChapters();
    }
}

int CRecipeOwnerPP::SelectedBook() const {
    // -1 means there is no book combo or no selection.
    return m_book != nullptr ? m_book->currentIndex() : -1;
}

void CRecipeOwnerPP::SelectChapter(int chapter) {
    if (m_chapter != nullptr) {
        m_chapter->setCurrentIndex(chapter);
    }
}

int CRecipeOwnerPP::SelectedChapter() const {
    return m_chapter != nullptr ? std::max(m_chapter->currentIndex(), 0) : 0;
}

QString CRecipeOwnerPP::SizeNote() const {
    return m_sizeNote->text();
}

// The note is recomputed each time the page is shown. A counter that reads other pages therefore
// reflects edits made there. Without a counter only the title is counted.
void CRecipeOwnerPP::showEvent(QShowEvent* event) {
    CGenericPP::showEvent(event);
    const std::size_t size = m_sizeCounter ? m_sizeCounter(Title()) : PalmSizeNote::Size(Title(), nullptr, nullptr);
    m_sizeNote->setText(QString::fromStdString(PalmSizeNote::Note(size)));
}

// All problems are shown in one warning and the page refuses OK. Otherwise the only remaining
// check is the existing-file question.
bool CRecipeOwnerPP::OnApply() {
    const std::string problems = Problems();
    if (!problems.empty()) {
        m_prompts.Message(problems, PromptIcon::Warning);
        return false;
    }
    return MayReplaceFile();
}

// The book is written to its file on the next save without another question,
// so a file that exists already, and is not the book's own, is the user's to
// give up here.
bool CRecipeOwnerPP::MayReplaceFile() {
    // The question is skipped on pages without a file field and for a path the user has already
    // accepted.
    if (m_path == nullptr || Path() == m_confirmedPath) {
        return true;
    }
    const std::filesystem::path path = Path();
    // The error_code overload of exists does not throw. A path that cannot be checked counts as
    // absent.
    std::error_code error;
    // The edited book's own file is compared lexically with the typed path, and it never triggers
    // the question.
    const bool own = m_editedBook != nullptr && m_editedBook->Path() == path;
    if (own || !std::filesystem::exists(path, error)) {
        return true;
    }
    const std::string question = "The file '" + Path() + "' already exists.\nThe recipe book will replace it when " +
                                 "it is saved. Do you want to use this file?";
    // Any answer but Yes keeps the user on the page.
    if (m_prompts.AskCarefully(question, PromptButtons::YesNo, PromptIcon::Warning, {"Use This File", "Cancel", {}}) !=
        PromptAnswer::Yes) {
        return false;
    }
    // Remembered so that pressing OK again, or leaving the title tab, does not ask a second time.
    m_confirmedPath = Path();
    return true;
}

// Messages are appended one after another. The book template checks the title, the file, the name
// and the file's owner. The other templates check the title and the book. The chapter is not
// checked, because 0 puts the item at the top of the book.
std::string CRecipeOwnerPP::Problems() const {
    std::string problems;
    if (m_title->text().trimmed().isEmpty()) {
        problems += StringTable::Get(kNoTitle);
    }
    if (TemplateId() == kBookTemplate) {
        // On the book template m_path is never null, because the constructor created it.
        if (m_path->text().trimmed().isEmpty()) {
            problems += StringTable::Get(kNoFile);
        }
        if (BookNameTaken()) {
            problems += StringTable::Get(kNameTaken);
        }
        if (BookFileTaken()) {
            problems += StringTable::Get(kFileTaken) + "\n";
        }
        return problems;
    }
    if (SelectedBook() < 0) {
        problems += TemplateId() == kChapterTemplate ? "Please select a book to put the chapter in.\n"
                                                     : "Please select a book to put the recipe in.\n";
    }
    return problems;
}

// Titles are compared exactly, case included. The edited book is skipped so it may keep its own
// name. For a new book m_editedBook is null, so every open book counts.
bool CRecipeOwnerPP::BookNameTaken() const {
    const std::string title = Title();
    return std::any_of(m_books.begin(), m_books.end(),
                       [&](const CRecipeBook* book) { return book != m_editedBook && book->Title() == title; });
}

// Two open books in one file would overwrite each other on saving.
bool CRecipeOwnerPP::BookFileTaken() const {
    // Books with an empty path are skipped, so two books without files never clash.
    const std::filesystem::path path = Path();
    return std::any_of(m_books.begin(), m_books.end(), [&](const CRecipeBook* book) {
        return book != m_editedBook && !book->Path().empty() && book->Path() == path;
    });
}

void CRecipeOwnerPP::FillChapters() {
    if (m_chapter == nullptr) {
        return;
    }
    m_chapter->clear();
    m_chapter->addItem(QString::fromStdString(StringTable::Get(kNoChapter)));
    const int book = SelectedBook();
    if (book < 0 || book >= static_cast<int>(m_books.size())) {
        return;
    }
    for (const auto& chapter : m_books[static_cast<std::size_t>(book)]->Chapters()) {
        m_chapter->addItem(QString::fromStdString(chapter->Title()));
    }
}
