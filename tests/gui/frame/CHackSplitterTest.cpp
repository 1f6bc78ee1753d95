// Tests of the white join between the selected status tab and the pane above it.
#include "gui/frame/CHackSplitter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A splitter over a three-tab strip, as the main window stacks them.
class CHackSplitterTest : public ::testing::Test {
protected:
    // Builds the stack the main window uses: the splitter directly above a centred tab strip, with
    // zero margins and spacing so the splitter's bottom edge meets the strip's top with no gap.
    // Showing the window and processing events before any test runs gives the strip its real tab
    // rectangles.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_splitter = new CHackSplitter(Qt::Horizontal);
        m_splitter->addWidget(new QLabel("left"));
        m_splitter->addWidget(new QLabel("right"));
        m_tabs = new QTabBar;
        for (const char* caption : {"Display", "Inventory", "Web"}) {
            m_tabs->addTab(caption);
        }
        layout->addWidget(m_splitter);
        layout->addWidget(m_tabs, 0, Qt::AlignHCenter);
        m_splitter->SetTabStrip(m_tabs);
        m_window.resize(600, 300);
        m_window.show();
        QApplication::processEvents();
    }

    // The strip and the splitter are siblings, so a tab's rectangle is mapped through global
    // coordinates into the splitter's own coordinates. The size is kept, so only the top-left
    // corner moves.
    QRect TabInSplitter(int index) const {
        const QRect tab = m_tabs->tabRect(index);
        return {m_splitter->mapFromGlobal(m_tabs->mapToGlobal(tab.topLeft())), tab.size()};
    }

    // The window owns the layout, and through it the splitter and the strip. The two raw pointers
    // below are never deleted on their own.
    QWidget m_window;
    CHackSplitter* m_splitter = nullptr;
    QTabBar* m_tabs = nullptr;
};

TEST_F(CHackSplitterTest, JoinReachesPastTheSelectedTabExceptAtTheEndsOfTheStrip) {
    // The first tab has no neighbour on its left and the last has none on its right, so the join
    // overhangs only on sides where a neighbouring tab exists.
    const int overhang = CHackSplitter::kJoinOverhang;
    const struct {
        int tab;
        int leftReach;
        int rightReach;
    } cases[] = {{0, 0, overhang}, {1, overhang, overhang}, {2, overhang, 0}};
    for (const auto& c : cases) {
        // No events are processed between selecting a tab and asking for the span, so the span
        // must follow the current index directly rather than waiting for a repaint.
        m_tabs->setCurrentIndex(c.tab);
        const QRect tab = TabInSplitter(c.tab);
        const QRect span = m_splitter->JoinedSpan();
        EXPECT_EQ(span.left(), tab.left() - c.leftReach) << c.tab;
        EXPECT_EQ(span.right(), tab.right() + c.rightReach) << c.tab;
        // The span is two rows high and ends on the splitter's last row, so it covers rows
        // height-2 and height-1.
        EXPECT_EQ(span.bottom(), m_splitter->height() - 1) << c.tab;
        EXPECT_EQ(span.height(), 2) << c.tab;
    }
}

TEST_F(CHackSplitterTest, PaintsTheJoinWhiteOnlyOverTheSelectedTab) {
    // Events are processed before grabbing so the repaint for the new selection has happened.
    m_tabs->setCurrentIndex(1);
    QApplication::processEvents();
    const QImage image = m_splitter->grab().toImage();
    const int bottom = m_splitter->height() - 1;
    const QRect selected = TabInSplitter(1);
    const QRect other = TabInSplitter(0);
    EXPECT_EQ(image.pixelColor(selected.center().x(), bottom), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(selected.center().x(), bottom - 1), QColor(Qt::white));
    // The unselected first tab is probed at its centre. The span for tab 1 overhangs into tab 0,
    // so this check needs tab 0's centre to lie further left than the overhang reaches.
    EXPECT_NE(image.pixelColor(other.center().x(), bottom), QColor(Qt::white));
}

TEST_F(CHackSplitterTest, NoStripNoJoin) {
    // With no strip set, there is no tab to join, and the span is empty.
    CHackSplitter alone(Qt::Horizontal);
    EXPECT_TRUE(alone.JoinedSpan().isEmpty());
}

} // namespace
