// The document's commands (new items, property sheets, timer, display history, clipboard, portion) and signals.
#include "gui/app/CSavorbridgeDoc.h"

#include "core/app/HandheldExport.h"
#include "core/app/PalmDesktop.h"
#include "core/app/PalmInstallTool.h"
#include "core/commands/CommandIds.h"
#include "core/exporting/MenuExporter.h"
#include "core/history/UndoCommand.h"
#include "core/menupage/MenuAppendix.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/nutrition/Database.h"
#include "core/platform/FileError.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/menus/CMenuProperties.h"
#include "gui/nutrition/CNutrientDlg.h"
#include "gui/options/OptionsEditor.h"
#include "gui/sheets/RecipeSheets.h"
#include "gui/timer/CKitchenTimer.h"
#include "gui/wizards/ExportWizard.h"
#include "gui/wizards/ImportRunner.h"
#include "gui/wizards/ImportWizard.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

// The constructor sets this to the newest document. The destructor clears it only while it still
// points at itself, so destroying an older document leaves a newer one registered.
CSavorbridgeDoc* CSavorbridgeDoc::s_instance = nullptr;

namespace {

// Pixels between the top-left of the dialog parent and the first kitchen timer.
constexpr int kTimerMargin = 60;
// Pixel step, down and right, for each visible timer. Example: with two timers on show, the next
// one sits at the parent's top-left plus (60+60, 60+60) = (120, 120).
constexpr int kTimerCascade = 30;

// The File menu's handheld exports: the export wizard opened on their data
// and device.
struct HandheldExportPreset {
    // The File menu command id that this preset answers.
    int id;
    ExportWizardState::DataKind data;
    ExportWizardState::Target target;
};

// Four kinds of data for each of two devices. OnCommand and OnUpdateCommand look a command up here
// only after their own switch has not handled it.
constexpr HandheldExportPreset kHandheldExports[] = {
    {CommandId::kPalmExportBook, ExportWizardState::Recipes, ExportWizardState::Palm},
    {CommandId::kPalmExportMenus, ExportWizardState::MenuData, ExportWizardState::Palm},
    {CommandId::kPalmExportShoppingList, ExportWizardState::ShoppingList, ExportWizardState::Palm},
    {CommandId::kPalmExportInventory, ExportWizardState::Inventory, ExportWizardState::Palm},
    {CommandId::kPocketPcExportBook, ExportWizardState::Recipes, ExportWizardState::PocketPc},
    {CommandId::kPocketPcExportMenus, ExportWizardState::MenuData, ExportWizardState::PocketPc},
    {CommandId::kPocketPcExportShoppingList, ExportWizardState::ShoppingList, ExportWizardState::PocketPc},
    {CommandId::kPocketPcExportInventory, ExportWizardState::Inventory, ExportWizardState::PocketPc},
};

// A linear scan that returns the first entry matching the id. It returns nullptr for any other id,
// which the callers treat as "not a handheld export".
const HandheldExportPreset* HandheldExportFor(int id) {
    for (const auto& preset : kHandheldExports) {
        if (preset.id == id) {
            return &preset;
        }
    }
    return nullptr;
}

} // namespace

// Registers itself as the base's observer, so the book events below arrive here. The recent-files
// list is read from the profile only when one is given.
CSavorbridgeDoc::CSavorbridgeDoc(CSettings& settings, UserPrompts& prompts, Profile* profile)
    : CSBDocBase({settings, prompts, m_checklist, profile}), m_profile(profile) {
    SetObserver(this);
    s_instance = this;
    if (m_profile != nullptr) {
        m_recent.Load(*m_profile);
    }
}

