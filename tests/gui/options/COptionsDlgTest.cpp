// Tests of the Options dialog's frame: loading the pages, refusing input page by page, OK and Cancel, the remembered
// page.
#include "gui/options/COptionsDlg.h"

#include "gui/dialogs/CGenericPP.h"
#include "support/MemoryProfile.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The profile section where the dialog keeps, under the key OptionsPage, the page it was closed
// on.
constexpr std::string_view kDialogs = "SettingsV4\\Dialogs";

// A page that records what the dialog asks of it and refuses when told to.
struct ProbePage {
    int loads = 0;
    int validations = 0;
    int applies = 0;
    bool refuse = false;
    CGenericPP* widget = new CGenericPP(2000);

    // The callbacks capture this, so the probe must live as long as the dialog that calls them.
    OptionsPage Entry(const QString& caption) {
        return {caption, widget, [this] { ++loads; },
                [this] {
                    ++validations;
                    return !refuse;
                },
                [this] { ++applies; }};
    }
};

class COptionsDlgTest : public ::testing::Test {
protected:
    COptionsDlgTest() : m_dialog(m_profile) {
        for (std::size_t i = 0; i < m_pages.size(); ++i) {
            m_dialog.AddPage(m_pages[i].Entry(QString("Page %1").arg(i)));
        }
    }

    QListWidget* List() { return m_dialog.findChild<QListWidget*>("pageList"); }
    // QTest clicks the button with the mouse, so its clicked signal runs as it would for a user.
    void Press(const char* button) { QTest::mouseClick(m_dialog.findChild<QPushButton*>(button), Qt::LeftButton); }

    MemoryProfile m_profile;
    // Declared before m_dialog, so the probes are built first and destroyed last, keeping the
    // captured pointers valid for the dialog's whole life.
    std::array<ProbePage, 3> m_pages;
    COptionsDlg m_dialog;
};

} // namespace

// Open(1) shows page 1, picking a list row switches the stacked page, and FindPage gives -1 for a
// caption that was never added.
TEST_F(COptionsDlgTest, ListsThePagesAndShowsTheChosenOne) {
    m_dialog.Open(1);
    ASSERT_EQ(List()->count(), 3);
    EXPECT_EQ(List()->item(2)->text(), "Page 2");
    EXPECT_EQ(m_dialog.ActivePageIndex(), 1);
    EXPECT_EQ(m_dialog.findChild<QStackedWidget*>("pageArea")->currentWidget(), m_pages[1].widget);
    List()->setCurrentRow(2);
    EXPECT_EQ(m_dialog.ActivePageIndex(), 2);
    EXPECT_EQ(m_dialog.FindPage("Page 2"), 2);
    EXPECT_EQ(m_dialog.FindPage("Nutrients"), -1);
    for (const ProbePage& page : m_pages) {
        EXPECT_EQ(page.loads, 1) << "every page is loaded once, shown or not";
    }
}

// OK validates every page before applying any; a refusal keeps the dialog open on the refusing
// page and applies nothing.
TEST_F(COptionsDlgTest, OkAppliesNothingUntilEveryPageAcceptsItsInput) {
    m_dialog.Open(0);
    m_dialog.show();
    m_pages[2].refuse = true;
    Press("ok");
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.ActivePageIndex(), 2) << "the page that refused is shown";
    for (const ProbePage& page : m_pages) {
        EXPECT_EQ(page.applies, 0);
    }
    m_pages[2].refuse = false;
    Press("ok");
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    for (const ProbePage& page : m_pages) {
        EXPECT_EQ(page.applies, 1);
    }
}

// Cancel neither validates nor applies.
TEST_F(COptionsDlgTest, CancelAppliesNothing) {
    m_dialog.Open(0);
    m_dialog.show();
    Press("cancel");
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    for (const ProbePage& page : m_pages) {
        EXPECT_EQ(page.applies, 0);
        EXPECT_EQ(page.validations, 0);
    }
}

// Leaving a page validates it, and a refusal puts the list back on that page.
TEST_F(COptionsDlgTest, APageThatRefusesItsInputKeepsTheUserOnIt) {
    m_dialog.Open(0);
    m_dialog.show();
    m_pages[0].refuse = true;
    List()->setCurrentRow(1);
    EXPECT_EQ(m_dialog.ActivePageIndex(), 0);
    EXPECT_EQ(List()->currentRow(), 0);
    m_pages[0].refuse = false;
    List()->setCurrentRow(1);
    EXPECT_EQ(m_dialog.ActivePageIndex(), 1);
}

TEST_F(COptionsDlgTest, OpensOnThePageShownLastUnlessAPageIsGiven) {
    // A stored page is used when none is asked for, and an asked page wins over it; a stored index
    // outside 0 to 2, such as 7 or -3, falls back to page 0.
    const struct {
        int stored;
        int asked;
        int shown;
    } cases[] = {{2, -1, 2}, {2, 1, 1}, {7, -1, 0}, {-3, -1, 0}};
    for (const auto& c : cases) {
        MemoryProfile profile;
        profile.WriteInt(kDialogs, "OptionsPage", c.stored);
        COptionsDlg dialog(profile);
        std::array<ProbePage, 3> pages;
        for (ProbePage& page : pages) {
            dialog.AddPage(page.Entry("Page"));
        }
        dialog.Open(c.asked);
        EXPECT_EQ(dialog.ActivePageIndex(), c.shown) << c.stored << " " << c.asked;
    }
}

// The page is stored on closing even when the dialog is cancelled.
TEST_F(COptionsDlgTest, RemembersThePageItClosedOn) {
    m_dialog.Open(0);
    m_dialog.show();
    List()->setCurrentRow(2);
    Press("cancel");
    EXPECT_EQ(m_profile.GetInt(kDialogs, "OptionsPage", -1), 2);
}
