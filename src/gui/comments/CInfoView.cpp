// Switching the comment window between the comments and the calculator, and following the item on display.
#include "gui/comments/CInfoView.h"

#include "core/commands/CommandIds.h"
#include "core/display/ItemComments.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/comments/UnitConversionGroup.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Applied on all four sides, and counted twice in CalculatorHeight.
constexpr int kMargin = 2;

} // namespace

CInfoView::CInfoView(CSavorbridgeDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName("commentView");
    m_comments = new QTextEdit(this);
    m_comments->setObjectName("comments");
    m_comments->setReadOnly(true);
    m_comments->setAcceptRichText(false);
    // One line is enough to see that there are comments; the navigation pane
    // keeps the rest of a low window.
    m_comments->setMinimumHeight(m_comments->fontMetrics().lineSpacing() + 2 * m_comments->frameWidth());
    // Built over the document's unit tables and hidden until "View comments" or a command turns to
    // it.
    m_calculator = new UnitConversionGroup(doc.Units(), this);
    // The calculator asks the frame for its height itself; its least height
    // must not push the navigation pane below its own.
    m_calculator->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_calculator->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_comments);
    layout->addWidget(m_calculator);
    // Every Display of the document, the home page's null item included, refreshes the comments.
    connect(&m_doc, &CSavorbridgeDoc::displayRequested, this, &CInfoView::FollowDisplay);
}

void CInfoView::OnInitialUpdate() {
    // Any non-zero value means the comments page; only zero shows the calculator.
    if (m_doc.Settings().m_viewComments != 0) {
        ShowCommentsPage();
    } else {
        ShowCalculatorPage();
    }
}

void CInfoView::FollowDisplay(CObject* item) {
    ShowComments(QString::fromStdString(ItemComments::Of(item)));
}

void CInfoView::ShowComments(const QString& text) {
    m_comments->setPlainText(text);
    // The text is set even while hidden, so it is there when the comments come back. A status line
    // made from it also goes to the status bar.
    if (CalculatorShown()) {
        emit statusText(QString::fromStdString(ItemComments::StatusLine(text.toStdString())));
    }
}

bool CInfoView::CalculatorShown() const {
    return !m_calculator->isHidden();
}

int CInfoView::CalculatorHeight() const {
    return m_calculator->sizeHint().height() + 2 * kMargin;
}

void CInfoView::ShowCommentsPage() {
    m_calculator->hide();
    m_comments->show();
    // Each switch writes the choice back, so the preference follows the last page shown.
    m_doc.Settings().m_viewComments = 1;
}

void CInfoView::ShowCalculatorPage() {
    m_comments->hide();
    m_calculator->show();
    m_doc.Settings().m_viewComments = 0;
    AskForCalculatorHeight();
}

void CInfoView::AskForCalculatorHeight() {
    // Asks only when the calculator is visible and the window is shorter than it needs. Example: a
    // size hint of 180 gives 184 with margins; at a height of 150 it emits heightWanted(184), and
    // at 200 it stays quiet.
    if (CalculatorShown() && isVisible() && height() < CalculatorHeight()) {
        emit heightWanted(CalculatorHeight());
    }
}

void CInfoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Asked again after each resize, so a frame that shrinks the window below the calculator is
    // asked back.
    AskForCalculatorHeight();
}

bool CInfoView::OnCommand(int id) {
    // The Comments command only turns away from the calculator; when the comments already show, it
    // is claimed and does nothing.
    if (id == CommandId::kComments) {
        if (CalculatorShown()) {
            ShowCommentsPage();
        }
        return true;
    }
    // Other commands are left unclaimed for the other targets.
    if (id != CommandId::kUnitConversions) {
        return false;
    }
    // Unit Conversions toggles: using it while the calculator shows goes back to the comments.
    if (CalculatorShown()) {
        ShowCommentsPage();
        return true;
    }
    ShowCalculatorPage();
    emit helpRequested(kCalculatorHelpTopic);
    return true;
}

bool CInfoView::OnUpdateCommand(int id, CommandState& state) {
    if (id == CommandId::kComments) {
        // The two commands are checked as a pair, and both are always enabled.
        state.checked = !CalculatorShown();
    } else if (id == CommandId::kUnitConversions) {
        state.checked = CalculatorShown();
    } else {
        return false;
    }
    state.enabled = true;
    return true;
}
