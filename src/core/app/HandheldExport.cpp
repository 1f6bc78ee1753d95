// Exporting to a handheld: books, menus, the shopping list and the inventory into a device folder, the install tool
// after.
#include "core/app/HandheldExport.h"

#include "core/app/CSBDocBase.h"
#include "core/app/PalmDesktop.h"
#include "core/app/PalmInstallTool.h"
#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/model/TextCompare.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"
#include "core/shopping/HandheldLists.h"
#include "core/shopping/KitchenLists.h"

namespace {

// Palm databases use this extension in place of the book's own, and so does the inventory file
// that travels with a Palm shopping list.
constexpr const char* kPalmExtension = ".pdb";
constexpr const char* kInventoryExtension = ".sbi";

// The paths are normalised and then compared without regard to case, so "dir/./Book.rcp" matches
// "dir/book.rcp".
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    return EqualsNoCase(a.lexically_normal().string(), b.lexically_normal().string());
}

// True when marking the node synchronised changed it.
bool Synchronise(CRecipeObj& node) {
    return node.Sync().MarkSynchronised();
}

// The book's own file name, or its title for a book never saved.
std::filesystem::path BookFileName(const CRecipeBook& book) {
    return book.Path().empty() ? std::filesystem::path(book.Title() + ".rcp") : book.Path().filename();
}

} // namespace

// Recipes return here because ExportBooks starts the install tool itself, whatever showAfterExport
// says; the other kinds start it only when showAfterExport is set. Every data value other than the
// three named kinds is exported as inventory.
bool HandheldExport::Export(const Request& request) {
    if (request.data == Recipes) {
        return ExportBooks(request);
    }
    std::vector<std::filesystem::path> written;
    switch (request.data) {
    case MenuData:
        written = ExportMenus(request);
        break;
    case ShoppingList:
        written = ExportList(request);
        break;
    default:
        written = ExportInventory(request);
        break;
    }
    if (!written.empty() && UsesInstallTool(request) && request.showAfterExport) {
        m_installTool.RunInstallTool(written);
    }
    return !written.empty();
}

bool HandheldExport::SynchroniseBook(CRecipeBook& book) {
    // The call stays on the left of || so that every node is synchronised even after an earlier
    // one reported a change.
    bool changed = Synchronise(book);
    for (const auto& recipe : book.Recipes()) {
        changed = Synchronise(*recipe) || changed;
    }
    for (const auto& chapter : book.Chapters()) {
        changed = Synchronise(*chapter) || changed;
        for (const auto& recipe : chapter->Recipes()) {
            changed = Synchronise(*recipe) || changed;
        }
    }
    return changed;
}

// One file per marked book, in workspace order; the install tool gets them
// all at once so the user confirms one hand-over, not one per book.
bool HandheldExport::ExportBooks(const Request& request) {
    std::vector<CRecipeBook*> marked;
    for (const auto& book : m_workspace.Books().All()) {
        if (ExportMarks::IsMarked(*book)) {
            marked.push_back(book.get());
        }
    }
    std::vector<std::filesystem::path> written;
    bool any = false;
    for (CRecipeBook* book : marked) {
        // The export call is on the left of || so that every marked book is tried after one fails;
        // any is true when at least one book was written.
        any = ExportBook(*book, request, written) || any;
    }
    if (!written.empty() && UsesInstallTool(request)) {
        m_installTool.RunInstallTool(written);
    }
    return any;
}

bool HandheldExport::ExportBook(CRecipeBook& book, const Request& request,
                                std::vector<std::filesystem::path>& written) {
    // Marks every chapter and recipe of the book so the export takes the whole book.
    ExportMarks::SetWithChildren(book, true);
    if (SynchroniseBook(book)) {
        book.SetModified(true);
    }
    std::filesystem::path target = request.path / BookFileName(book);
    if (request.device == Device::PocketPc) {
        // A Pocket PC copy whose target is the book's own file, as when exporting into the book's
        // folder, would overwrite the open book, so it is refused.
        if (SamePath(target, book.Path())) {
            Refuse(kBookExists, target);
            return false;
        }
        return CopyBook(book, target);
    }
    // A book in "Desserts.rcp", or an unsaved one titled "Desserts", is written as "Desserts.pdb".
    target.replace_extension(kPalmExtension);
    ExportOptions options;
    options.title = book.Title();
    options.path = target.string();
    if (!m_workspace.Books().ExportRecipes({&book}, options)) {
        return false;
    }
    // Only Palm files are collected; Pocket PC copies never reach the install tool.
    written.push_back(target);
    return true;
}

