// A part of the program that may handle commands, and the state a command shows in menus and toolbars.
#pragma once

#include <string>

// What a command looks like in menus and on toolbars at the moment.
struct CommandState {
    bool enabled = false;
    bool checked = false;
    // Some part of the program answered for the command; a command nobody
    // answers for belongs to a part this version does not have.
    bool claimed = false;
    // The menu text of the moment ("Undo Delete Recipe 'Carrot Cake'"); empty
    // keeps the command table's.
    std::string text;
};

// A part of the program that may handle commands. The main window offers each
// command to its targets in a fixed order; the first that claims it handles it.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Carries out the command; false when this target does not handle it.
    virtual bool OnCommand(int id) = 0;
    // Sets the command's state; false when this target does not handle it.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};