// Detaches the observer first, so the base sends no events to a document that is being destroyed.
CSavorbridgeDoc::~CSavorbridgeDoc() {
    SetObserver(nullptr);
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

// The error_code overload turns a failed existence check into "not there", so start-up goes on
// without a menu file instead of throwing.
void CSavorbridgeDoc::LoadMenuFileAtStart() {
    std::error_code error;
    if (std::filesystem::exists(Menus().MenuFilePath(), error)) {
        Menus().LoadMenuFile(Menus().MenuFilePath());
    }
}

void CSavorbridgeDoc::OnNewBook() {
    // A null book asks the sheet for a new book rather than for the properties of an existing one.
    RunSheet([](RecipeSheets& sheets) { return sheets.BookSheet(nullptr); });
}

void CSavorbridgeDoc::OnNewChapter() {
    // BookForNewItems falls back to the first book, so the caller must first rule out an empty
    // workspace.
    if (Books().All().empty()) {
        Prompts().Message(StringTable::Get(kNeedBookForChapter), PromptIcon::Information);
        return;
    }
    CRecipeBook* book = BookForNewItems();
    RunSheet([book](RecipeSheets& sheets) { return sheets.ChapterSheet(nullptr, book); });
}

void CSavorbridgeDoc::OnNewRecipe() {
    if (Books().All().empty()) {
        Prompts().Message(StringTable::Get(kNeedBookForRecipe), PromptIcon::Information);
        return;
    }
    CRecipeBook* book = BookForNewItems();
    // The chapter may be null, and the recipe sheet is then opened with no chapter chosen.
    CRecipeChapter* chapter = ChapterForNewItems(*book);
    RunSheet([book, chapter](RecipeSheets& sheets) { return sheets.RecipeSheet(nullptr, book, chapter); });
}

// New items go where the user is: the item selected in the Contents tree,
// else the item on show, else the first book.
CRecipeBook* CSavorbridgeDoc::BookForNewItems() const {
    // This relies on the callers' check that at least one book is open, because the last step
    // takes front().
    if (Editing().CurrentBook() != nullptr) {
        return Editing().CurrentBook();
    }
    const auto* shown = dynamic_cast<const CRecipeObj*>(m_current);
    if (shown != nullptr && shown->OwningBook() != nullptr) {
        return shown->OwningBook();
    }
    return Books().All().front().get();
}

CRecipeChapter* CSavorbridgeDoc::ChapterForNewItems(const CRecipeBook& book) const {
    // When the Contents tree has a book selected, its chapter is used even if that chapter is
    // null; otherwise the chapter on show is used. A chapter from another book is dropped.
    // Example: the tree selects book A with a chapter of A, so that chapter is kept; if the tree's
    // chapter belonged to book B, the result would be nullptr.
    CRecipeChapter* chapter = Editing().CurrentBook() != nullptr ? Editing().CurrentChapter() : ShownChapter();
    return chapter != nullptr && chapter->Book() == &book ? chapter : nullptr;
}

void CSavorbridgeDoc::OnProperties(CRecipeObj& object) {
    // The recipe test comes first. An object of none of the three kinds opens no sheet.
    if (auto* recipe = dynamic_cast<CRecipe*>(&object)) {
        RunSheet(
            [recipe](RecipeSheets& sheets) { return sheets.RecipeSheet(recipe, recipe->Book(), recipe->Chapter()); });
    } else if (auto* chapter = dynamic_cast<CRecipeChapter*>(&object)) {
        RunSheet([chapter](RecipeSheets& sheets) { return sheets.ChapterSheet(chapter, chapter->Book()); });
    } else if (auto* book = dynamic_cast<CRecipeBook*>(&object)) {
        RunSheet([book](RecipeSheets& sheets) { return sheets.BookSheet(book); });
    }
}

void CSavorbridgeDoc::OnNewMenu() {
    // The date being planned, else today. forceNew makes the dialog start a new menu even when the
    // date already has menus.
    EditMenusOfDate(m_planningDate.value_or(MenuDates::Today()), true);
}

void CSavorbridgeDoc::OnViewMenu() {
    const CSettings& settings = Settings();
    // The appendix is a bit set. Example: with both settings on, parts is kShoppingList |
    // kRecipes.
    int parts = settings.m_displayShoppingList != 0 ? MenuAppendix::kShoppingList : MenuAppendix::kNothing;
    parts |= settings.m_displayMenuRecipes != 0 ? MenuAppendix::kRecipes : MenuAppendix::kNothing;
    Display(&MenuDays(MenuDates::FromTime(settings.m_menuDisplayStart), settings.m_menuDisplayDays, parts));
}

CTimeObj& CSavorbridgeDoc::MenuDays(const MenuDates::Date& start, int days, int appendix) {
    // The document owns each menu view, so the pointer that Display pushes onto the history stays
    // valid for the document's lifetime.
    m_menuDays.push_back(std::make_unique<CTimeObj>(start, days, appendix));
    return *m_menuDays.back();
}

// OK on a new menu hands it to the workspace, which gives it its id; on
// existing menus it marks them changed. Menus written back by moving between
// them stay changed even when the dialog is cancelled.
bool CSavorbridgeDoc::EditMenusOfDate(const MenuDates::Date& date, bool forceNew) {
    // Without a profile no dialog is shown and the call reports false.
    if (m_profile == nullptr) {
        return false;
    }
    // Opens an undo step on the menus' side, named "Add Menu" when the date has no menus yet or a
    // new menu is forced.
    const WorkspaceUndo::SideEdit edit(Undo(), WorkspaceUndo::Side::Menus,
                                       forceNew || Menus().MenusForDate(date).empty() ? "Add Menu" : "Modify Menu");
    CMenuProperties dialog(Menus(), Books().All(), date, forceNew, *m_profile, m_dialogParent);
    if (Nutrient::Database::Global() != nullptr) {
        dialog.SetLinker(
            [this](const std::vector<CIngredient*>& ingredients, int start) { LinkIngredients(ingredients, start); });
    }
    // A runner, when one is set, stands in for the modal exec().
    const int result = m_menuDialogRunner ? m_menuDialogRunner(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
        // The dialog yields a menu only when it made a new one; edits to existing menus are
        // already in place.
        if (auto menu = dialog.TakeNewMenu()) {
            Menus().AddMenu(std::move(menu));
        }
    }
    // Resolving and redrawing also happen on Cancel when the dialog has written menus back, so the
    // page matches what was kept.
    if (result == QDialog::Accepted || dialog.MenusWritten()) {
        Menus().MenusEdited();
        Menus().ResolveAllMenus();
        Redisplay();
    }
    return result == QDialog::Accepted;
}

void CSavorbridgeDoc::OnImport() {
    if (m_profile == nullptr) {
        return;
    }
    // The wizard only picks the file; the import itself goes through the same path as the command
    // line and dropped files.
    ImportWizard wizard(*this, *m_profile, m_dialogParent, ImportDialogRunner());
    if (const auto path = wizard.Run()) {
        ImportTextFiles({*path});
    }
}

void CSavorbridgeDoc::ImportTextFiles(const std::vector<std::filesystem::path>& paths) {
    // Each call builds its own runner, which takes the files and shows its dialogs through the
    // chosen dialog runner.
    ImportRunner(*this, m_dialogParent, ImportDialogRunner()).Run(paths);
}

// A runner that has been set is used for every import dialog; otherwise each dialog runs modally.
std::function<int(QDialog&)> CSavorbridgeDoc::ImportDialogRunner() const {
    if (m_importDialogRunner) {
        return m_importDialogRunner;
    }
    return [](QDialog& dialog) { return dialog.exec(); };
}

// The wizard's choices stay for the next run; the marks it set stay on the
// nodes. A finished wizard hands its choices to the export, which tells the
// user of a failure itself.
void CSavorbridgeDoc::OnExport() {
    if (m_profile == nullptr) {
        return;
    }
    // The state is made from the settings once and then kept, so each run starts from the previous
    // run's choices.
    if (!m_exportState) {
        m_exportState.emplace(Settings());
    }
    std::vector<CRecipeBook*> books;
    for (const auto& book : Books().All()) {
        books.push_back(book.get());
    }
    // The lists are loaded before their inventory options and the current shopping list are read
    // below.
    Lists().EnsureListsLoaded();
    PalmDesktop palmDesktop(*m_profile);
    // These two are taken afresh from the settings and lists on every run, overriding what the
    // last run left.
    m_exportState->palmUser = Settings().m_palmUser;
    m_exportState->inventoryWithList = Lists().GetInventory().Options().transferWithShoppingList;
    // The two flags tell the wizard whether there are menus or a shopping list to offer.
    ExportWizardContext context{*m_exportState, books, Prompts(), !Menus().All().empty(), !Lists().Current().Empty(),
                                &palmDesktop};
    ExportWizard wizard(context, *m_profile, m_dialogParent);
    const bool finished =
        m_exportWizardRunner ? m_exportWizardRunner(wizard) : wizard.Sheet().exec() == QDialog::Accepted;
    if (!finished) {
        return;
    }
    // Targets from Palm onward in the enum are handheld devices, and they take the handheld path
    // instead of a file export.
    if (m_exportState->target >= ExportWizardState::Palm) {
        ExportToHandheld();
        return;
    }
    const ExportOptions options = m_exportState->Options(m_exportState->path);
    // The exported file is opened with the desktop's default program only when the export
    // succeeded and the setting asks for it.
    if (ExportChosenData(books, options) && Settings().m_showAfterExport != 0) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(options.path)));
    }
}

