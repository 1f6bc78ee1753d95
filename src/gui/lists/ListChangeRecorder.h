// How a list's grid hands each change the user makes in it to the page that records it as one undo step.
#pragma once

#include <functional>
#include <string>
#include <utility>

// A grid's changes go through here. The page that owns the grid records each
// as a step of its list's history; a grid nobody records for (the default
// list in the Options) just makes the change.
class ListChangeRecorder {
public:
    using Record = std::function<void(const std::string& text, const std::function<void()>& change)>;

    void SetRecord(Record record) { m_record = std::move(record); }
    // Makes the change, named by text, as one step when someone records them.
    void Make(const std::string& text, const std::function<void()>& change) const {
        if (m_record) {
            m_record(text, change);
        } else {
            change();
        }
    }

private:
    Record m_record;
};
