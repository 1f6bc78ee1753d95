// Building the recipe, chapter and book sheets, and applying their pages to the model on OK.
#include "gui/sheets/RecipeSheets.h"

#include "core/app/CSBDocBase.h"
#include "core/app/IngredientNames.h"
#include "core/app/PalmSizeNote.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/Profile.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/platform/QtUserFolders.h"
#include "gui/sheets/CIconPP.h"
#include "gui/sheets/CPicturePP.h"
#include "gui/sheets/CRecipeIngredPP.h"
#include "gui/sheets/CRecipeOwnerPP.h"
#include "gui/sheets/CTextInputPP.h"

#include <QDialog>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Profile section and key prefix under which each sheet's last page is stored.
constexpr const char* kDialogsSection = "SettingsV4\\Dialogs";
// String-table ids of the add captions. Caption takes the next id for the modify form.
constexpr int kAddBookCaption = 501;
constexpr int kAddChapterCaption = 503;
constexpr int kAddRecipeCaption = 505;
constexpr int kRecipeTabs = 538;
constexpr int kNeedBookForChapter = 511;
constexpr QSize kTabImageSize(20, 16);
// The tabs of the chapter and book sheets; the recipe sheet's come from the string table.
const std::vector<std::string> kContainerTabs = {"Title", "Introduction", "Custom Icon", "Add Pictures"};

// The page each sheet showed last in this run, by profile key.
std::map<std::string, int>& LastPages() {
    // Filled lazily: Run reads each key from the profile only the first time it meets the key in a
    // run.
    static std::map<std::string, int> pages;
    return pages;
}

// Modify captions follow their add captions in the string table.
QString Caption(int addCaption, bool modify) {
    // Example: kAddRecipeCaption 505 gives string 505 for a new recipe and 506 for a changed one.
    return QString::fromStdString(StringTable::Get(modify ? addCaption + 1 : addCaption));
}

QString Tab(const std::vector<std::string>& captions, std::size_t index) {
    // A caption list shorter than the pages leaves those tabs without text.
    return index < captions.size() ? QString::fromStdString(captions[index]) : QString();
}

// count is how many items already exist, so a chapter holding 3 recipes proposes "<default title>
// 4".
std::string NumberedTitle(const std::string& name, std::size_t count) {
    return name + " " + std::to_string(count + 1);
}

std::vector<CRecipeBook*> BookList(const CSBDocBase& doc) {
    std::vector<CRecipeBook*> books;
    // The order matches Books().All(), so a combo index here is the same index BookIndex and
    // ChosenBook use.
    for (const auto& book : doc.Books().All()) {
        books.push_back(book.get());
    }
    return books;
}

int ChapterIndex(const CRecipeBook& book, const CRecipeChapter* chapter) {
    const auto& chapters = book.Chapters();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i].get() == chapter) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::vector<CRecipeIngredPP::Line> LinesOf(const CRecipe& recipe) {
    std::vector<CRecipeIngredPP::Line> lines;
    for (const IngredientView ingredient : recipe.Ingredients()) {
        lines.push_back(
            {{std::string(ingredient.Amount()), std::string(ingredient.Unit()), std::string(ingredient.Description())},
             ingredient.Link()});
    }
    return lines;
}

// The recipe's ingredients are rebuilt in grid order, links included.
void ReplaceIngredients(CRecipe& recipe, const std::vector<CRecipeIngredPP::Line>& lines) {
    recipe.ClearIngredients();
    for (const auto& line : lines) {
        recipe.AppendIngredient(IngredientView(line.parts.amount, line.parts.unit, line.parts.description, line.link));
    }
}

std::vector<CPicturePP::Picture> PicturesOf(const CRecipeObj& object) {
    std::vector<CPicturePP::Picture> pictures;
    for (const auto& [path, shown] : object.PictureList()) {
        pictures.push_back({path, shown});
    }
    return pictures;
}