void CSavorbridgeDoc::OnExport(ExportWizardState::DataKind data, ExportWizardState::Target target) {
    if (!m_exportState) {
        m_exportState.emplace(Settings());
    }
    // A File menu preset overwrites only the data and the device; the other choices stay from the
    // last run.
    m_exportState->dataKind = data;
    m_exportState->target = target;
    OnExport();
}

// The Palm user chosen is kept for the next run, as the only choice of the
// wizards that is.
void CSavorbridgeDoc::ExportToHandheld() {
    const ExportWizardState& state = *m_exportState;
    if (state.target == ExportWizardState::Palm) {
        // Only a Palm export writes its user back to the settings.
        Settings().m_palmUser = state.palmUser;
    }
    HandheldExport::Request request;
    // The cast maps by value, so the two DataKind enums must list their kinds in the same order.
    request.data = static_cast<HandheldExport::DataKind>(state.dataKind);
    request.device =
        state.target == ExportWizardState::Palm ? HandheldExport::Device::Palm : HandheldExport::Device::PocketPc;
    request.path = state.path;
    request.palmUser = state.palmUser;
    request.showAfterExport = Settings().m_showAfterExport != 0;
    PalmInstallTool tool(*m_profile, Prompts(), Starter());
    HandheldExport(*this, Prompts(), tool).Export(request);
}

