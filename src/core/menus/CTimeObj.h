// A day of the menu planner as an object the display and the trees can point at.
#pragma once

#include "core/menus/MenuDates.h"
#include "core/model/CObject.h"

// A day of the menu planner as an object: what the menu pane, the Contents
// tree and the View Menu command hand to the display, so the display history
// and the current item can name a run of menu days. It carries how many days
// its page shows and what the page appends (MenuAppendix::Parts). Never
// stored in a file.
class CTimeObj : public CObject {
public:
    explicit CTimeObj(const MenuDates::Date& date, int days = 1, int appendix = 0)
        : m_date(date), m_days(days), m_appendix(appendix) {}

    const MenuDates::Date& Date() const { return m_date; }
    int Days() const { return m_days; }
    int Appendix() const { return m_appendix; }

    const ArchiveClass& RuntimeClass() const override;
    // A day is never written to an archive; the menus hold everything stored.
    void Store(ArchiveWriter&) const override {}
    void Load(ArchiveReader&) override {}

private:
    MenuDates::Date m_date;
    int m_days;
    int m_appendix;
};
