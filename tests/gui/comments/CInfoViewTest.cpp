// Window tests of the comment window: following the item on display, the calculator and its toggle.
#include "gui/comments/CInfoView.h"

#include "core/commands/CommandIds.h"
#include "gui/navigation/CLeftView.h"
#include "gui/support/RichTextFrame.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace CommandId;

// Upper bound in milliseconds for QTest::qWaitFor.
constexpr int kWait = 5000;

class CInfoViewTest : public RichTextFrame {
protected:
    // The base setup may fail fatally, for example when no book could be loaded, so the fixture
    // stops there. The comments use \r\n, and the window is expected to show them with \n.
    void SetUp() override {
        RichTextFrame::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_FALSE(FullRecipes().empty());
        m_recipe = FullRecipes().front();
        m_recipe->SetComments("Serve warm.\r\nKeeps two days.");
    }

    CInfoView& Info() { return m_frame->CommentView(); }
    QString CommentText() { return Info().findChild<QTextEdit*>("comments")->toPlainText(); }
    template <class T>
    T& Control(const char* name) {
        T* control = Info().findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    // The splitter holds the navigation pane above the comment view.
    QSplitter& LeftColumn() { return *m_frame->findChild<QSplitter*>("leftSplitter"); }

    CRecipe* m_recipe = nullptr;
};

// A book has no comments, so displaying one empties the text. Going back shows the recipe's
// comments again, and displaying nothing empties it.
TEST_F(CInfoViewTest, SitsBelowTheNavigationPaneAndShowsTheCommentsOfTheItemOnDisplay) {
    EXPECT_EQ(LeftColumn().widget(0), &m_frame->NavigationPane());
    EXPECT_EQ(LeftColumn().widget(1), &Info());
    m_doc.Display(m_recipe);
    EXPECT_EQ(CommentText(), "Serve warm.\nKeeps two days.");
    m_doc.Display(m_book);
    EXPECT_EQ(CommentText(), "");
    m_doc.OnBack();
    EXPECT_EQ(CommentText(), "Serve warm.\nKeeps two days.");
    m_doc.Display(nullptr);
    EXPECT_EQ(CommentText(), "");
}

// The first switch to the calculator stores 0 in m_viewComments and emits helpRequested once with
// 132072. Switching a second time goes back to the comments, stores 1, and asks for no help. The
// help count then reaches two only when the calculator is shown once more.
TEST_F(CInfoViewTest, UnitConversionsTwiceReturnsToTheCommentsAskingForHelpOnlyOnce) {
    QSignalSpy help(&Info(), &CInfoView::helpRequested);
    m_frame->UpdateCommandStates();
    EXPECT_TRUE(m_frame->Action(kComments)->isChecked());
    EXPECT_FALSE(m_frame->Action(kUnitConversions)->isChecked());

    EXPECT_TRUE(m_frame->Route(kUnitConversions));
    EXPECT_TRUE(Info().CalculatorShown());
    EXPECT_TRUE(Control<QGroupBox>("unitConversions").isVisible());
    EXPECT_FALSE(Control<QTextEdit>("comments").isVisible());
    EXPECT_EQ(m_settings.m_viewComments, 0);
    EXPECT_TRUE(m_frame->Action(kUnitConversions)->isChecked());
    EXPECT_FALSE(m_frame->Action(kComments)->isChecked());
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 132072);

    EXPECT_TRUE(m_frame->Route(kUnitConversions));
    EXPECT_FALSE(Info().CalculatorShown());
    EXPECT_EQ(m_settings.m_viewComments, 1);
    EXPECT_TRUE(m_frame->Action(kComments)->isChecked());
    EXPECT_EQ(help.count(), 1);

    // Comments while the comments show change nothing; from the calculator they come back without help.
    EXPECT_TRUE(m_frame->Route(kComments));
    EXPECT_FALSE(Info().CalculatorShown());
    m_frame->Route(kUnitConversions);
    EXPECT_TRUE(m_frame->Route(kComments));
    EXPECT_FALSE(Info().CalculatorShown());
    EXPECT_EQ(help.count(), 2);
    EXPECT_TRUE(m_frame->Action(kComments)->isEnabled());
    EXPECT_TRUE(m_frame->Action(kUnitConversions)->isEnabled());
}