bool CSavorbridgeDoc::ExportChosenData(const std::vector<CRecipeBook*>& books, const ExportOptions& options) {
    // Recipes, and any kind not listed, export the open books.
    switch (m_exportState->dataKind) {
    case ExportWizardState::ShoppingList:
        return Lists().ExportList(options);
    case ExportWizardState::Inventory:
        return Lists().ExportInventory(options);
    case ExportWizardState::MenuData:
        return ExportMenus(options, m_exportState->MenuRequest());
    default:
        return Books().ExportRecipes(books, options);
    }
}

// Every file of the export is written, or none is.
bool CSavorbridgeDoc::ExportMenus(const ExportOptions& options, const MenuPageRequest& request) {
    try {
        // The exporter reports a file that cannot be written by throwing FileError, whose path
        // goes into the message.
        MenuExporter(Settings(), Units(), Menus().All(), Nutrient::Database::Global()).Export(options, request);
    } catch (const FileError& error) {
        Prompts().Message(FormatMessage(WorkspaceBooks::kCannotCreate, {error.Path().string()}), PromptIcon::Error);
        return false;
    }
    return true;
}

bool CSavorbridgeDoc::OnOptions(int page) {
    // Opens the options editor at a page chosen by its index.
    return RunOptions([page](OptionsEditor& editor) { return editor.Run(page); });
}

bool CSavorbridgeDoc::OnOptions(const QString& pageCaption) {
    // Opens the options editor at the page whose caption matches.
    return RunOptions([&pageCaption](OptionsEditor& editor) { return editor.Run(pageCaption); });
}

bool CSavorbridgeDoc::RunOptions(const std::function<bool(OptionsEditor&)>& run) {
    if (m_profile == nullptr) {
        return false;
    }
    OptionsEditor editor(*this, *m_profile, m_dialogParent, m_optionsDialogRunner);
    const bool confirmed = run(editor);
    // The page is redrawn whether the user confirmed or cancelled, and the result is passed back.
    Redisplay();
    return confirmed;
}