// The device's copy carries no deleted ids: it is a whole book, not a change
// to one. The book's own list stays for its own file.
bool HandheldExport::CopyBook(CRecipeBook& book, const std::filesystem::path& path) {
    // The ids are set aside and cleared so that ToBytes writes none, then put back before the
    // write, so the book's own list is whole again even if the write fails.
    const std::vector<std::uint32_t> deleted = book.DeletedIds();
    book.ClearDeletedIds();
    std::string bytes = RecipeBookFile::ToBytes(book, {});
    for (const std::uint32_t id : deleted) {
        book.AddDeletedId(id);
    }
    try {
        AtomicFile::Write(path, bytes);
    } catch (const FileError&) {
        Refuse(WorkspaceBooks::kCannotCreate, path);
        return false;
    }
    // The marks are cleared only after the copy was written.
    ExportMarks::SetWithChildren(book, false);
    return true;
}

std::vector<std::filesystem::path> HandheldExport::ExportMenus(const Request& request) {
    WorkspaceMenus& menus = m_workspace.Menus();
    // Writing over the menu file in use is refused.
    if (SamePath(request.path, menus.MenuFilePath())) {
        Refuse(kMenusExist, request.path);
        return {};
    }
    menus.SynchroniseForHandheld();
    if (!menus.SaveMenuFileCopy(request.path)) {
        return {};
    }
    return {request.path};
}

// The inventory travels with the list when its options say so: the handheld
// books checked-off inventory rows into it.
std::vector<std::filesystem::path> HandheldExport::ExportList(const Request& request) {
    KitchenLists& lists = m_workspace.Lists();
    if (SamePath(request.path, lists.ShoppingListPath())) {
        Refuse(kListExists, request.path);
        return {};
    }
    HandheldLists handheld(lists, m_prompts);
    if (!handheld.ExportList(request.path)) {
        return {};
    }
    std::vector<std::filesystem::path> written = {request.path};
    if (lists.GetInventory().Options().transferWithShoppingList) {
        // A Palm list exported to "dev/List.pdb" brings "dev/SavorbridgeInventory.pdb"; a Pocket
        // PC list brings "dev/SavorbridgeInventory.sbi". A failed inventory does not fail the
        // list; only the files that were written are returned.
        std::filesystem::path inventory = request.path.parent_path() / kInventoryBaseName;
        inventory += request.device == Device::Palm ? kPalmExtension : kInventoryExtension;
        if (handheld.ExportInventory(inventory)) {
            written.push_back(inventory);
        }
    }
    return written;
}

std::vector<std::filesystem::path> HandheldExport::ExportInventory(const Request& request) {
    KitchenLists& lists = m_workspace.Lists();
    if (SamePath(request.path, lists.InventoryPath())) {
        Refuse(kInventoryExists, request.path);
        return {};
    }
    if (!HandheldLists(lists, m_prompts).ExportInventory(request.path)) {
        return {};
    }
    return {request.path};
}

bool HandheldExport::UsesInstallTool(const Request& request) const {
    // With a Palm user named, the files are already in that user's install folder, so the tool is
    // used only when no user is given.
    return request.device == Device::Palm && (request.palmUser.empty() || request.palmUser == PalmDesktop::kNoUser);
}

// The path fills the message's %s.
void HandheldExport::Refuse(const char* text, const std::filesystem::path& path) {
    m_prompts.Message(FormatMessage(text, {path.string()}), PromptIcon::Error);
}
