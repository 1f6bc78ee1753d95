// Tests of the undo and redo keys over the display view: left to the window's commands, other keys to the page.
#include "gui/display/UndoKeyPassThrough.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Claims every key before the window's shortcuts, as the web engine's widget does.
class GreedyWidget : public QWidget {
public:
    using QWidget::QWidget;

    // The keys pressed, leaving out the modifiers.
    std::vector<int> keys;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Control && key != Qt::Key_Shift) {
                keys.push_back(key);
            }
        }
        return QWidget::event(event);
    }
};

// A window with Undo and Redo on its keys and a view into which the engine's
// widget comes only later, inside a widget of its own.
class UndoKeyPassThroughTest : public ::testing::Test {
protected:
    UndoKeyPassThroughTest() {
        m_window.setCentralWidget(m_view);
        m_undo->setShortcut(QKeySequence("Ctrl+Z"));
        m_redo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
        m_window.addAction(m_undo);
        m_window.addAction(m_redo);
        QObject::connect(m_undo, &QAction::triggered, [this] { ++m_undos; });
        QObject::connect(m_redo, &QAction::triggered, [this] { ++m_redos; });
    }

    GreedyWidget& AddEngineWidget() {
        auto* holder = new QWidget(m_view);
        auto* greedy = new GreedyWidget(holder);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
        greedy->setFocus();
        return *greedy;
    }

    QMainWindow m_window;
    QWidget* m_view = new QWidget;
    QAction* m_undo = new QAction("Undo", &m_window);
    QAction* m_redo = new QAction("Redo", &m_window);
    int m_undos = 0;
    int m_redos = 0;
};

} // namespace

TEST_F(UndoKeyPassThroughTest, AViewWhoseEngineWidgetCameFirstPassesTheKeysOnOnceWatched) {
    GreedyWidget& engine = AddEngineWidget();
    QTest::keyClick(&engine, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(m_undos, 0) << "the engine claims the key";
    new UndoKeyPassThrough(*m_view);
    QTest::keyClick(&engine, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_undos, 1);
}

TEST_F(UndoKeyPassThroughTest, UndoAndRedoKeysReachTheWindowAndOtherKeysThePage) {
    new UndoKeyPassThrough(*m_view);
    GreedyWidget& engine = AddEngineWidget();
    QTest::keyClick(&engine, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_undos, 1);
    QTest::keyClick(&engine, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&engine, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_redos, 2);
    QTest::keyClick(&engine, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(engine.keys, std::vector<int>{Qt::Key_C}) << "Copy stays the page's; undo and redo never reach it";
}