// Every press opens another timer, so several dishes can be timed at once;
// each new one sits a step below and right of the last so none hides another.
void CSavorbridgeDoc::OnTimer() {
    // The new timer is not shown yet, so the count below covers only the timers already open.
    auto* timer = new CKitchenTimer(m_dialogParent);
    int open = 0;
    // Every visible kitchen timer among the application's top-level windows counts, whichever
    // command opened it.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        open += qobject_cast<const CKitchenTimer*>(window) != nullptr && window->isVisible() ? 1 : 0;
    }
    // Without a dialog parent, the timer is shown wherever Qt places it.
    if (m_dialogParent != nullptr) {
        const QPoint step(kTimerCascade * open, kTimerCascade * open);
        timer->move(m_dialogParent->geometry().topLeft() + QPoint(kTimerMargin, kTimerMargin) + step);
    }
    timer->show();
}

// Returns true for each command it handles, so a false result lets the caller try other handlers.
// File New opens a new book, and Undo and Redo share one handler.
bool CSavorbridgeDoc::OnCommand(int id) {
    using namespace CommandId;
    switch (id) {
    case kNew:
    case kNewBook:
        OnNewBook();
        return true;
    case kNewChapter:
        OnNewChapter();
        return true;
    case kNewRecipe:
        OnNewRecipe();
        return true;
    case kOpen:
        OnOpen();
        return true;
    case kSave:
        OnSave();
        return true;
    case kSaveAs:
        OnSaveAs();
        return true;
    case kImport:
        OnImport();
        return true;
    case kTimer:
        OnTimer();
        return true;
    case kClose:
        OnClose();
        return true;
    case kExport:
        OnExport();
        return true;
    case kOptions:
        OnOptions();
        return true;
    case kHome:
        OnHome();
        return true;
    case kNutrientInformation:
        ToggleNutrientInformation();
        return true;
    case kNewMenu:
        OnNewMenu();
        return true;
    case kViewMenu:
        OnViewMenu();
        return true;
    case kUndo:
    case kRedo:
        OnUndoRedo(id);
        return true;
    case kNutrientDatabase:
        OnNutrientDatabase();
        return true;
    default:
        break;
    }
    // Ids not handled by the switch get a second chance as handheld export presets.
    if (const HandheldExportPreset* preset = HandheldExportFor(id)) {
        OnExport(preset->data, preset->target);
        return true;
    }
    return false;
}

// Returns false for ids it does not know, leaving their state to other handlers.
bool CSavorbridgeDoc::OnUpdateCommand(int id, CommandState& state) {
    using namespace CommandId;
    switch (id) {
    case kNew:
    case kNewBook:
    case kNewChapter:
    case kNewRecipe:
    case kOpen:
    case kImport:
    case kTimer:
    case kHome:
    case kExport:
    case kNewMenu:
    case kOptions:
        state.enabled = true;
        return true;
    case kNutrientDatabase:
        // The database command is enabled only while a global nutrient database exists.
        state.enabled = Nutrient::Database::Global() != nullptr;
        return true;
    case kViewMenu:
        state.enabled = !Menus().All().empty();
        return true;
    case kSave:
    case kSaveAs:
        state.enabled = !Books().All().empty();
        return true;
    case kClose:
        // Close works on the book of the item on show, so it is disabled while no book's item is
        // shown.
        state.enabled = ShownBook() != nullptr;
        return true;
    case kNutrientInformation:
        state.enabled = true;
        // The menu item carries a check mark that follows the setting toggled by the same command.
        state.checked = Settings().m_showNutrientInfo != 0;
        return true;
    case kUndo:
    case kRedo:
        UpdateUndoRedo(id, state);
        return true;
    default:
        break;
    }
    if (const HandheldExportPreset* preset = HandheldExportFor(id)) {
        // A handheld export is enabled only when there is data of its kind.
        state.enabled = HasDataFor(preset->data);
        return true;
    }
    return false;
}

// The inventory is there to export even when empty, as its categories are.
bool CSavorbridgeDoc::HasDataFor(ExportWizardState::DataKind data) const {
    // Inventory, and any other kind not listed, always counts as having data.
    switch (data) {
    case ExportWizardState::Recipes:
        return !Books().All().empty();
    case ExportWizardState::MenuData:
        return !Menus().All().empty();
    case ExportWizardState::ShoppingList:
        return !Lists().Current().Empty();
    default:
        return true;
    }
}

