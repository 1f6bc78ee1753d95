// The common button pictures and the program's own named buttons, registered by keyword.
#include "core/layout/ButtonImageTable.h"

#include <initializer_list>

namespace {

void RegisterRow(ButtonImageTable& table, std::initializer_list<const char*> names, int bitmap, int second) {
    // Each name's index is its place in the list counted from 0, and the whole row shares bitmap
    // and second.
    int index = 0;
    for (const char* name : names) {
        table.Register(name, bitmap, index++, second);
    }
}

} // namespace

// Built once, on the first call, from a table holding the common row plus the program's rows;
// every caller gets the same table by reference, so later Register calls reach all of them.
ButtonImageTable& ButtonImageTable::Global() {
    // The program's table: the common buttons and the program's own, there
    // from the first button on.
    static ButtonImageTable table = [] {
        ButtonImageTable programTable;
        programTable.RegisterProgramButtons();
        return programTable;
    }();
    return table;
}

ButtonImageTable::ButtonImageTable() {
    // The common row sits in kCommonBitmap with no second bitmap.
    RegisterRow(*this,
                {"MOVEDOWN", "MOVEUP", "MOVELEFT", "MOVERIGHT", "PREV", "NEXT", "NEW", "DELETE", "COPY", "PASTE",
                 "POPUP", "BROWSE", "OK", "BOLD", "ITALIC", "PROPERTIES", "WHATMAKE"},
                kCommonBitmap, 0);
}

void ButtonImageTable::Register(const std::string& keyword, int bitmap, int index, int secondBitmap) {
    // Assigning through operator[] lets a later registration of a keyword replace the earlier
    // entry.
    m_entries[keyword] = {bitmap, index, secondBitmap};
}

void ButtonImageTable::RegisterProgramButtons() {
    RegisterRow(*this, {"SHOWHIDE", "LOCATE", "INFO", "INV_ADD", "INV_USE", "INV_ADD_SL", "NEW_MEAL"}, 675, 683);
    RegisterRow(*this, {"WIZ_RECIPE", "WIZ_SHOP", "WIZ_MENU", "WIZ_INV", "WIZ_TEXT", "WIZ_WEB", "WIZ_PALM", "WIZ_PPC"},
                643, 682);
    RegisterRow(*this, {"FMT_WORD", "FMT_RTF", "FMT_TEXT"}, 645, 0);
}

std::optional<ButtonImageTable::Entry> ButtonImageTable::Find(const std::string& keyword) const {
    const auto found = m_entries.find(keyword);
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    // The entry is returned by value, not as a reference into the map.
    return found->second;
}
