// Exporting to a handheld: books, menus, the shopping list and the inventory into a device folder, the install tool
// after.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CRecipeBook;
class CSBDocBase;
class PalmInstallTool;
class UserPrompts;

// The export wizard's handheld destinations. For a Palm device the Palm
// databases are written into the chosen folder, and the install tool is
// started once with all of them unless the folder is a Palm user's install
// folder (the next synchronisation takes them from there). For a Pocket PC
// the program's own files are written into a folder the user copies to the
// device. Everything written counts as synchronised: the counters of what
// was written are brought level first, and the owner is marked modified when
// that changed them, so that its own file is saved again with them.
class HandheldExport {
public:
    enum class Device { Palm, PocketPc };
    // The data kinds, numbered as the export wizard numbers them.
    enum DataKind { Recipes = 0, MenuData = 1, ShoppingList = 2, Inventory = 3 };

    static constexpr const char* kBookExists =
        "An open recipe book already exists in the file:\n%s\n\nYou can simply copy it to your PocketPC device "
        "directly. See the Help for more information.";
    static constexpr const char* kListExists =
        "The current shopping list already exists in the file:\n%s\n\nYou can simply copy it to your PocketPC device "
        "directly. See the Help for more information.";
    static constexpr const char* kMenusExist =
        "The current menu data already exists in the file:\n%s\n\nYou can simply copy it to your PocketPC device "
        "directly. See the Help for more information.";
    static constexpr const char* kInventoryExists =
        "The current inventory data already exists in the file:\n%s\n\nYou can simply copy it to your PocketPC "
        "device directly. See the Help for more information.";
    static constexpr const char* kInventoryBaseName = "SavorbridgeInventory";

    struct Request {
        DataKind data = Recipes;
        Device device = Device::Palm;
        // A folder for recipes, a file for the other kinds.
        std::filesystem::path path;
        // The Palm user whose install folder the path is in; empty or "< none >" for none.
        std::string palmUser;
        // "Show After Export": hand a Palm file of menus or lists to the install tool.
        bool showAfterExport = true;
    };

    HandheldExport(CSBDocBase& workspace, UserPrompts& prompts, PalmInstallTool& installTool)
        : m_workspace(workspace), m_prompts(prompts), m_installTool(installTool) {}

    // False when nothing could be written; the user was told why.
    bool Export(const Request& request);

    // Every node of the book brought to the synchronised state; true when any changed.
    static bool SynchroniseBook(CRecipeBook& book);

private:
    bool ExportBooks(const Request& request);
    bool ExportBook(CRecipeBook& book, const Request& request, std::vector<std::filesystem::path>& written);
    bool CopyBook(CRecipeBook& book, const std::filesystem::path& path);
    // The list files written, or none when nothing was.
    std::vector<std::filesystem::path> ExportMenus(const Request& request);
    std::vector<std::filesystem::path> ExportList(const Request& request);
    std::vector<std::filesystem::path> ExportInventory(const Request& request);
    bool UsesInstallTool(const Request& request) const;
    void Refuse(const char* text, const std::filesystem::path& path);

    CSBDocBase& m_workspace;
    UserPrompts& m_prompts;
    PalmInstallTool& m_installTool;
};