// Undo and Redo work on the history of the book the user is in: the
// Contents tree's book, else the book on show.
CRecipeBook* CSavorbridgeDoc::HistoryBook() const {
    // The book may be null, for example on a page that belongs to no book.
    return Editing().CurrentBook() != nullptr ? Editing().CurrentBook() : ShownBook();
}

std::optional<WorkspaceUndo::Side> CSavorbridgeDoc::HistorySide() const {
    // The callback, when set, tells whether a side history such as the menus' is in use; without
    // it, or when it gives nothing, the book history is used.
    return m_undoSide ? m_undoSide() : std::nullopt;
}

void CSavorbridgeDoc::OnUndoRedo(int id) {
    // A side history takes precedence over the book history.
    if (const auto side = HistorySide()) {
        UndoRedoSide(id, *side);
        return;
    }
    CRecipeBook* book = HistoryBook();
    // With no book in reach, Undo and Redo do nothing.
    if (book == nullptr) {
        return;
    }
    if (id == CommandId::kUndo) {
        Undo().Undo(*book);
    } else {
        Undo().Redo(*book);
    }
    Redisplay();
}

// The menus put back are new objects: a menu on show goes with the old ones.
void CSavorbridgeDoc::UndoRedoSide(int id, WorkspaceUndo::Side side) {
    // This is read before undoing because the undo replaces the menu objects, so the item on show
    // would point at an old one.
    const bool menuShown = dynamic_cast<const CSBMenu*>(CurrentItem()) != nullptr;
    if (id == CommandId::kUndo) {
        Undo().Undo(side);
    } else {
        Undo().Redo(side);
    }
    if (side == WorkspaceUndo::Side::Inventory) {
        // The inventory's views are told that its contents were replaced.
        emit inventoryRestored();
    }
    if (side == WorkspaceUndo::Side::Menus && menuShown) {
        Display(nullptr);
    } else {
        Redisplay();
    }
}

// The texts name the step; a title's "&" must not become a mnemonic.
void CSavorbridgeDoc::UpdateUndoRedo(int id, CommandState& state) {
    // Example: a step named "Undo Salt & Pepper" becomes "&Undo Salt && Pepper", which shows a
    // single ampersand and underlines the U.
    const bool undo = id == CommandId::kUndo;
    QString text;
    if (const auto side = HistorySide()) {
        state.enabled = undo ? Undo().CanUndo(*side) : Undo().CanRedo(*side);
        text = QString::fromStdString(undo ? Undo().UndoText(*side) : Undo().RedoText(*side));
    } else {
        const CRecipeBook* book = HistoryBook();
        // With no book, the command stays disabled, but the text is still asked for with a null
        // book.
        state.enabled = book != nullptr && (undo ? Undo().CanUndo(*book) : Undo().CanRedo(*book));
        text = QString::fromStdString(undo ? Undo().UndoText(book) : Undo().RedoText(book));
    }
    state.text = ("&" + QString(text).replace('&', "&&")).toStdString();
}

// Without a database object (no profile, as in some tests) nutrition is off.
void CSavorbridgeDoc::OnNutrientDatabase() {
    Nutrient::Database* database = Nutrient::Database::Global();
    // The dialog also needs a profile to keep its settings.
    if (database == nullptr || m_profile == nullptr) {
        return;
    }
    CNutrientDlg dialog(*database, Prompts(), *m_profile, m_dialogParent);
    // The dialog's result is not used; its effects are read from the database and the ingredients
    // afterwards.
    m_nutrientDialogRunner ? m_nutrientDialogRunner(dialog) : dialog.exec();
}

void CSavorbridgeDoc::LinkIngredients(const std::vector<CIngredient*>& ingredients, int start) {
    Nutrient::Database* database = Nutrient::Database::Global();
    // Both the menu dialog and the sheets get this linker only when a database exists, and it also
    // returns quietly without a profile.
    if (database == nullptr || m_profile == nullptr) {
        return;
    }
    CNutrientDlg dialog(*database, ingredients, start, Prompts(), *m_profile, m_dialogParent);
    m_nutrientDialogRunner ? m_nutrientDialogRunner(dialog) : dialog.exec();
}

