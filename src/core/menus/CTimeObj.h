// A day of the menu planner as an object the display and the trees can point at.
#pragma once

#include "core/menus/MenuDates.h"
#include "core/model/CObject.h"

// A day of the menu planner as an object: what the menu pane and the Contents
// tree hand to the display when a day is chosen, so the display history and
// the current item can name a day. Never stored in a file.
class CTimeObj : public CObject {
public:
    explicit CTimeObj(const MenuDates::Date& date) : m_date(date) {}

    const MenuDates::Date& Date() const { return m_date; }

    const ArchiveClass& RuntimeClass() const override;
    // A day is never written to an archive; the menus hold everything stored.
    void Store(ArchiveWriter&) const override {}
    void Load(ArchiveReader&) override {}

private:
    MenuDates::Date m_date;
};
