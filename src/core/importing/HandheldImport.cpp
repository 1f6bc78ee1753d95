// Importing a handheld's recipe book, menu data, shopping list or inventory: the change-counter decision, the
// questions, the merge.
#include "core/importing/HandheldImport.h"

#include "core/app/CSBDocBase.h"
#include "core/handheld/PalmFileCheck.h"
#include "core/importing/ImportOptions.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"
#include "core/shopping/HandheldLists.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Every node of a book in the order of its tree: the book, its own recipes,
// then each chapter followed by its recipes.
void ForEachNode(const CRecipeBook& book, const std::function<bool(CRecipeObj&)>& visit) {
    if (!visit(const_cast<CRecipeBook&>(book))) {
        return;
    }
    for (const auto& recipe : book.Recipes()) {
        if (!visit(*recipe)) {
            return;
        }
    }
    for (const auto& chapter : book.Chapters()) {
        if (!visit(*chapter)) {
            return;
        }
        for (const auto& recipe : chapter->Recipes()) {
            if (!visit(*recipe)) {
                return;
            }
        }
    }
}

CRecipeObj* FindNode(const CRecipeBook& book, const CRecipeObj& like) {
    switch (like.Kind()) {
    case NodeKind::Book:
        return like.Id() == book.Id() ? const_cast<CRecipeBook*>(&book) : nullptr;
    case NodeKind::Chapter:
        return book.FindChapter(like.Id());
    case NodeKind::Recipe:
        return book.FindRecipe(like.Id());
    default:
        return nullptr;
    }
}

bool HoldsId(const CRecipeBook& book, std::uint32_t id) {
    return book.FindChapter(id) != nullptr || book.FindRecipe(id) != nullptr;
}

HandheldImport::MergeChoice MarkOf(SyncPair::Comparison comparison) {
    switch (comparison) {
    case SyncPair::ChangedOnBoth:
        return HandheldImport::MergeChoice::Merge;
    case SyncPair::ChangedOnPeer:
        return HandheldImport::MergeChoice::Replace;
    default:
        return HandheldImport::MergeChoice::Ignore;
    }
}

} // namespace

HandheldImport::HandheldImport(CSBDocBase& workspace, UserPrompts& prompts)
    : m_workspace(workspace), m_prompts(prompts) {}

// The handheld's book goes with the import; its nodes' partner links in the
// open book are cleared as its nodes are destroyed.
HandheldImport::~HandheldImport() = default;

HandheldImport::Step HandheldImport::ImportFromHandheld(const ImportOptions& options) {
    LeaveMergePage();
    m_dataKind = options.dataKind;
    m_path = options.path;
    m_addCheckedOff = options.addCheckedOffToInventory;
    const bool palm = options.source == ImportOptions::PalmDevice;
    if (palm && !PalmFileCheck::CheckPalmFile(m_path, static_cast<PalmFileCheck::DataKind>(m_dataKind), m_prompts)) {
        return Step::StayOnFinishedPage;
    }
    switch (m_dataKind) {
    case ImportOptions::Recipes:
        return ImportRecipes(m_path);
    case ImportOptions::MenuData:
        return ImportMenus(m_path);
    default:
        return ImportList(m_path);
    }
}

HandheldImport::Step HandheldImport::ImportList(const std::filesystem::path& path) {
    HandheldLists lists(m_workspace.Lists(), m_prompts);
    const bool inventory = m_dataKind == ImportOptions::Inventory;
    const auto stamp = inventory ? lists.ReadInventoryStamp(path) : lists.ReadListStamp(path);
    if (!stamp) {
        return Step::StayOnFinishedPage;
    }
    const SyncPair::Comparison decision = stamp->own.Compare(stamp->stored.synchronised);
    if (decision == SyncPair::ChangedOnBoth) {
        m_rows.push_back({nullptr, inventory ? kInventoryRow : kShoppingListRow, NodeKind::Other, MergeChoice::Merge});
        return Step::MergePage;
    }
    if (AgreeToImport(decision)) {
        ApplyListMark(MergeChoice::Replace);
    }
    return Step::Finished;
}