// The one place where a recipe's own ingredients are linked: everything the
// dialog changed is between the two lists of links.
void CSavorbridgeDoc::LinkRecipeIngredients(CRecipe& recipe) {
    // The edit begins before the dialog runs and is recorded only if a link changed below;
    // otherwise nothing is kept on the undo history.
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(recipe, UndoCommand::Describe("Link Ingredients of", recipe));
    // The dialog links lines of their own; the recipe takes the links that changed.
    std::vector<CIngredient> lines(recipe.Ingredients().begin(), recipe.Ingredients().end());
    // These pointers point into lines, which must not grow or shrink while they are in use.
    std::vector<CIngredient*> ingredients;
    for (CIngredient& line : lines) {
        ingredients.push_back(&line);
    }
    LinkIngredients(ingredients, 0);
    bool changed = false;
    // The lines are matched by index. Example: with three lines, if the dialog links only the
    // second, only SetIngredientLink(1, ...) runs and the recipe is marked changed.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Link() != recipe.Ingredients()[i].Link()) {
            recipe.SetIngredientLink(i, lines[i].Link());
            changed = true;
        }
    }
    // The label is made afresh whatever happened: the user may have changed a food's values.
    recipe.Nutrients().Clear();
    if (changed) {
        recipe.Touch();
        MarkChanged(recipe);
        Undo().EndEdit(std::move(edit));
    }
    Redisplay();
}

void CSavorbridgeDoc::ToggleNutrientInformation() {
    // The setting is stored as 0 or 1; any non-zero value counts as on and toggles to 0.
    Settings().m_showNutrientInfo = Settings().m_showNutrientInfo != 0 ? 0 : 1;
    Redisplay();
}

// Without a profile (some tests) there is nowhere to keep the sheets' places.
void CSavorbridgeDoc::RunSheet(const std::function<int(RecipeSheets&)>& open) {
    if (m_profile == nullptr) {
        return;
    }
    // Each call builds its sheets afresh, with the parent, the runner and the linker set before
    // any sheet opens.
    RecipeSheets sheets(*this, Settings(), *m_profile, Prompts());
    sheets.SetParent(m_dialogParent);
    if (m_sheetRunner) {
        sheets.SetRunner(m_sheetRunner);
    }
    if (Nutrient::Database::Global() != nullptr) {
        sheets.SetIngredientLinker(
            [this](const std::vector<CIngredient*>& ingredients, int start) { LinkIngredients(ingredients, start); });
    }
    const int result = open(sheets);
    // A cancelled sheet changes nothing, so no signal is sent.
    if (result == RecipeSheets::Cancelled) {
        return;
    }
    emit booksChanged();
    // A new item is announced and shown; an edited item only redraws the current page.
    if (result == RecipeSheets::Added && sheets.AddedItem() != nullptr) {
        AnnounceAdded(*sheets.AddedItem());
        Display(sheets.AddedItem());
        return;
    }
    Redisplay();
}

CRecipeChapter* CSavorbridgeDoc::ShownChapter() const {
    // The chapter on show, or the chapter of the recipe on show; for anything else, nullptr.
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(m_current)) {
        return chapter;
    }
    const auto* recipe = dynamic_cast<const CRecipe*>(m_current);
    return recipe != nullptr ? recipe->Chapter() : nullptr;
}

void CSavorbridgeDoc::NotAvailableYet(const char* what) {
    // An information box naming the feature, for commands that do nothing else yet.
    Prompts().Message(std::string(what) + " is not available yet.", PromptIcon::Information);
}

void CSavorbridgeDoc::Display(CObject* item) {
    // Each display is pushed onto the history so that Back can return to it.
    History().Push(item);
    m_current = item;
    emit displayRequested(item);
}

void CSavorbridgeDoc::OnBack() {
    // Back pushes nothing; it shows whatever the history returns.
    m_current = History().Back();
    emit displayRequested(m_current);
}

void CSavorbridgeDoc::OnForward() {
    // Forward acts only when the history gives an item, which it then pushes and shows as Display
    // would.
    if (CObject* next = History().Forward()) {
        History().Push(next);
        m_current = next;
        emit displayRequested(next);
    }
}

void CSavorbridgeDoc::ObjectsReordered(CRecipeObj& container) {
    emit objectsReordered(&container);
}

