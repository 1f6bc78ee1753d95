// Importing a handheld's recipe book, menu data, shopping list or inventory: the change-counter decision, the
// questions, the merge.
#pragma once

#include "core/model/CRecipeBook.h"
#include "core/model/SyncPair.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CSBDocBase;
class UserPrompts;
struct ImportOptions;

// The last step of the import wizard for a file from a Palm OS or Pocket PC
// device. The change counters of the desktop's data and of the file decide
// whether anything changed, on which side, or on both; the user is asked
// through UserPrompts where the decision needs an answer, and a change on
// both sides leaves the import open for the Merge page, whose rows this
// class lists and whose choices it applies. Nothing in the open books
// changes before the import completes.
class HandheldImport {
public:
    enum class Step { Finished, MergePage, StayOnFinishedPage };
    enum class MergeChoice { Merge = 0, Replace = 1, Ignore = 2, Delete = 3 };

    // One node of the open book that needs the user's decision.
    struct MergeRow {
        CRecipeObj* node = nullptr;
        std::string title;
        NodeKind kind = NodeKind::Other;
        MergeChoice mark = MergeChoice::Merge;
    };

    static constexpr const char* kNoMatchingBookQuestion =
        "A matching recipe book was not found for a merge.\nDo you want to open this recipe book anyway?";
    static constexpr const char* kNoChangeQuestion =
        "No change has been detected. Do you want to import the file anyway?";
    static constexpr const char* kDesktopNewerQuestion =
        "The loaded version is newer than the file to be imported. Do you want to import the file anyway?";
    static constexpr const char* kMenuDataRow = "Menu Planning Data";
    static constexpr const char* kShoppingListRow = "Shopping List";
    static constexpr const char* kInventoryRow = "Inventory Data";

    HandheldImport(CSBDocBase& workspace, UserPrompts& prompts);
    ~HandheldImport();
    HandheldImport(const HandheldImport&) = delete;
    HandheldImport& operator=(const HandheldImport&) = delete;

    // The wizard's Finished page: checks and reads the file, decides, asks,
    // and imports directly, or fills the Merge page's rows.
    Step ImportFromHandheld(const ImportOptions& options);

    // The Merge page's rows; the window may change their marks.
    const std::vector<MergeRow>& MergeRows() const { return m_rows; }
    void SetMark(std::size_t row, MergeChoice mark) { m_rows.at(row).mark = mark; }
    // Finishing on the Merge page: recipes take every row's mark; menu data,
    // the shopping list and the inventory take the one row's mark (Ignore
    // leaves them alone).
    void FinishMergePage();
    // Going back from the Merge page, or cancelling on it: the handheld's
    // book is let go and nothing changes.
    void LeaveMergePage();

    // Adds the handheld book's new nodes to the open book of the same id and,
    // from the Merge page, applies the rows' marks; the deleted ids are settled.
    void ApplyHandheldBook(bool fromMergePage);

    // How the handheld book compares with the open one (exposed for the window's summary and for tests).
    SyncPair::Comparison DecideBook(const CRecipeBook& open) const;

private:
    Step ImportRecipes(const std::filesystem::path& path);
    Step ImportMenus(const std::filesystem::path& path);
    // The shopping list or the inventory, decided by their stamps.
    Step ImportList(const std::filesystem::path& path);
    void ApplyListMark(MergeChoice mark);
    // The answer to "import anyway?" for no change or a newer desktop; true goes on.
    bool AgreeToImport(SyncPair::Comparison decision);
    Step OpenAsNewBook();
    void FillBookRows(CRecipeBook& open);
    void AddRow(CRecipeObj& node, MergeChoice mark);
    void AddNewNodes(CRecipeBook& open);
    void ApplyMark(const MergeRow& row);
    void ApplyMenuMark(MergeChoice mark);
    void ImportMenuFile();
    CRecipeObj* Counterpart(const CRecipeObj& node) const;

    CSBDocBase& m_workspace;
    UserPrompts& m_prompts;
    int m_dataKind = -1;
    bool m_addCheckedOff = false;
    std::filesystem::path m_path;
    std::unique_ptr<CRecipeBook> m_tempBook;
    std::vector<MergeRow> m_rows;
};
