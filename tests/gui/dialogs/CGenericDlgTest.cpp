// Tests of the base of every dialog: remembered placement, resizing, quick help and the help expansion.
#include "gui/dialogs/CGenericDlg.h"

#include "core/layout/DialogPlacement.h"
#include "gui/dialogs/CHelpWnd.h"
#include "gui/dialogs/DialogHelpPane.h"
#include "gui/dialogs/DialogSupport.h"
#include "support/MemoryProfile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Template id of the sample dialog. It forms the profile key "Dlg700" and the help context
// 131072+700 checked below.
constexpr int kTemplate = 700;

// A dialog as the program's own dialogs build themselves: controls at their
// design places, registered with the way they follow a resize.
class SampleDlg : public CGenericDlg {
public:
    explicit SampleDlg(Profile& profile) : CGenericDlg(kTemplate, profile) {
        resize(300, 200);
        m_edit = new QLineEdit(this);
        m_edit->setObjectName("edit");
        m_edit->setGeometry(10, 10, 200, 150);
        DialogSupport::SetControlId(m_edit, 2241);
        // The edit grows with the dialog both ways. The buttons below only shift right.
        RegisterControl(m_edit, LayoutList::GrowWidth | LayoutList::GrowHeight);

        m_cancel = new QPushButton("Cancel", this);
        m_cancel->setObjectName("cancel");
        m_cancel->setGeometry(220, 10, 70, 24);
        DialogSupport::SetControlId(m_cancel, 2);
        RegisterControl(m_cancel, LayoutList::MoveRight);
        // The tooltip text comes from id 2. The same id also gives the F1 quick help text below.
        SetToolTip(m_cancel, 2);

        m_help = new QPushButton(this);
        m_help->setGeometry(220, 40, 70, 24);
        RegisterControl(m_help, LayoutList::MoveRight);
        // The help button gets no caption here. SetHelpButton supplies "Help >>" or disables it.
        SetHelpButton(m_help);
    }

    QLineEdit* m_edit;
    QPushButton* m_cancel;
    QPushButton* m_help;
};

class TopicPane : public QLabel, public DialogHelpPane {
public:
    explicit TopicPane(QWidget* parent) : QLabel(parent) {}
    // Shows the requested context id as text, so the tests can read which topic was asked for.
    void ShowTopic(int contextId) override { setText(QString::number(contextId)); }
};

// Returns the first visible help note among the top-level windows, or null when none is open.
CHelpWnd* OpenNote() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* note = qobject_cast<CHelpWnd*>(widget); note != nullptr && note->isVisible()) {
            return note;
        }
    }
    return nullptr;
}

// Returns an empty string when the dialog never becomes active or no note opens, so a failure
// shows up as a text mismatch. The note is closed and events are run so that the next call cannot
// find the old note.
QString QuickHelpAfterF1(QWidget* dialog, QWidget* control) {
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog)) {
        return {};
    }
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    CHelpWnd* note = OpenNote();
    if (note == nullptr) {
        return {};
    }
    QString text = note->Text();
    note->close();
    QTest::qWait(1);
    return text;
}

} // namespace

class CGenericDlgTest : public ::testing::Test {
protected:
    // Clears any help-pane maker, so later tests start with no pane available.
    void TearDown() override { DialogHelpPane::SetMaker(nullptr); }
    MemoryProfile m_profile;
};

TEST_F(CGenericDlgTest, FirstOpeningStoresTheRectangleAndAMovedDialogReopensThere) {
    {
        SampleDlg first(m_profile);
        first.show();
        // On first opening nothing is restored, yet the rectangle is already stored in the
        // profile.
        EXPECT_FALSE(first.RectangleRestored());
        EXPECT_TRUE(m_profile.Has("SettingsV4\\Dialogs", "Dlg700"));
        first.setGeometry(120, 80, 340, 260);
    }
    // Stored as left top right bottom: 120+340 = 460 and 80+260 = 340.
    EXPECT_EQ(m_profile.GetString("SettingsV4\\Dialogs", "Dlg700", ""), "120 80 460 340");
    SampleDlg second(m_profile);
    second.show();
    EXPECT_TRUE(second.RectangleRestored());
    EXPECT_EQ(second.geometry(), QRect(120, 80, 340, 260));
}