// The chapter chosen on the title page; none for the top of the book.
CRecipeChapter* ChosenChapter(const CRecipeBook& book, const CRecipeOwnerPP& owner) {
    // Index 0 means the top of the book. Otherwise index - 1 selects the chapter, which assumes
    // the combo was filled from this same book.
    const int index = owner.SelectedChapter();
    return index > 0 ? book.Chapters()[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

// A chapter or book takes its title and introduction to the handheld.
void CountIntroduction(CRecipeOwnerPP& owner, const CTextInputPP& introduction) {
    // The introduction page is captured by reference. It is only read from the owner page's
    // showEvent, while both pages belong to the open sheet.
    owner.SetSizeCounter([&introduction](const std::string& title) {
        const std::string text = introduction.Text();
        return PalmSizeNote::Size(title, &text, nullptr);
    });
}

// The title page keeps the user while it has problems, as on OK.
void GuardTitlePage(CGenericPS& sheet) {
    // Without a widget named "tabs" or an owner page at index 0, the sheet runs unguarded.
    auto* tabs = sheet.findChild<QTabWidget*>("tabs");
    auto* owner = qobject_cast<CRecipeOwnerPP*>(sheet.Page(0));
    if (tabs == nullptr || owner == nullptr) {
        return;
    }
    // connect copies the lambda, so the previous index lives in a shared int. Sending the user
    // back to 0 fires currentChanged again with left set to the other page. That call does
    // nothing, so the guard does not loop.
    auto previous = std::make_shared<int>(tabs->currentIndex());
    QObject::connect(tabs, &QTabWidget::currentChanged, &sheet, [tabs, owner, previous](int index) {
        const int left = std::exchange(*previous, index);
        if (left == 0 && index != 0 && !owner->OnApply()) {
            tabs->setCurrentIndex(0);
        }
    });
}

// The pages of the recipe sheet, filled from the recipe and read back on OK.
struct RecipePages {
    CRecipeOwnerPP* owner;
    CRecipeIngredPP* ingredients;
    CTextInputPP* instructions;
    CTextInputPP* comments;
    CTextInputPP* keywords;

    // The size counter reads the instructions and the ingredient grid each time the title page is
    // shown. It captures this, so the RecipePages object must outlive the sheet, as it does in
    // RecipeSheet.
    void Fill(const CRecipe& source) const {
        owner->SetTitle(source.Title());
        ingredients->SetLines(LinesOf(source));
        instructions->SetText(source.Text());
        instructions->SetPrepTime(source.PrepTime());
        instructions->SetServings(source.Servings());
        comments->SetText(source.Comments());
        keywords->SetText(source.Keywords());
        owner->SetSizeCounter([this](const std::string& title) {
            const std::string text = instructions->Text();
            std::vector<IngredientParts> parts;
            for (const auto& line : ingredients->Lines()) {
                parts.push_back(line.parts);
            }
            return PalmSizeNote::Size(title, &text, &parts);
        });
    }

    // Every field of the recipe is overwritten from the pages. The ingredient list is replaced
    // whole.
    void Apply(CRecipe& target) const {
        ReplaceIngredients(target, ingredients->Lines());
        target.SetText(instructions->Text());
        target.SetPrepTime(instructions->PrepTime());
        target.SetComments(comments->Text());
        target.SetKeywords(keywords->Text());
        target.SetServings(instructions->Servings());
        target.SetTitle(owner->Title());
    }
};

} // namespace

// By default a sheet is run modally with exec. m_runner decides how Run shows it.
RecipeSheets::RecipeSheets(CSBDocBase& doc, CSettings& settings, Profile& profile, UserPrompts& prompts)
    : m_doc(doc), m_settings(settings), m_profile(profile), m_prompts(prompts),
      m_runner([](CGenericPS& sheet) { return sheet.exec(); }) {}

// For an existing recipe its own book and chapter are used, and the arguments are ignored. Without
// a book nothing is shown and Cancelled is returned.
int RecipeSheets::RecipeSheet(CRecipe* recipe, CRecipeBook* book, CRecipeChapter* chapter) {
    const bool modify = recipe != nullptr;
    if (modify) {
        book = recipe->Book();
        chapter = recipe->Chapter();
    }
    if (book == nullptr) {
        return Cancelled;
    }
    CRecipe fresh;
    if (!modify) {
        // A new recipe is numbered after the recipes already in the place it goes: the chapter, or
        // the top of the book.
        const std::size_t count = chapter != nullptr ? chapter->Recipes().size() : book->Recipes().size();
        fresh.SetTitle(NumberedTitle(fresh.Title(), count));
    }
    const CRecipe& source = modify ? *recipe : fresh;

    // The pages go to the sheet, which is gone before this holder of them.
    const RecipePages pages{
        new CRecipeOwnerPP(CRecipeOwnerPP::kRecipeTemplate, BookList(m_doc), m_prompts),
        new CRecipeIngredPP(m_doc.Units()),
        new CTextInputPP(CTextInputPP::kInstructionsTemplate),
        new CTextInputPP(CTextInputPP::kCommentsTemplate),
        new CTextInputPP(CTextInputPP::kKeywordsTemplate),
    };
    // Declared after pages, so the sheet and the pages it owns are destroyed first.
    CGenericPS sheet(0, Caption(kAddRecipeCaption, modify), m_profile, m_parent);
    const auto tabs = StringTable::List(kRecipeTabs);
    sheet.AddPage(pages.owner, Tab(tabs, 0));
    sheet.AddPage(pages.ingredients, Tab(tabs, 1));
    sheet.AddPage(pages.instructions, Tab(tabs, 2));
    sheet.AddPage(pages.comments, Tab(tabs, 3));
    sheet.AddPage(pages.keywords, Tab(tabs, 4));
    // Tabs 5 and 6 of the recipe captions name the icon and pictures pages.
    const SharedPages shared =
        AddSharedPages(sheet, source, NodeKind::Recipe, {Tab(tabs, 5).toStdString(), Tab(tabs, 6).toStdString()});
    pages.Fill(source);
    pages.owner->SelectBook(BookIndex(book));
    pages.owner->SelectChapter(ChapterIndex(*book, chapter));
    pages.ingredients->SetNames(LoadNames());
    if (m_linker) {
        pages.ingredients->SetLinker(m_linker);
    }
    OfferNewItems(*pages.owner);

    // The remembered page is restored only when modifying.
    if (Run(sheet, "RecipePage", modify) != QDialog::Accepted) {
        return Cancelled;
    }

    // An accepted sheet passed the title page's OnApply, which requires a selected book, so this
    // index is valid.
    CRecipeBook* newBook = ChosenBook(*pages.owner);
    CRecipeChapter* newChapter = ChosenChapter(*newBook, *pages.owner);
    // The whole sheet is one step of the history, a move to another place included.
    const std::string stepText =
        modify ? UndoCommand::Describe("Change", *recipe) : "Add Recipe '" + pages.owner->Title() + "'";
    // The whole apply, a move included, is one history step in the chosen book. BeginEdit records
    // the recipe before Apply changes it, and EndEdit closes that edit.
    const WorkspaceUndo::Scope step(m_doc.Undo(), stepText, *newBook);
    std::optional<WorkspaceUndo::Edit> edit;
    if (modify) {
        edit = WorkspaceUndo::BeginEdit(*recipe, stepText);
    }
    std::unique_ptr<CRecipe> added;
    // A new recipe is built in its own unique_ptr until it is handed to its chapter or book.
    CRecipe& target = modify ? *recipe : *(added = std::make_unique<CRecipe>());
    pages.Apply(target);
    // The names file is written only when the user typed new names.
    if (pages.ingredients->NamesAdded()) {
        SaveNames(pages.ingredients->Names());
    }
    const bool defaultChanged = ApplySharedPages(target, shared, NodeKind::Recipe);

    // NewChapterFor reads m_added back after a nested sheet.
    m_added = &target;
    if (modify) {
        target.Touch();
        book->SetModified(true);
        m_doc.Undo().EndEdit(std::move(*edit));
        // Staying in place reports Changed, or DefaultIconChanged when the default icon changed
        // too. A move reports Added.
        if (newBook == book && newChapter == chapter) {
            return defaultChanged ? DefaultIconChanged : Changed;
        }
        // Moved as the Contents tree moves it: a book it leaves lists it as deleted for the handheld.
        m_doc.Editing().MoveObject(target, newChapter != nullptr ? static_cast<CRecipeObj&>(*newChapter) : *newBook);
        return Added;
    }
    if (newChapter != nullptr) {
        newChapter->AddRecipe(std::move(added));
    } else {
        newBook->AddRecipe(std::move(added));
    }
    newBook->SetModified(true);
    // target still names the recipe after the move into its new owner, so the insert is recorded
    // for that object.
    m_doc.Undo().RecordInsert(target, stepText);
    return Added;
}

// Same flow as RecipeSheet, with only a book to choose and an introduction instead of the recipe
// pages.
int RecipeSheets::ChapterSheet(CRecipeChapter* chapter, CRecipeBook* book) {
    const bool modify = chapter != nullptr;
    if (modify) {
        book = chapter->Book();
    }
    if (book == nullptr) {
        return Cancelled;
    }
    CRecipeChapter fresh;
    if (!modify) {
        fresh.SetTitle(NumberedTitle(fresh.Title(), book->Chapters().size()));
    }
    const CRecipeChapter& source = modify ? *chapter : fresh;

    CGenericPS sheet(0, Caption(kAddChapterCaption, modify), m_profile, m_parent);
    auto* owner = new CRecipeOwnerPP(CRecipeOwnerPP::kChapterTemplate, BookList(m_doc), m_prompts);
    auto* introduction = new CTextInputPP(CTextInputPP::kChapterIntroductionTemplate);
    sheet.AddPage(owner, Tab(kContainerTabs, 0));
    sheet.AddPage(introduction, Tab(kContainerTabs, 1));
    const SharedPages shared = AddSharedPages(sheet, source, NodeKind::Chapter, {kContainerTabs[2], kContainerTabs[3]});
    owner->SetTitle(source.Title());
    owner->SelectBook(BookIndex(book));
    introduction->SetText(source.Text());
    CountIntroduction(*owner, *introduction);
    OfferNewItems(*owner);

    if (Run(sheet, "ChapterPage", modify) != QDialog::Accepted) {
        return Cancelled;
    }
    CRecipeBook* newBook = ChosenBook(*owner);
    const std::string stepText =
        modify ? UndoCommand::Describe("Change", *chapter) : "Add Chapter '" + owner->Title() + "'";
    const WorkspaceUndo::Scope step(m_doc.Undo(), stepText, *newBook);
    std::optional<WorkspaceUndo::Edit> edit;
    if (modify) {
        edit = WorkspaceUndo::BeginEdit(*chapter, stepText);
    }
    std::unique_ptr<CRecipeChapter> added;
    CRecipeChapter& target = modify ? *chapter : *(added = std::make_unique<CRecipeChapter>());
    target.SetTitle(owner->Title());
    target.SetText(introduction->Text());
    const bool defaultChanged = ApplySharedPages(target, shared, NodeKind::Chapter);
    // The chosen book is marked modified. On a change the old book is marked too, which covers a
    // chapter moved out of it.
    newBook->SetModified(true);
    m_added = &target;
    if (modify) {
        target.Touch();
        book->SetModified(true);
        m_doc.Undo().EndEdit(std::move(*edit));
        if (newBook == book) {
            return defaultChanged ? DefaultIconChanged : Changed;
        }
        m_doc.Editing().MoveObject(target, *newBook);
        return Added;
    }
    // The book assigns the chapter its id before taking ownership of it.
    newBook->AssignId(*added);
    newBook->AddChapter(std::move(added));
    m_doc.Undo().RecordInsert(target, stepText);
    return Added;
}

// A new book is titled after the number of open books, and its default file is in the user's
// Documents folder, named by FileNameFor.
int RecipeSheets::BookSheet(CRecipeBook* book) {
    const bool modify = book != nullptr;
    CRecipeBook fresh(0);
    if (!modify) {
        fresh.SetTitle(NumberedTitle(fresh.Title(), m_doc.Books().All().size()));
        fresh.SetPath((QtUserFolders::Documents() / (CRecipeOwnerPP::FileNameFor(fresh.Title()) + ".rcp")).string());
    }
    const CRecipeBook& source = modify ? *book : fresh;

    CGenericPS sheet(0, Caption(kAddBookCaption, modify), m_profile, m_parent);
    auto* owner = new CRecipeOwnerPP(CRecipeOwnerPP::kBookTemplate, BookList(m_doc), m_prompts);
    auto* introduction = new CTextInputPP(CTextInputPP::kIntroductionTemplate);
    sheet.AddPage(owner, Tab(kContainerTabs, 0));
    sheet.AddPage(introduction, Tab(kContainerTabs, 1));
    const SharedPages shared = AddSharedPages(sheet, source, NodeKind::Book, {kContainerTabs[2], kContainerTabs[3]});
    // Null for a new book, so every open book counts in the name and file checks.
    owner->SetEditedBook(book);
    owner->SetTitle(source.Title());
    owner->SetPath(source.Path().string());
    introduction->SetText(source.Text());
    // No New... actions here: the book template has no book or chapter buttons.
    CountIntroduction(*owner, *introduction);

    if (Run(sheet, "BookPage", modify) != QDialog::Accepted) {
        return Cancelled;
    }
    // For a new book, the filled copy and the chosen path go to Books().NewBook, and the shared
    // pages are applied to the book it returns.
    if (!modify) {
        fresh.SetTitle(owner->Title());
        fresh.SetText(introduction->Text());
        CRecipeBook& added = m_doc.Books().NewBook(fresh, owner->Path());
        ApplySharedPages(added, shared, NodeKind::Book);
        // Remembered for the next start only once it is saved (see WorkspaceBooks).
        m_doc.RegisterBook(added);
        m_added = &added;
        return Added;
    }
    // BeginEdit runs before any field changes, so the edit holds the book as it was.
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(*book, UndoCommand::Describe("Change", *book));
    book->SetTitle(owner->Title());
    book->SetText(introduction->Text());
    book->SetPath(owner->Path());
    const bool defaultChanged = ApplySharedPages(*book, shared, NodeKind::Book);
    book->Touch();
    book->SetModified(true);
    m_doc.Undo().EndEdit(std::move(edit));
    return defaultChanged ? DefaultIconChanged : Changed;
}

RecipeSheets::SharedPages RecipeSheets::AddSharedPages(CGenericPS& sheet, const CRecipeObj& source, NodeKind kind,
                                                       const std::vector<std::string>& captions) {
    // The icon page gets the item's icon and the settings' default icon for this kind of item.
    auto* icon = new CIconPP(source.Icon(), m_settings.DefaultIcon(static_cast<int>(kind)));
    auto* pictures = new CPicturePP(m_prompts);
    pictures->SetPictures(PicturesOf(source));
    sheet.AddPage(icon, Tab(captions, 0));
    sheet.AddPage(pictures, Tab(captions, 1));
    sheet.SetTabImageSize(kTabImageSize);
    return {icon, pictures};
}

// Pictures are stored as two parallel lists: paths and shown flags. The page's default icon is
// always written to the settings. The result tells whether it differed from the one stored before.
bool RecipeSheets::ApplySharedPages(CRecipeObj& target, const SharedPages& pages, NodeKind kind) {
    target.SetIcon(pages.icon->StoredIcon());
    std::vector<std::string> paths;
    std::vector<bool> shown;
    for (const auto& picture : pages.pictures->Pictures()) {
        paths.push_back(picture.path);
        shown.push_back(picture.shown);
    }
    target.SetPictures(paths, shown);
    const bool changed = m_settings.DefaultIcon(static_cast<int>(kind)) != pages.icon->DefaultIcon();
    m_settings.SetDefaultIcon(static_cast<int>(kind), pages.icon->DefaultIcon());
    return changed;
}

// Both lambdas capture the owner page by reference. They run only from its buttons while the sheet
// is open.
void RecipeSheets::OfferNewItems(CRecipeOwnerPP& owner) {
    owner.SetNewBookAction([this, &owner] { NewBookFor(owner); });
    owner.SetNewChapterAction([this, &owner] { NewChapterFor(owner); });
}

// The nested book sheet opens over the current sheet's window, and the previous parent is restored
// afterwards. The newly added book is selected as the last of Books().All().
void RecipeSheets::NewBookFor(CRecipeOwnerPP& owner) {
    QWidget* parent = std::exchange(m_parent, owner.window());
    const int result = BookSheet(nullptr);
    m_parent = parent;
    if (result != Added) {
        return;
    }
    owner.SetBooks(BookList(m_doc));
    owner.SelectBook(static_cast<int>(m_doc.Books().All().size()) - 1);
}

// A chapter needs a book to go in. Without a selected book the user is told so and no sheet opens.
void RecipeSheets::NewChapterFor(CRecipeOwnerPP& owner) {
    const int selected = owner.SelectedBook();
    if (selected < 0) {
        m_prompts.Message(StringTable::Get(kNeedBookForChapter), PromptIcon::Information);
        return;
    }
    QWidget* parent = std::exchange(m_parent, owner.window());
    const int result = ChapterSheet(nullptr, m_doc.Books().All()[static_cast<std::size_t>(selected)].get());
    m_parent = parent;
    if (result != Added) {
        return;
    }
    // ChapterSheet with a null chapter adds a chapter whenever it returns Added, so m_added points
    // to that chapter.
    const auto* chapter = static_cast<const CRecipeChapter*>(m_added);
    owner.SelectBook(BookIndex(chapter->Book()));
    owner.SelectChapter(ChapterIndex(*chapter->Book(), chapter));
}

// Without a program or data folder (tests, a broken start) the built-in names
// serve and nothing is written.
std::vector<std::string> RecipeSheets::LoadNames() const {
    // When both folders are empty, the built-in names are used and no file is read.
    if (m_settings.m_programDirectory.empty() && m_settings.m_dataStoragePath.empty()) {
        return IngredientNames::BuiltIn();
    }
    return IngredientNames::Load(
        IngredientNames::FileToRead(m_settings.m_programDirectory, m_settings.m_dataStoragePath));
}

// A names file that cannot be written costs only the suggestions; the
// recipe itself is stored regardless, so the failure is not reported.
void RecipeSheets::SaveNames(const std::vector<std::string>& names) const {
    if (m_settings.m_programDirectory.empty() && m_settings.m_dataStoragePath.empty()) {
        return;
    }
    IngredientNames::Save(IngredientNames::FileToWrite(m_settings.m_programDirectory, m_settings.m_dataStoragePath),
                          names);
}

// The remembered page is clamped to the sheet's page count. It is stored in the map and in the
// profile whether the sheet was accepted or cancelled.
int RecipeSheets::Run(CGenericPS& sheet, const char* pageKey, bool modify) {
    auto& lastPages = LastPages();
    if (!lastPages.contains(pageKey)) {
        lastPages[pageKey] = m_profile.GetInt(kDialogsSection, pageKey, 0);
    }
    if (modify) {
        sheet.SetActivePage(std::clamp(lastPages[pageKey], 0, sheet.PageCount() - 1));
    }
    // Leaving the title tab runs the same checks as OK.
    GuardTitlePage(sheet);
    const int result = m_runner(sheet);
    lastPages[pageKey] = sheet.ActivePageIndex();
    m_profile.WriteInt(kDialogsSection, pageKey, sheet.ActivePageIndex());
    return result;
}

// Requires a valid selection, which OnApply ensures for an accepted sheet.
CRecipeBook* RecipeSheets::ChosenBook(const CRecipeOwnerPP& owner) const {
    return m_doc.Books().All()[static_cast<std::size_t>(owner.SelectedBook())].get();
}

// -1 for a null or unknown book, which makes SelectBook select none.
int RecipeSheets::BookIndex(const CRecipeBook* book) const {
    const auto& books = m_doc.Books().All();
    const auto found = std::find_if(books.begin(), books.end(), [&](const auto& open) { return open.get() == book; });
    return found == books.end() ? -1 : static_cast<int>(found - books.begin());
}