// Line breaks become spaces on the single-line status bar.
TEST_F(CInfoViewTest, WhileTheCalculatorShowsTheCommentsGoToTheStatusBar) {
    m_frame->Route(kUnitConversions);
    m_doc.Display(m_recipe);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), "Serve warm. Keeps two days.");
    m_frame->Route(kComments);
    EXPECT_EQ(CommentText(), "Serve warm.\nKeeps two days.");
}

// The conversions are traced as follows. 212 °F is 100 °C. After switching to Weight, 212 oz
// divided by 16 gives 13.25 lb. A value that is not a number empties the result.
TEST_F(CInfoViewTest, TheCalculatorConvertsAsTheValueAndUnitsChange) {
    m_frame->Route(kUnitConversions);
    auto& family = Control<QComboBox>("measurementType");
    ASSERT_EQ(family.count(), 5);
    EXPECT_EQ(family.currentText(), "Volume");
    family.setCurrentIndex(family.findText("Temperature"));
    auto& from = Control<QComboBox>("unitFrom");
    auto& to = Control<QComboBox>("unitTo");
    EXPECT_EQ(from.count(), 2);
    from.setCurrentIndex(from.findText("Fahrenheit"));
    to.setCurrentIndex(to.findText("Celsius"));
    QTest::keyClicks(&Control<QLineEdit>("valueFrom"), "212");
    EXPECT_EQ(Control<QLineEdit>("valueTo").text(), "100");
    EXPECT_EQ(Control<QLabel>("unitNameFrom").text(), "°F");
    EXPECT_EQ(Control<QLabel>("unitNameTo").text(), "°C");

    family.setCurrentIndex(family.findText("Weight"));
    EXPECT_EQ(Control<QLineEdit>("valueTo").text(), "13.25") << "212 oz in lb";
    to.setCurrentIndex(to.findText("Gram"));
    EXPECT_EQ(Control<QLineEdit>("valueTo").text(), "6010.1006");
    Control<QLineEdit>("valueFrom").setText("lots");
    EXPECT_EQ(Control<QLineEdit>("valueTo").text(), "");
}

// The comment view is squeezed to 40 pixels. Showing the calculator grows it to CalculatorHeight,
// and the navigation pane still keeps more than 175 pixels.
TEST_F(CInfoViewTest, TheCalculatorTakesTheHeightItNeedsFromTheNavigationPane) {
    const int total = LeftColumn().sizes().value(0) + LeftColumn().sizes().value(1);
    LeftColumn().setSizes({total - 40, 40});
    ASSERT_LT(Info().height(), Info().CalculatorHeight());
    m_frame->Route(kUnitConversions);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Info().height() >= Info().CalculatorHeight(); }, kWait));
    EXPECT_GT(m_frame->NavigationPane().height(), 175);
}

// At 380 pixels the column cannot fit both panes, so the navigation pane keeps its height and the
// calculator does not get all it needs.
TEST_F(CInfoViewTest, TheNavigationPaneNeverGivesWayDownToItsLeastHeight) {
    m_frame->resize(1000, 380);
    QTest::qWait(50);
    const int total = LeftColumn().sizes().value(0) + LeftColumn().sizes().value(1);
    ASSERT_LT(total - Info().CalculatorHeight(), 176) << "the column must be too low for both";
    LeftColumn().setSizes({total - 40, 40});
    const QList<int> before = LeftColumn().sizes();
    m_frame->Route(kUnitConversions);
    QTest::qWait(50);
    EXPECT_GE(LeftColumn().sizes().value(0), before.value(0)) << "the navigation pane was not shortened";
}

// With m_viewComments stored as 0, the initial update opens on the calculator without emitting
// helpRequested.
TEST_F(CInfoViewTest, StartsOnTheCalculatorWhenItWasLeftThereWithoutAskingForHelp) {
    m_settings.m_viewComments = 0;
    QSignalSpy help(&Info(), &CInfoView::helpRequested);
    Info().OnInitialUpdate();
    EXPECT_TRUE(Info().CalculatorShown());
    EXPECT_EQ(help.count(), 0);
}

} // namespace
