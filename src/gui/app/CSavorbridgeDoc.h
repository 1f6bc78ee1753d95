// The one document of the running program: the workspace with the file commands, signalling its changes.
#pragma once

#include "core/app/CSBDocBase.h"
#include "core/app/RecentBooks.h"
#include "core/app/WorkspaceObserver.h"
#include "core/commands/CommandTarget.h"
#include "core/exporting/ExportWizardState.h"
#include "core/menus/CTimeObj.h"
#include "gui/app/CCheckBooksDlg.h"
#include "gui/platform/QtProgramStarter.h"

#include "gui/sheets/RecipeSheets.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>

class CIngredient;
class CMenuProperties;
class CNutrientDlg;
class ExportWizard;
class OptionsEditor;
class QDialog;

// The one document of the running program: the workspace model with the
// file commands, telling the windows about its changes through signals.
class CSavorbridgeDoc : public QObject, public CSBDocBase, public CommandTarget, private WorkspaceObserver {
    Q_OBJECT
public:
    static constexpr int kNeedBookForChapter = 511;
    static constexpr int kNeedBookForRecipe = 512;

    CSavorbridgeDoc(CSettings& settings, UserPrompts& prompts, Profile* profile);
    ~CSavorbridgeDoc() override;

    // The document while it lives, for the parts that reach it from afar.
    static CSavorbridgeDoc* Instance() { return s_instance; }

    // The preferences the windows display with.
    using CSBDocBase::Settings;
    // How the windows ask and tell the user things.
    using CSBDocBase::Prompts;

    void SetProgramFolder(const std::filesystem::path& folder) { m_programFolder = folder; }
    const std::filesystem::path& ProgramFolder() const { return m_programFolder; }
    void SetDialogParent(QWidget* parent) {
        m_checklist.SetParent(parent);
        m_dialogParent = parent;
    }

    // The menu file is read at start when there is one; its absence is no error.
    void LoadMenuFileAtStart();

    // How the recipe, chapter and book sheets run; tests answer them here.
    void SetSheetRunner(RecipeSheets::Runner runner) { m_sheetRunner = std::move(runner); }
    // How the export wizard runs: true when the user finished it. Tests
    // script its choices here instead of the modal loop.
    using WizardRunner = std::function<bool(ExportWizard&)>;
    void SetExportWizardRunner(WizardRunner runner) { m_exportWizardRunner = std::move(runner); }
    // How the import's dialogs and its wizard run; tests answer them here.
    void SetImportDialogRunner(std::function<int(QDialog&)> runner) { m_importDialogRunner = std::move(runner); }
    std::function<int(QDialog&)> ImportDialogRunner() const;
    // How the Options dialog and its questions run; tests answer them here.
    // What starts other programs (the Palm install tool); tests record the starts instead.
    void SetProgramStarter(ProgramStarter& starter) { m_starter = &starter; }
    ProgramStarter& Starter() const { return *m_starter; }

    void SetOptionsDialogRunner(std::function<int(QDialog&)> runner) { m_optionsDialogRunner = std::move(runner); }

    void OnNewBook();
    void OnNewChapter();
    void OnNewRecipe();
    void OnNewMenu();
    // The View Menu command: the menu display range of the settings, with
    // the shopping list and recipes as the settings say.
    void OnViewMenu();
    // Opens the menu dialog on the menus of the date (a new one when forced
    // or when none applies); true when the user pressed OK.
    bool EditMenusOfDate(const MenuDates::Date& date, bool forceNew);
    // How the menu dialog runs; tests answer it here.
    void SetMenuDialogRunner(std::function<int(CMenuProperties&)> runner) { m_menuDialogRunner = std::move(runner); }
    // The Nutrient Database command: the dialog to browse the foods.
    void OnNutrientDatabase();
    // Opens the nutrient dialog to link the ingredients, from the one at
    // start (-1: none yet); the links change as the user ticks foods.
    void LinkIngredients(const std::vector<CIngredient*>& ingredients, int start);
    // The "#LNK" link of a recipe page: its ingredients linked in place, the
    // recipe marked changed when a link changed and shown again with its label.
    void LinkRecipeIngredients(CRecipe& recipe);
    // How the nutrient dialog runs; tests answer it here.
    void SetNutrientDialogRunner(std::function<int(CNutrientDlg&)> runner) {
        m_nutrientDialogRunner = std::move(runner);
    }
    // The menus, the shopping list or the inventory when the pane in use is
    // theirs: Undo and Redo then act on that history instead of a book's.
    using UndoSideSource = std::function<std::optional<WorkspaceUndo::Side>()>;
    void SetUndoSideSource(UndoSideSource source) { m_undoSide = std::move(source); }
    // The date New Menu plans for: the menu pane's start date while that pane is active, else today.
    void SetPlanningDate(std::optional<MenuDates::Date> date) { m_planningDate = date; }
    // A run of menu days as an item to display; kept while the document lives,
    // so the display history may point at it.
    CTimeObj& MenuDays(const MenuDates::Date& start, int days, int appendix);
    void OnOpen() { OpenCommand(); }
    void OnSave() { Books().SaveBooks(); }
    void OnSaveAs() { Books().SaveBooksAs(); }
    void OnImport();
    // Open and dropped files that are not books: imported with progress, questions and a report.
    void ImportTextFiles(const std::vector<std::filesystem::path>& paths) override;
    void OnExport();
    // The export wizard opened on that data and device.
    void OnExport(ExportWizardState::DataKind data, ExportWizardState::Target target);
    // The Options dialog on the page (negative: the page shown last); true
    // when the user confirmed. The current item is shown again either way.
    bool OnOptions(int page = -1);
    bool OnOptions(const QString& pageCaption);
    void OnTimer();
    // File > Close: the book on show, asking to save it as closing always does.
    void OnClose();
    // Opens a book of the recent list; one whose file is gone leaves the list.
    void OpenRecent(const std::filesystem::path& path);
    const RecentBooks& Recent() const { return m_recent; }
    void OnHome() { Display(nullptr); }
    void OnBack();
    void OnForward();
    // Opens the property sheet of a recipe, chapter or book in modify mode.
    void OnProperties(CRecipeObj& object);

