// Tests of the general chooser and of the data-exists question.
#include "gui/dialogs/CResolveDlg.h"

#include "gui/dialogs/CDataExistsDlg.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CResolveDlgTest, CheckListFormReturnsTheTicks) {
    // SetCheckList gets two flags for three items; the expected states show the item past the
    // list's end comes out ticked.
    CResolveDlg dialog("Check the books to save...", {"One", "Two", "Three"}, 0);
    dialog.SetCheckList({true, false});
    EXPECT_EQ(dialog.CheckStates(), (std::vector<bool>{true, false, true}));
    dialog.List()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.CheckStates(), (std::vector<bool>{false, false, true}));
    // The selection follows the start index 0, not the ticks, so unticking the first item leaves
    // it selected.
    EXPECT_EQ(dialog.SelectedText(), "One");
    // isVisibleTo is used because the dialog is never shown; the apply-to-all box is hidden in the
    // check-list form.
    EXPECT_FALSE(dialog.ApplyToAllBox()->isVisibleTo(&dialog));
}

TEST(CResolveDlgTest, DoubleClickAcceptsTheTitleAndAnEmptyCaptionKeepsSelectRecipe) {
    // An empty caption leaves the default window title, and index 1 preselects the second row.
    CResolveDlg dialog({}, {"First", "Second"}, 1);
    EXPECT_EQ(dialog.windowTitle(), "Select Recipe");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = dialog.List();
    const QRect row = list->visualItemRect(list->item(1));
    // An item view takes a double click only after the press that starts it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedIndex(), 1);
    EXPECT_EQ(dialog.SelectedText(), "Second");
}

TEST(CDataExistsDlgTest, EachButtonClosesTheDialogWithItsOwnId) {
    // For each of the three ids a fresh dialog is clicked, and its result must equal the id of the
    // button pressed.
    for (const int id : {CDataExistsDlg::kMerge, CDataExistsDlg::kOverwrite, CDataExistsDlg::kOpen}) {
        CDataExistsDlg dialog("/home/me/data/SavorbridgeMenu.sbm", "Menu Data");
        dialog.show();
        QTest::mouseClick(dialog.Button(id), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), id);
    }
}

} // namespace
