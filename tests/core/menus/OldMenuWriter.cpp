// Writes menu files as earlier versions laid them out, for the menu file reader's tests.
#include "core/menus/OldMenuWriter.h"

#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

namespace {

// Writes a string list as the archive count form followed by each string in order; an empty list
// writes only the count.
void WriteStrings(ArchiveWriter& out, const std::vector<std::string>& strings) {
    out.WriteCount(static_cast<std::uint32_t>(strings.size()));
    for (const std::string& text : strings) {
        out.WriteString(text);
    }
}

// Writes the three meals in order, each as a plain int item count and then every item's five
// fields. Unlike WriteStrings, this count is an int and not the count form.
void WriteThreeMeals(ArchiveWriter& out, const OldMenu& menu) {
    for (const auto& items : menu.items) {
        out.WriteInt(static_cast<std::int32_t>(items.size()));
        for (const OldMenuItem& item : items) {
            out.WriteInt(item.kind);
            out.WriteInt(item.count);
            out.WriteDword(item.recipeId);
            out.WriteDword(item.bookId);
            out.WriteString(item.text);
        }
    }
}

// Uses the same per-meal layout for the (book title, recipe title) pairs of schemas before 300,
// with the book title written first.
void WritePairs(ArchiveWriter& out, const OldMenu& menu) {
    for (const auto& pairs : menu.pairs) {
        out.WriteInt(static_cast<std::int32_t>(pairs.size()));
        for (const auto& [book, recipe] : pairs) {
            out.WriteString(book);
            out.WriteString(recipe);
        }
    }
}

// Every schema starts with the four rule ints and ends with one zero int. Between them, each
// schema range writes its own fields in its own order. Fields of other schemas are never written:
// id only appears from 300 on, and simple only from 250 to 299.
void WriteBody(ArchiveWriter& out, const OldMenu& menu, int schema) {
    for (const std::int32_t value : menu.rule) {
        out.WriteInt(value);
    }
    // This branch returns early, so it writes its own trailing zero.
    if (schema >= 300) {
        WriteStrings(out, menu.missingBooks);
        WriteThreeMeals(out, menu);
        out.WriteInt(menu.id);
        out.WriteInt(0);
        return;
    }
    if (schema >= 250) {
        for (const auto& texts : menu.unlinked) {
            WriteStrings(out, texts);
        }
        WriteStrings(out, menu.missingBooks);
        WritePairs(out, menu);
        for (const auto& texts : menu.simple) {
            WriteStrings(out, texts);
        }
    } else {
        WritePairs(out, menu);
        for (const auto& texts : menu.unlinked) {
            WriteStrings(out, texts);
        }
        WriteStrings(out, menu.missingBooks);
    }
    out.WriteInt(0);
}

} // namespace

std::string WriteOldMenuFile(const OldMenuFile& file, int fileVersion) {
    ArchiveWriter out;
    out.WriteString(VersionBanner::ForVersion(fileVersion));
    // Only files of version 300 or later carry these header fields before the menu count.
    if (fileVersion >= 300) {
        out.WriteDword(file.current);
        out.WriteDword(file.synchronised);
        out.WriteInt(file.lastMenuId);
    }
    out.WriteInt(static_cast<std::int32_t>(file.menus.size()));
    // The first menu carries the full class descriptor, with the schema set to the file version
    // and the name's 7-character length. Every later menu uses the short tag that refers back to
    // that class.
    bool classWritten = false;
    for (const OldMenu& menu : file.menus) {
        if (classWritten) {
            out.WriteWord(0x8001);
        } else {
            out.WriteWord(0xFFFF);
            out.WriteWord(static_cast<std::uint16_t>(fileVersion));
            out.WriteWord(7);
            out.WriteRaw("CSBMenu");
            classWritten = true;
        }
        WriteBody(out, menu, fileVersion);
    }
    return out.TakeBytes();
}
