// Tests of the main window's actions: their enabled and checked state, and Enter in the navigation pane.
#include "gui/frame/CommandActions.h"

#include "core/commands/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace CommandId;

// Fixture: a main window whose menu bar CommandActions builds, and a pane that holds a tree and
// carries the actions' key bindings. Every command the actions route is appended to m_routed, in
// order.
class CommandActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&m_pane);
        layout->addWidget(m_tree);
        // The menu bar is built before the keys are bound on the pane. A key sent to the tree
        // reaches the pane's bindings only because the tree was added to the pane's layout first.
        m_actions.BuildMenuBar(*m_window.menuBar());
        m_actions.BindKeys(m_pane);
    }

    // Sends a single KeyPress, with no release, synchronously through sendEvent. The event carries
    // the text "\r" whatever the key is.
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, "\r");
        QApplication::sendEvent(target, &press);
    }

    QMainWindow m_window;
    QWidget m_pane;
    // Parented to m_pane, which owns and deletes it. It is declared after m_pane, so m_pane
    // already exists when the tree is built.
    QTreeWidget* m_tree = new QTreeWidget(&m_pane);
    std::vector<int> m_routed;
    // Declared last, so m_window and m_routed already exist when the constructor and the callback
    // use them.
    CommandActions m_actions{m_window, [this](int id) { m_routed.push_back(id); }};
};

// Before any Update, the first Return routes nothing. Once every command is enabled, Return and
// keypad Enter each route kViewItem once. Ctrl+Return routes nothing, so exactly two ids are
// expected.
TEST_F(CommandActionsTest, EnterRisingToTheNavigationPaneShowsTheItemOnlyWhenEnabled) {
    Press(m_tree, Qt::Key_Return);
    EXPECT_TRUE(m_routed.empty()) << "a disabled command is not carried out";

    // The first field sets the action's enabled state and the second its checked state, as the
    // next test asserts.
    m_actions.Update([](int) { return CommandState{true, false, false, {}}; });
    Press(m_tree, Qt::Key_Return);
    Press(m_tree, Qt::Key_Enter, Qt::KeypadModifier);
    Press(m_tree, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(m_routed, (std::vector<int>{kViewItem, kViewItem}));
}

TEST_F(CommandActionsTest, UpdateSetsEnabledAndCheckedFromTheState) {
    // Only Open and Status Bar are enabled, and only Status Bar is checked. Save is therefore
    // disabled.
    m_actions.Update([](int id) { return CommandState{id == kOpen || id == kStatusBar, id == kStatusBar, false, {}}; });
    ASSERT_NE(m_actions.Action(kOpen), nullptr);
    EXPECT_TRUE(m_actions.Action(kOpen)->isEnabled());
    EXPECT_FALSE(m_actions.Action(kOpen)->isChecked());
    EXPECT_FALSE(m_actions.Action(kSave)->isEnabled());
    EXPECT_TRUE(m_actions.Action(kStatusBar)->isChecked());
    // Triggering an enabled action hands its id to the routing callback.
    m_actions.Action(kOpen)->trigger();
    EXPECT_EQ(m_routed, std::vector<int>{kOpen});
}

TEST_F(CommandActionsTest, ASubmenuIsGreyedWhileNoneOfItsCommandsIsEnabled) {
    // Finds the first QMenu under the window whose actions include the command's action, and
    // returns that menu's own entry in its parent menu. Returns nullptr when no menu lists the
    // action.
    const auto submenuHolding = [&](int id) -> QAction* {
        for (auto* menu : m_window.findChildren<QMenu*>()) {
            if (menu->actions().contains(m_actions.Action(id))) {
                return menu->menuAction();
            }
        }
        return nullptr;
    };
    ASSERT_NE(submenuHolding(kPalmExportBook), nullptr);
    // Only kNewRecipe is enabled. The submenu holding kPalmExportBook has no enabled entry, so it
    // is greyed, while kNewRecipe's submenu stays enabled.
    m_actions.Update([](int id) { return CommandState{id == kNewRecipe, false, false, {}}; });
    EXPECT_FALSE(submenuHolding(kPalmExportBook)->isEnabled());
    EXPECT_TRUE(submenuHolding(kNewRecipe)->isEnabled());
    // Only kPalmExportInventory is enabled. The submenu found through kPalmExportBook becomes
    // enabled, which shows that both commands sit in the same submenu.
    m_actions.Update([](int id) { return CommandState{id == kPalmExportInventory, false, false, {}}; });
    EXPECT_TRUE(submenuHolding(kPalmExportBook)->isEnabled()) << "one entry is enough";
}

} // namespace