// Replace empties the list (or the inventory) and reads the file in its
// place; Merge adds the file's rows to equal items.
void HandheldImport::ApplyListMark(MergeChoice mark) {
    if (mark == MergeChoice::Ignore || mark == MergeChoice::Delete) {
        return;
    }
    HandheldLists lists(m_workspace.Lists(), m_prompts);
    const bool merge = mark == MergeChoice::Merge;
    if (m_dataKind == ImportOptions::Inventory) {
        lists.ImportInventory(m_path, merge);
    } else {
        lists.ImportList(m_path, merge, m_addCheckedOff);
    }
}

HandheldImport::Step HandheldImport::ImportRecipes(const std::filesystem::path& path) {
    m_tempBook = m_workspace.Books().ReadBookFile(path);
    if (m_tempBook == nullptr) {
        return Step::Finished;
    }
    CRecipeBook* open = m_workspace.Books().FindBookById(m_tempBook->Id());
    if (open == nullptr) {
        return OpenAsNewBook();
    }
    const SyncPair::Comparison decision = DecideBook(*open);
    if (decision == SyncPair::ChangedOnBoth) {
        FillBookRows(*open);
        return Step::MergePage;
    }
    if (AgreeToImport(decision)) {
        ApplyHandheldBook(false);
    }
    m_tempBook.reset();
    return Step::Finished;
}

