// Tests of the base of every property sheet: sizing to its pages, OK on every page, and page help.
#include "gui/dialogs/CGenericPS.h"

#include "gui/dialogs/CGenericPP.h"
#include "gui/dialogs/CHelpWnd.h"
#include "gui/dialogs/DialogHelpPane.h"
#include "gui/dialogs/DialogSupport.h"
#include "support/MemoryProfile.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListPage : public CGenericPP {
public:
    // A page whose list fills it and grows with it. OnApply counts its calls and returns the
    // answer given at construction.
    ListPage(int templateId, bool acceptsApply) : CGenericPP(templateId), m_acceptsApply(acceptsApply) {
        resize(300, 200);
        m_list = new QListWidget(this);
        m_list->setGeometry(5, 5, 290, 190);
        RegisterControl(m_list, LayoutList::GrowWidth | LayoutList::GrowHeight);
    }
    bool OnApply() override {
        ++m_applied;
        return m_acceptsApply;
    }

    QListWidget* m_list;
    bool m_acceptsApply;
    int m_applied = 0;
};

class TopicPane : public QLabel, public DialogHelpPane {
public:
    explicit TopicPane(QWidget* parent) : QLabel(parent) {}
    // Shows the requested context id as text, so the test can read which page's topic was asked
    // for.
    void ShowTopic(int contextId) override { setText(QString::number(contextId)); }
};

} // namespace

class CGenericPSTest : public ::testing::Test {
protected:
    // Clears the help-pane maker so later tests start without a pane.
    void TearDown() override { DialogHelpPane::SetMaker(nullptr); }
    MemoryProfile m_profile;
};

TEST_F(CGenericPSTest, GrowsToTheLargestPageAndThePagesFollowAResize) {
    CGenericPS sheet(800, "Recipe Properties", m_profile);
    auto* page = new ListPage(801, true);
    sheet.AddPage(page, "Ingredients");
    sheet.AddPage(new ListPage(802, true), "Instructions");
    sheet.show();
    // The sheet is sized so that each page gets at least its designed 300 by 200.
    EXPECT_GE(page->width(), 300);
    EXPECT_GE(page->height(), 200);

    const QSize before = page->m_list->size();
    sheet.resize(sheet.width() + 60, sheet.height() + 40);
    // The list grows by exactly what the sheet grows, so the pages follow every resize.
    EXPECT_EQ(page->m_list->size(), before + QSize(60, 40));
    // The help button stays 8 pixels in from the sheet's right edge.
    EXPECT_EQ(sheet.findChild<QPushButton*>("help")->geometry().right(), sheet.width() - 8);
}

TEST_F(CGenericPSTest, ManyLargePagesGrowTheSheetOnceForTheLargest) {
    const auto largePage = [](int templateId, QSize size) {
        auto* page = new ListPage(templateId, true);
        page->resize(size);
        return page;
    };
    CGenericPS one(800, "Recipe Properties", m_profile);
    one.AddPage(largePage(801, {500, 400}), "Title");
    CGenericPS seven(800, "Recipe Properties", m_profile);
    for (int id = 801; id <= 807; ++id) {
        seven.AddPage(largePage(id, {id == 804 ? 520 : 500, 400}), "Page");
    }
    // Seven pages grow the sheet only once, to the widest page: 520-500 = 20 more than a single
    // 500-wide page. Page sizes are not added up.
    EXPECT_EQ(seven.size(), one.size() + QSize(20, 0));
    seven.show();
    const QWidget* tabs = seven.findChild<QWidget*>("tabs");
    // Seven tabs do not widen the tab row to 600 pixels or more.
    EXPECT_LT(tabs->width(), 600);
}

TEST_F(CGenericPSTest, OkAppliesEveryPageAndStaysOnThePageThatRefuses) {
    CGenericPS sheet(800, "Recipe Properties", m_profile);
    auto* first = new ListPage(801, true);
    auto* second = new ListPage(802, false);
    sheet.AddPage(first, "Ingredients");
    sheet.AddPage(second, "Instructions");
    sheet.show();
    // OK calls OnApply on both pages, even though the second one refuses.
    QTest::mouseClick(sheet.findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(first->m_applied, 1);
    EXPECT_EQ(second->m_applied, 1);
    // The refusal brings the refusing page to the top, keeps the sheet open, and leaves the result
    // at 0.
    EXPECT_EQ(sheet.ActivePageIndex(), 1);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), 0);
}

TEST_F(CGenericPSTest, HelpShowsTheTopicOfThePageOnTop) {
    DialogHelpPane::SetMaker([](QWidget* parent) { return new TopicPane(parent); });
    CGenericPS sheet(800, "Recipe Properties", m_profile);
    sheet.AddPage(new ListPage(801, true), "Ingredients");
    sheet.AddPage(new ListPage(802, true), "Instructions");
    // The page on top when help is clicked decides the topic: 131072+802.
    sheet.SetActivePage(1);
    sheet.show();
    QTest::mouseClick(sheet.findChild<QPushButton*>("help"), Qt::LeftButton);
    auto* pane = sheet.findChild<TopicPane*>("helpPane");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), QString::number(131072 + 802));
}

TEST_F(CGenericPSTest, F1OnAControlOfAPageShowsItsQuickHelp) {
    CGenericPS sheet(800, "Recipe Properties", m_profile);
    auto* page = new ListPage(801, true);
    // Giving the list id 2 makes its F1 text the same one that id 2 gives in dialogs. The text
    // follows the id, not what the control does.
    DialogSupport::SetControlId(page->m_list, 2);
    sheet.AddPage(page, "Ingredients");
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    page->m_list->setFocus();
    QTest::keyClick(page->m_list, Qt::Key_F1);
    CHelpWnd* note = nullptr;
    // Scans every top-level window and keeps the last visible help note it finds.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<CHelpWnd*>(widget); candidate != nullptr && candidate->isVisible()) {
            note = candidate;
        }
    }
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Text(), "Click to cancel the changes and close the dialog.");
    note->close();
}

TEST_F(CGenericPSTest, ASheetLargerThanTheScreenShrinksOntoItWithItsButtonsInSight) {
    CGenericPS sheet(800, "Recipe Properties", m_profile);
    auto* page = new ListPage(801, true);
    // A page larger than any screen, to force the sheet to shrink.
    page->resize(3000, 2500);
    sheet.AddPage(page, "Pictures");
    sheet.show();
    const QRect screen = sheet.screen()->availableGeometry();
    EXPECT_LE(sheet.width(), screen.width());
    EXPECT_LE(sheet.height(), screen.height());
    // The sheet lies wholly within the available area, and the OK button's bottom edge still falls
    // inside it.
    EXPECT_TRUE(screen.contains(sheet.geometry())) << "the whole sheet is on the screen";
    const QPushButton* ok = sheet.findChild<QPushButton*>("ok");
    EXPECT_LE(ok->geometry().bottom(), sheet.height()) << "OK stays inside the shrunken sheet";
}