    // Shows an item (none: the home page) in the display view and keeps it in
    // the display history.
    void Display(CObject* item);
    // Shows the current item again after it or the display options changed.
    void Redisplay() { emit displayRequested(m_current); }
    CObject* CurrentItem() const { return m_current; }
    // The object's book gets unsaved changes; the panes mark it.
    void MarkChanged(CRecipeObj& object);
    // The file, new-item, timer, home and nutrition-display commands; the
    // commands of parts not built yet are left unclaimed, so they are disabled.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // The one place that says a part is not built yet, so nothing fakes a result.
    void NotAvailableYet(const char* what);

    // A chapter or recipe the user just made: the Contents tree shows and selects it.
    void AnnounceAdded(CRecipeObj& object) { emit objectAdded(&object); }
    // The workspace changed the object and marked its book already: the panes show it.
    void AnnounceChanged(CRecipeObj& object) { emit objectChanged(&object); }

    // Cut, copy and paste of the Contents tree's items; the text goes to the clipboard.
    void OnCutItem() { PutOnClipboard(Editing().CutCurrent()); }
    void OnCopyItem() { PutOnClipboard(Editing().CopyCurrent()); }
    void OnPasteItem();

    // The portion the display scales recipes by, numerator : denominator.
    void SetPortion(int numerator, int denominator);
    int PortionNumerator() const { return m_portionNumerator; }
    int PortionDenominator() const { return m_portionDenominator; }

signals:
    void booksChanged();
    void menusChanged();
    void displayRequested(CObject* item);
    void objectChanged(CRecipeObj* object);
    // Sent before the book and its objects are deleted.
    void bookClosing(CRecipeBook* book);
    // A chapter or recipe was put into a book.
    void objectAdded(CRecipeObj* object);
    // Sent before a chapter or recipe is destroyed.
    void objectDeleting(CRecipeObj* object);
    // A book's or chapter's items changed order.
    void objectsReordered(CRecipeObj* container);
    void portionChanged(int numerator, int denominator);
    // A book was written to its own file.
    void bookSaved(CRecipeBook* book);
    // The Options dialog changed the settings; the windows take what concerns them.
    void settingsChanged();
    // An undo or redo put back the inventory.
    void inventoryRestored();

private:
    void BookOpened(CRecipeBook& book) override;
    void BookAboutToClose(CRecipeBook& book) override;
    void BookWritten(CRecipeBook& book) override;
    void RememberRecent(const CRecipeBook& book);
    CRecipeBook* ShownBook() const;
    void MenusChanged() override { emit menusChanged(); }
    void ObjectAdded(CRecipeObj& object) override { emit objectAdded(&object); }
    void ObjectAboutToDelete(CRecipeObj& object) override;
    void ObjectChanged(CRecipeObj& object) override { emit objectChanged(&object); }
    void ObjectsReordered(CRecipeObj& container) override;
    CRecipeBook* HistoryBook() const;
    std::optional<WorkspaceUndo::Side> HistorySide() const;
    void UndoRedoSide(int id, WorkspaceUndo::Side side);
    void OnUndoRedo(int id);
    void UpdateUndoRedo(int id, CommandState& state);
    static void PutOnClipboard(const std::string& text);
    // The Options dialog run by run, then the display shown in what it changed.
    bool RunOptions(const std::function<bool(OptionsEditor&)>& run);
    CRecipeBook* BookForNewItems() const;
    // The wizard's data written where it chose; false when nothing was written.
    void ExportToHandheld();
    bool HasDataFor(ExportWizardState::DataKind data) const;
    bool ExportChosenData(const std::vector<CRecipeBook*>& books, const ExportOptions& options);
    CRecipeChapter* ChapterForNewItems(const CRecipeBook& book) const;
    void RunSheet(const std::function<int(RecipeSheets&)>& open);
    CRecipeChapter* ShownChapter() const;
    void ToggleNutrientInformation();
    // The menu export of the wizard's days; false, after telling the user, when a file could not be written.
    bool ExportMenus(const ExportOptions& options, const MenuPageRequest& request);

    static CSavorbridgeDoc* s_instance;
    CCheckBooksDlg m_checklist;
    RecentBooks m_recent;
    std::filesystem::path m_programFolder;
    Profile* m_profile;
    QWidget* m_dialogParent = nullptr;
    RecipeSheets::Runner m_sheetRunner;
    WizardRunner m_exportWizardRunner;
    // The export wizard's choices, kept for the whole run.
    std::optional<ExportWizardState> m_exportState;
    QtProgramStarter m_qtStarter;
    ProgramStarter* m_starter = &m_qtStarter;
    std::function<int(QDialog&)> m_importDialogRunner;
    std::function<int(QDialog&)> m_optionsDialogRunner;
    std::function<int(CMenuProperties&)> m_menuDialogRunner;
    std::function<int(CNutrientDlg&)> m_nutrientDialogRunner;
    UndoSideSource m_undoSide;
    std::optional<MenuDates::Date> m_planningDate;
    std::vector<std::unique_ptr<CTimeObj>> m_menuDays;
    CObject* m_current = nullptr;
    int m_portionNumerator = 1;
    int m_portionDenominator = 1;
};
