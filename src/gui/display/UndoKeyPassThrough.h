// Lets Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z pressed in the display view reach the program's Undo and Redo.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The web engine claims every editing key before the window's shortcuts see
// it, though the program's pages hold nothing to edit: text is edited in
// place in an editor of its own, which keeps its own undo. Over the display
// view the undo and redo keys are left to the window's Undo and Redo.
class UndoKeyPassThrough : public QObject {
    Q_OBJECT
public:
    // Watches the view and the widgets the engine puts into it, for as long as the view lives.
    explicit UndoKeyPassThrough(QWidget& view);

    static bool IsUndoOrRedo(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
