// One page of the Options dialog as the dialog sees it: its caption, the page, and what to do on opening and on OK.
#pragma once

#include <QString>

#include <functional>

class CGenericPP;

// One page of the Options dialog. The dialog knows pages only through these
// hooks, so a page of another part of the program joins it with one entry:
//   dialog.AddPage({"Shopping", page, [=] { page->Load(...); }, [=] { return page->Validate(); },
//                   [=] { page->Apply(...); }});
struct OptionsPage {
    QString caption;
    // Owned by the dialog once added.
    CGenericPP* page = nullptr;
    // Copies the current values into the page; called once, before the dialog shows.
    std::function<void()> load;
    // Whether the page's input can be taken; a page that refuses tells the
    // user why and puts the focus on the control. Asked when the user leaves
    // the page and when OK is pressed. None: always.
    std::function<bool()> validate;
    // Copies the page's values back; called for every page, in list order,
    // once every page has accepted its input.
    std::function<void()> apply;
};