TEST_F(CGenericDlgTest, FirstOpeningIsCentredOverTheOwnerNotAtTheScreensCorner) {
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    SampleDlg dialog(m_profile);
    dialog.setParent(&owner, dialog.windowFlags());
    dialog.show();
    EXPECT_FALSE(dialog.RectangleRestored());
    // Centred on the owner's frame to within 2 pixels, which allows for rounding.
    EXPECT_LE((dialog.geometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(CGenericDlgTest, ControlsFollowAResizeByTheirFlags) {
    SampleDlg dialog(m_profile);
    dialog.show();
    // 40 wider and 30 taller than the design size of 300 by 200. The edit grows from 200×150 to
    // 240×180, and Cancel moves from 220 to 260.
    dialog.resize(340, 230);
    EXPECT_EQ(dialog.m_edit->geometry(), QRect(10, 10, 240, 180));
    EXPECT_EQ(dialog.m_cancel->geometry(), QRect(260, 10, 70, 24));
    EXPECT_EQ(dialog.m_cancel->toolTip(), "Click to cancel the changes and close the dialog.");
}

TEST_F(CGenericDlgTest, F1ShowsTheControlsOwnQuickHelpOrTheGeneralNote) {
    SampleDlg dialog(m_profile);
    dialog.show();
    EXPECT_EQ(QuickHelpAfterF1(&dialog, dialog.m_cancel), "Click to cancel the changes and close the dialog.");
    // The edit's id 2241 has no quick help text, so the general note appears.
    EXPECT_EQ(QuickHelpAfterF1(&dialog, dialog.m_edit),
              "No quick help is available for this item. Click the Help button for more information.");
}

TEST_F(CGenericDlgTest, HelpButtonIsDisabledWhileThereIsNoHelpPane) {
    SampleDlg dialog(m_profile);
    EXPECT_EQ(dialog.m_help->text(), "Help >>");
    // No maker is set here, so the button stays disabled and explains why in its tooltip.
    EXPECT_FALSE(dialog.m_help->isEnabled());
    EXPECT_EQ(dialog.m_help->toolTip(), "The help pane is not available in this version.");
}

TEST_F(CGenericDlgTest, ARectangleOffEveryScreenKeepsItsSizeButOpensOnTheScreen) {
    // A stored rectangle far off every screen. Right minus left gives 340 and bottom minus top
    // gives 260, and that size is kept while the position is moved onto the screen.
    m_profile.WriteString("SettingsV4\\Dialogs", "Dlg700", "-5000 -4000 -4660 -3740");
    SampleDlg dialog(m_profile);
    dialog.show();
    EXPECT_TRUE(dialog.RectangleRestored());
    EXPECT_EQ(dialog.size(), QSize(340, 260));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().intersects(dialog.geometry()));
}

TEST_F(CGenericDlgTest, ADialogLaidOutByAQtLayoutLeavesTheHelpPaneItsRoom) {
    DialogHelpPane::SetMaker([](QWidget* parent) { return new TopicPane(parent); });
    CGenericDlg dialog(kTemplate + 1, m_profile);
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* help = new QPushButton(&dialog);
    layout->addWidget(edit);
    layout->addWidget(help);
    dialog.SetHelpButton(help);
    dialog.resize(400, 200);
    dialog.show();

    QTest::mouseClick(help, Qt::LeftButton);
    auto* pane = dialog.findChild<TopicPane*>("helpPane");
    ASSERT_NE(pane, nullptr);
    layout->activate();
    // With a Qt layout, the controls must end at or before the pane's left edge once the layout
    // reruns.
    EXPECT_LE(edit->geometry().right(), pane->geometry().left()) << "no control under the pane";
    EXPECT_LE(help->geometry().right(), pane->geometry().left());

    QTest::mouseClick(help, Qt::LeftButton);
    layout->activate();
    // Closing the pane gives its room back, so the edit spreads past 300 of the 400 pixels.
    EXPECT_GT(edit->geometry().right(), 300) << "the room goes back with the pane";
}

TEST_F(CGenericDlgTest, PressingHelpTwiceShowsTheTopicAndRestoresTheFirstWidth) {
    DialogHelpPane::SetMaker([](QWidget* parent) { return new TopicPane(parent); });
    SampleDlg dialog(m_profile);
    dialog.show();
    const int firstWidth = dialog.width();

    QTest::mouseClick(dialog.m_help, Qt::LeftButton);
    auto* pane = dialog.findChild<TopicPane*>("helpPane");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(dialog.HelpShown());
    // Showing the pane adds 250 pixels to the right, and the controls stay where they were.
    EXPECT_EQ(dialog.width(), firstWidth + 250);
    EXPECT_EQ(dialog.m_help->text(), "Help <<");
    // The topic asked for is 131072 plus the dialog's template id.
    EXPECT_EQ(pane->text(), QString::number(131072 + kTemplate));
    EXPECT_EQ(pane->geometry().left(), firstWidth);
    EXPECT_EQ(dialog.m_cancel->geometry().left(), 220) << "the controls stay laid out in the left part";
    // Moving the dialog stores its rectangle again. The stored width leaves out the pane.
    dialog.move(dialog.pos() + QPoint(10, 10));
    const auto stored = DialogPlacement::Read(m_profile, kTemplate);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->right - stored->left, firstWidth) << "the dialog is remembered without the help pane";

    QTest::mouseClick(dialog.m_help, Qt::LeftButton);
    EXPECT_FALSE(dialog.HelpShown());
    EXPECT_FALSE(pane->isVisible());
    // The second click hides the pane and restores the exact width from before.
    EXPECT_EQ(dialog.width(), firstWidth);
    EXPECT_EQ(dialog.m_help->text(), "Help >>");
}

TEST_F(CGenericDlgTest, WithoutExpansionTheHelpButtonAsksForTheDialogsTopic) {
    // With expansion off, the button keeps its own caption and emits helpRequested with the
    // dialog's context id instead of opening a pane.
    class PlainDlg : public CGenericDlg {
    public:
        explicit PlainDlg(Profile& profile) : CGenericDlg(kTemplate, profile) {
            SetHelpExpansion(false);
            m_help = new QPushButton("Help", this);
            SetHelpButton(m_help);
        }
        QPushButton* m_help;
    };
    PlainDlg dialog(m_profile);
    QSignalSpy asked(&dialog, &CGenericDlg::helpRequested);
    QTest::mouseClick(dialog.m_help, Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), 131072 + kTemplate);
    EXPECT_EQ(dialog.m_help->text(), "Help");
}
