// The shopping list and the inventory written for a handheld and read back from one.
#pragma once

#include "core/model/SyncPair.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class FileError;
class PalmDatabase;
class KitchenLists;
class UserPrompts;

// The shopping list and the inventory on their way to and from a handheld.
// A path ending in ".pdb" is the Palm database of the list or inventory;
// any other is the program's own file, which a Pocket PC reads. Writing
// brings the counters to the synchronised state first; reading back compares
// them, and an import settles them so the next transfer starts level.
class HandheldLists {
public:
    static constexpr const char* kListCutWarning =
        "Some shopping list items were truncated to conserve memory on the Palm device.";
    static constexpr const char* kInventoryCutWarning =
        "Some inventory items were truncated to conserve memory on the Palm device.";

    // The data's own counters and the ones the file carries.
    struct Stamp {
        SyncPair own;
        SyncPair stored;
    };

    HandheldLists(KitchenLists& lists, UserPrompts& prompts) : m_lists(lists), m_prompts(prompts) {}

    // Written whether it changed or not; the data is marked modified when
    // synchronising changed its counters, so its own file is saved again.
    // False, after telling the user, when the file could not be written.
    bool ExportList(const std::filesystem::path& path);
    bool ExportInventory(const std::filesystem::path& path);

    // None, after telling the user, when the file cannot be read.
    std::optional<Stamp> ReadListStamp(const std::filesystem::path& path);
    std::optional<Stamp> ReadInventoryStamp(const std::filesystem::path& path);

    // The file's rows join the list (merge) or take its place. Rows checked
    // off on the handheld are not added back; with addCheckedOff an
    // inventory row's count goes to the inventory item of its name. False,
    // after telling the user, when the file could not be read; the list is
    // unchanged then.
    bool ImportList(const std::filesystem::path& path, bool merge, bool addCheckedOff);
    // The file's categories and items join the inventory, equal names merged
    // (merge), or take its place.
    bool ImportInventory(const std::filesystem::path& path, bool merge);

private:
    template <class File>
    std::optional<Stamp> ReadStamp(const SyncPair& own, const std::filesystem::path& path);
    bool Write(const std::filesystem::path& path, const std::function<std::string()>& bytes);
    // cutWarning, when given, is shown once the file is written.
    bool WriteDatabase(const std::filesystem::path& path, const PalmDatabase& database, const char* cutWarning);
    // A foreign file is named as not valid, any other as not opened.
    void ReportUnread(const FileError& error);
    void Report(const char* text, const std::filesystem::path& path);

    KitchenLists& m_lists;
    UserPrompts& m_prompts;
};
