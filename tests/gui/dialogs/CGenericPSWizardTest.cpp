// Tests of the property sheet as a wizard: pages leading where they say, the buttons they offer, Finish.
#include "gui/dialogs/CGenericPP.h"
#include "gui/dialogs/CGenericPS.h"
#include "support/MemoryProfile.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A page that answers Back, Next and Finish as it is told and counts how often
// it was shown.
class StepPage : public CGenericPP {
public:
    // Buttons is a mask of CGenericPS wizard flags; the page hands it to its sheet on each
    // activation, so changing m_buttons later takes effect only when the page is activated again.
    explicit StepPage(int templateId, unsigned buttons) : CGenericPP(templateId), m_buttons(buttons) {
        resize(300, 200);
    }
    // Counts every activation, so a test can tell how often the sheet switched to this page, and
    // sets the sheet's buttons from this page's mask each time.
    void OnSetActive() override {
        ++m_activations;
        Sheet()->SetWizardButtons(m_buttons);
    }
    // The sheet moves by these answers, as the Next/Back test traces: 0 steps one page on (or
    // back), -1 stays put, and a template id jumps to the page built from it.
    int OnWizardNext() override { return m_next; }
    int OnWizardBack() override { return m_back; }
    bool OnWizardFinish() override { return m_finishes; }

    unsigned m_buttons;
    int m_next = 0;
    int m_back = 0;
    // Defaults to agreeing, so Finish closes the sheet unless a test sets this to false.
    bool m_finishes = true;
    int m_activations = 0;
};

} // namespace

class CGenericPSWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_sheet.SetWizardMode();
        // The four pages hold templates 1048, 1047, 1050 and 1049 in that order, so index and
        // template id never line up: FindPage(1050) is 2, and a jump to 1049 lands on index 3.
        m_first = Add(1048, CGenericPS::WizardNext);
        m_second = Add(1047, CGenericPS::WizardBack | CGenericPS::WizardNext);
        m_third = Add(1050, CGenericPS::WizardBack | CGenericPS::WizardNext);
        m_last = Add(1049, CGenericPS::WizardBack | CGenericPS::WizardFinish);
        m_sheet.show();
    }
    StepPage* Add(int templateId, unsigned buttons) {
        auto* page = new StepPage(templateId, buttons);
        m_sheet.AddPage(page, "Page");
        return page;
    }
    // Looks the button up by object name; findChild returns nullptr when no child has that name.
    QPushButton* Button(const char* name) const { return m_sheet.findChild<QPushButton*>(name); }

    MemoryProfile m_profile;
    // m_profile is declared above m_sheet, so it is built before the sheet and destroyed after it,
    // because members are constructed in declaration order.
    CGenericPS m_sheet{1046, "Savorbridge Import Wizard", m_profile};
    StepPage* m_first = nullptr;
    StepPage* m_second = nullptr;
    StepPage* m_third = nullptr;
    StepPage* m_last = nullptr;
};

TEST_F(CGenericPSWizardTest, ShowsOnePageWithoutTabsAndTheFirstPageIsActivated) {
    EXPECT_FALSE(m_sheet.findChild<QTabWidget*>("tabs")->tabBar()->isVisible());
    EXPECT_FALSE(Button("ok")->isVisible());
    EXPECT_EQ(m_first->m_activations, 1);
    EXPECT_FALSE(Button("back")->isEnabled());
    EXPECT_TRUE(Button("next")->isVisible());
    EXPECT_FALSE(Button("finish")->isVisible());
}

TEST_F(CGenericPSWizardTest, NextAndBackFollowThePagesAnswers) {
    struct Case {
        const char* what;
        int answer;
        int expectedIndex;
    };
    // Each case starts on page 0. Answer 0 goes to index 1 and -1 stays on 0. 1049 is m_last's
    // template, so it gives index 3. 4711 matches no page, so the sheet stays on 0.
    const Case cases[] = {
        {"zero steps on", 0, 1},
        {"minus one stays", -1, 0},
        {"a template id jumps there", 1049, 3},
        {"an unknown template id stays", 4711, 0},
    };
    for (const Case& c : cases) {
        // Returning to the first page for every case means each answer is judged from index 0, not
        // from wherever the last case ended.
        m_sheet.SetActivePage(0);
        m_first->m_next = c.answer;
        QTest::mouseClick(Button("next"), Qt::LeftButton);
        EXPECT_EQ(m_sheet.ActivePageIndex(), c.expectedIndex) << c.what;
    }
    m_sheet.SetActivePage(3);
    m_last->m_back = 1047;
    QTest::mouseClick(Button("back"), Qt::LeftButton);
    EXPECT_EQ(m_sheet.ActivePageIndex(), 1);
    // m_second keeps its default m_back of 0, so Back from index 1 steps one page back to index 0.
    QTest::mouseClick(Button("back"), Qt::LeftButton);
    EXPECT_EQ(m_sheet.ActivePageIndex(), 0);
}

TEST_F(CGenericPSWizardTest, NextThatThePageDoesNotOfferDoesNothing) {
    m_first->m_buttons = 0;
    // Moving away and back activates page 0 again, so its OnSetActive passes the new empty mask
    // and Next is disabled.
    m_sheet.SetActivePage(1);
    m_sheet.SetActivePage(0);
    EXPECT_FALSE(Button("next")->isEnabled());
    // Called on the sheet directly, because a disabled button would ignore a click; this way the
    // sheet's own check is what keeps the page in place.
    m_sheet.PressNext();
    EXPECT_EQ(m_sheet.ActivePageIndex(), 0);
}

TEST_F(CGenericPSWizardTest, FinishShowsInNextsPlaceAndClosesOnlyWhenThePageAgrees) {
    m_sheet.SetFinishText("Import");
    m_sheet.SetActivePage(3);
    EXPECT_FALSE(Button("next")->isVisible());
    ASSERT_TRUE(Button("finish")->isVisible());
    EXPECT_EQ(Button("finish")->text(), "Import");
    // The equal geometry shows Finish is put exactly where Next was, not beside it.
    EXPECT_EQ(Button("finish")->geometry(), Button("next")->geometry());

    m_last->m_finishes = false;
    // The last page refuses to finish, so the sheet must stay shown; the second click, with the
    // page agreeing, closes it as Accepted.
    QTest::mouseClick(Button("finish"), Qt::LeftButton);
    EXPECT_TRUE(m_sheet.isVisible());
    m_last->m_finishes = true;
    QTest::mouseClick(Button("finish"), Qt::LeftButton);
    EXPECT_FALSE(m_sheet.isVisible());
    EXPECT_EQ(m_sheet.result(), QDialog::Accepted);
}

TEST_F(CGenericPSWizardTest, FindPageByTemplate) {
    EXPECT_EQ(m_sheet.FindPage(1050), 2);
    EXPECT_EQ(m_sheet.FindPage(1), -1);
    EXPECT_EQ(m_third->Sheet(), &m_sheet);
}