HandheldImport::Step HandheldImport::OpenAsNewBook() {
    if (m_prompts.Ask(kNoMatchingBookQuestion, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        m_tempBook.reset();
        return Step::Finished;
    }
    // Opened as the Open command opens it, so that a book file of the same
    // name is not saved over unasked.
    m_tempBook.reset();
    m_workspace.OpenBookFile(m_path);
    return Step::Finished;
}

HandheldImport::Step HandheldImport::ImportMenus(const std::filesystem::path& path) {
    const std::optional<SyncPair> stored = m_workspace.Menus().ReadFileCounters(path);
    if (!stored) {
        m_prompts.Message(FormatMessage(PalmFileCheck::kCannotOpen, {path.string()}), PromptIcon::Error);
        return Step::StayOnFinishedPage;
    }
    const SyncPair::Comparison decision = m_workspace.Menus().MenuCounters().Compare(stored->synchronised);
    if (decision == SyncPair::ChangedOnBoth) {
        m_rows.push_back({nullptr, kMenuDataRow, NodeKind::Other, MergeChoice::Merge});
        return Step::MergePage;
    }
    // The file holds every menu, the desktop's among them: merged by id,
    // none comes twice.
    if (AgreeToImport(decision)) {
        ImportMenuFile();
    }
    return Step::Finished;
}

bool HandheldImport::AgreeToImport(SyncPair::Comparison decision) {
    const char* question = decision == SyncPair::Unchanged     ? kNoChangeQuestion
                           : decision == SyncPair::ChangedHere ? kDesktopNewerQuestion
                                                               : nullptr;
    return question == nullptr ||
           m_prompts.Ask(question, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

// A node changed on either side, or deleted on the handheld, needs the Merge
// page; so does a book of which no node is found on both sides. Otherwise
// only new nodes on the handheld are a change.
SyncPair::Comparison HandheldImport::DecideBook(const CRecipeBook& open) const {
    bool conflict = false;
    bool shared = false;
    ForEachNode(open, [&](CRecipeObj& node) {
        if (const CRecipeObj* counterpart = Counterpart(node)) {
            shared = true;
            conflict = node.Sync().Compare(counterpart->Sync().synchronised) != SyncPair::Unchanged;
        } else {
            conflict = m_tempBook->IsDeletedId(node.Id());
        }
        return !conflict;
    });
    if (conflict || !shared) {
        return SyncPair::ChangedOnBoth;
    }
    bool added = false;
    ForEachNode(*m_tempBook, [&](CRecipeObj& node) {
        added = FindNode(open, node) == nullptr && !open.IsDeletedId(node.Id());
        return !added;
    });
    return added ? SyncPair::ChangedOnPeer : SyncPair::Unchanged;
}

CRecipeObj* HandheldImport::Counterpart(const CRecipeObj& node) const {
    return m_tempBook != nullptr ? FindNode(*m_tempBook, node) : nullptr;
}

void HandheldImport::FillBookRows(CRecipeBook& open) {
    ForEachNode(open, [&](CRecipeObj& node) {
        if (CRecipeObj* counterpart = Counterpart(node)) {
            const SyncPair::Comparison comparison = node.Sync().Compare(counterpart->Sync().synchronised);
            if (comparison != SyncPair::Unchanged) {
                node.LinkPartner(*counterpart);
                AddRow(node, MarkOf(comparison));
            }
        } else if (m_tempBook->IsDeletedId(node.Id())) {
            AddRow(node, MergeChoice::Delete);
        }
        return true;
    });
}

void HandheldImport::AddRow(CRecipeObj& node, MergeChoice mark) {
    m_rows.push_back({&node, node.Title(), node.Kind(), mark});
}

void HandheldImport::FinishMergePage() {
    if (m_dataKind == ImportOptions::Recipes) {
        ApplyHandheldBook(true);
    } else if (!m_rows.empty() && m_dataKind == ImportOptions::MenuData) {
        ApplyMenuMark(m_rows.front().mark);
    } else if (!m_rows.empty()) {
        ApplyListMark(m_rows.front().mark);
    }
    LeaveMergePage();
}

// Replacing takes the handheld's menus instead of the desktop's; reading the
// file without merging by id would list every menu of both twice.
void HandheldImport::ApplyMenuMark(MergeChoice mark) {
    if (mark == MergeChoice::Merge) {
        ImportMenuFile();
    } else if (mark == MergeChoice::Replace) {
        m_workspace.Menus().ReplaceWithMenuFile(m_path);
    }
}

void HandheldImport::ImportMenuFile() {
    if (m_workspace.Menus().MergeMenuFile(m_path)) {
        m_workspace.Menus().SetMenusModified();
    }
}

void HandheldImport::LeaveMergePage() {
    m_rows.clear();
    m_tempBook.reset();
}

void HandheldImport::ApplyHandheldBook(bool fromMergePage) {
    if (m_tempBook == nullptr) {
        return;
    }
    CRecipeBook* open = m_workspace.Books().FindBookById(m_tempBook->Id());
    if (open == nullptr) {
        return;
    }
    AddNewNodes(*open);
    if (fromMergePage) {
        for (const MergeRow& row : m_rows) {
            ApplyMark(row);
        }
    }
    open->ClearDeletedIds();
    open->SetModified(true);
    // A transfer merges, replaces and forgets deleted ids beyond what a step
    // could take back; the book's history ends here rather than undo half of it.
    m_workspace.Undo().ForgetBook(*open);
    m_workspace.RegisterBook(*open);
}

// New nodes keep the ids the handheld gave them, so that the next transfer
// finds them on both sides.
void HandheldImport::AddNewNodes(CRecipeBook& open) {
    open.SetIdAssignment(false);
    for (const auto& chapter : m_tempBook->Chapters()) {
        if (!HoldsId(open, chapter->Id()) && !open.IsDeletedId(chapter->Id())) {
            auto copy = chapter->Copy(false);
            copy->Sync() = chapter->Sync();
            m_workspace.AnnounceImported(open.AddChapter(std::move(copy)));
        }
    }
    auto addRecipe = [&](const CRecipe& recipe, CRecipeChapter* into) {
        if (HoldsId(open, recipe.Id()) || open.IsDeletedId(recipe.Id())) {
            return;
        }
        auto copy = recipe.Clone();
        copy->Sync() = recipe.Sync();
        CRecipe& added = into != nullptr ? into->AddRecipe(std::move(copy)) : open.AddRecipe(std::move(copy));
        m_workspace.AnnounceImported(added);
    };
    for (const auto& recipe : m_tempBook->Recipes()) {
        addRecipe(*recipe, nullptr);
    }
    for (const auto& chapter : m_tempBook->Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            addRecipe(*recipe, open.FindChapter(chapter->Id()));
        }
    }
    open.SetIdAssignment(true);
}

void HandheldImport::ApplyMark(const MergeRow& row) {
    switch (row.mark) {
    case MergeChoice::Merge:
        row.node->MergeFromPartner(MergeMode::KeepBoth);
        break;
    case MergeChoice::Replace:
        row.node->MergeFromPartner(MergeMode::Replace);
        break;
    case MergeChoice::Delete:
        m_workspace.Editing().RemoveItem(*row.node);
        break;
    case MergeChoice::Ignore:
        break;
    }
}
