// Lets Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z pressed in the display view reach the program's Undo and Redo.
#include "gui/display/UndoKeyPassThrough.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

UndoKeyPassThrough::UndoKeyPassThrough(QWidget& view) : QObject(&view) {
    view.installEventFilter(this);
    for (QWidget* child : view.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool UndoKeyPassThrough::IsUndoOrRedo(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// The engine makes the widget that takes the keys only once a page is shown,
// and may make it again: each new child is watched as it comes. A shortcut
// override left unaccepted lets the window's shortcut run.
bool UndoKeyPassThrough::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            child->installEventFilter(this);
        }
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