void CSavorbridgeDoc::MarkChanged(CRecipeObj& object) {
    // An object with no owning book is not marked modified but still raises the signal.
    if (CRecipeBook* book = object.OwningBook()) {
        book->SetModified(true);
    }
    emit objectChanged(&object);
}

void CSavorbridgeDoc::BookOpened(CRecipeBook& book) {
    // Opening a book moves its path into the recent-files list.
    RememberRecent(book);
    emit booksChanged();
}

void CSavorbridgeDoc::BookWritten(CRecipeBook& book) {
    RememberRecent(book);
    emit booksChanged();
    // Besides the refresh, saving raises its own signal for views that follow saves.
    emit bookSaved(&book);
}

void CSavorbridgeDoc::RememberRecent(const CRecipeBook& book) {
    // The list is saved at once when there is a profile, so a crash does not lose it.
    m_recent.Add(book.Path());
    if (m_profile != nullptr) {
        m_recent.Save(*m_profile);
    }
}

CRecipeBook* CSavorbridgeDoc::ShownBook() const {
    // The book of the item on show, or nullptr when the item is not a book's object.
    const auto* shown = dynamic_cast<const CRecipeObj*>(m_current);
    return shown != nullptr ? shown->OwningBook() : nullptr;
}

void CSavorbridgeDoc::OnClose() {
    if (CRecipeBook* book = ShownBook()) {
        // The shown book is closed through the same path as deleting an object.
        DeleteObject(*book);
    }
}

void CSavorbridgeDoc::OpenRecent(const std::filesystem::path& path) {
    // A book that is already open, with its path compared without regard to case, is not opened a
    // second time.
    if (Books().FindBookByPathIgnoringCase(path) != nullptr) {
        return;
    }
    // Only a file that failed to open and no longer exists leaves the recent list; a file that
    // exists but cannot be opened stays.
    if (OpenBookFile(path) == nullptr && !std::filesystem::exists(path)) {
        m_recent.Remove(path);
        if (m_profile != nullptr) {
            m_recent.Save(*m_profile);
        }
    }
}

void CSavorbridgeDoc::BookAboutToClose(CRecipeBook& book) {
    // Forgets the item on show when it belongs to the closing book, so nothing keeps a pointer
    // into it.
    const auto* object = dynamic_cast<const CRecipeObj*>(m_current);
    if (object != nullptr && object->OwningBook() == &book) {
        m_current = nullptr;
    }
    emit bookClosing(&book);
}

void CSavorbridgeDoc::ObjectAboutToDelete(CRecipeObj& object) {
    const auto* shown = dynamic_cast<const CRecipe*>(m_current);
    // This covers the object on show itself and the chapter holding the recipe on show.
    if (m_current == &object || (shown != nullptr && shown->Chapter() == &object)) {
        m_current = nullptr;
        // The page goes home once the object is gone.
        QTimer::singleShot(0, this, [this] {
            // The deferred call runs after the deletion; if something else was displayed in
            // between, that page is left alone.
            if (m_current == nullptr) {
                emit displayRequested(nullptr);
            }
        });
    }
    emit objectDeleting(&object);
}

void CSavorbridgeDoc::PutOnClipboard(const std::string& text) {
    // An empty text leaves the clipboard as it was.
    if (!text.empty()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
}

void CSavorbridgeDoc::OnPasteItem() {
    // The source book is read before pasting. Example: pasting a recipe from book A into book B
    // refreshes both books, while a paste within one book refreshes it once.
    const CRecipeObj* remembered = Editing().Remembered();
    CRecipeBook* source = remembered != nullptr ? remembered->OwningBook() : nullptr;
    CRecipeObj* copy = Editing().Paste();
    if (copy == nullptr) {
        return;
    }
    emit objectChanged(copy->OwningBook());
    if (source != nullptr && source != copy->OwningBook()) {
        emit objectChanged(source);
    }
}

void CSavorbridgeDoc::SetPortion(int numerator, int denominator) {
    // Both parts must be positive. Example: SetPortion(3, 4) stores 3/4 and signals it, while
    // SetPortion(0, 4) is ignored and keeps the previous portion.
    if (numerator <= 0 || denominator <= 0) {
        return;
    }
    m_portionNumerator = numerator;
    m_portionDenominator = denominator;
    emit portionChanged(numerator, denominator);
}
