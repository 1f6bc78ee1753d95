// Finding the in-place text box a grid shows while one of its cells is edited.
#include "gui/support/GridEditor.h"

#include "gui/controls/CGridEx.h"
#include "gui/controls/CInPlaceEdit.h"

CInPlaceEdit* OpenGridEditor(const CGridEx& grid) {
    for (auto* edit : grid.viewport()->findChildren<CInPlaceEdit*>()) {
        if (!edit->isHidden()) {
            return edit;
        }
    }
    return nullptr;
}
