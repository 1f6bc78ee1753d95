// Drawing the sort arrow beside a shortened caption, and reporting header clicks and resizes.
#include "gui/controls/CGridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionHeader>

#include <utility>

// The sections are made clickable so that sectionClicked fires at all, and Qt's own sort indicator
// stays off because paintSection draws the arrow itself.
CGridHeader::CGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // The header itself tells a click from the end of a resize or a drag.
    connect(this, &QHeaderView::sectionClicked, this, [this](int column) {
        // m_leftPressed is set on every press in mousePressEvent, so a click made with the right
        // or middle button is swallowed here and never reaches leftClicked.
        if (m_leftPressed) {
            emit leftClicked(column);
        }
    });
    connect(this, &QHeaderView::sectionResized, this, [this](int column) {
        // A width set by the program arrives while no button is held and is ignored. During a drag
        // only the most recent column is kept, and it is reported once, on release.
        if (m_mouseDown) {
            m_resizedColumn = column;
        }
    });
}

void CGridHeader::SetSortColumn(int column, bool ascending) {
    m_sortColumn = column;
    m_ascending = ascending;
    viewport()->update();
}

void CGridHeader::mousePressEvent(QMouseEvent* event) {
    m_leftPressed = event->button() == Qt::LeftButton;
    m_mouseDown = true;
    QHeaderView::mousePressEvent(event);
}

void CGridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on a divider fits the column to its contents.
    m_mouseDown = true;
    QHeaderView::mouseDoubleClickEvent(event);
}

void CGridHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first so that any last sectionResized it sends still sees m_mouseDown
    // set. std::exchange then resets the column, so a later plain click reports no resize.
    QHeaderView::mouseReleaseEvent(event);
    m_mouseDown = false;
    const int column = std::exchange(m_resizedColumn, -1);
    if (column >= 0) {
        emit resizeEnded(column, sectionSize(column));
    }
}

void CGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (logicalIndex != m_sortColumn) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    PaintSortSection(painter, rect, logicalIndex);
    PaintArrow(painter, rect);
}

// The sort column's caption keeps clear of the arrow: it is cut short with an
// ellipsis before it rather than drawn under it.
void CGridHeader::PaintSortSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // With its text cleared, the style draws only the frame and background; the caption is drawn
    // below, shortened to fit.
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->save();
    const int space = SpaceWidth();
    // The right inset of eight spaces leaves room for the arrow, which sits between five and three
    // spaces from the right edge. For example, with a space of 4 px and a section 100 px wide, the
    // caption gets 100 - 8 - 32 = 60 px.
    const QRect captionArea = rect.adjusted(2 * space, 0, -8 * space, 0);
    const QString caption = model()->headerData(logicalIndex, orientation()).toString();
    const QVariant alignment = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    const auto flags = alignment.isValid() ? alignment.value<Qt::Alignment>() : Qt::AlignLeft | Qt::AlignVCenter;
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(captionArea, static_cast<int>(flags | Qt::TextSingleLine),
                      fontMetrics().elidedText(caption, Qt::ElideRight, std::max(captionArea.width(), 0)));
    painter->restore();
}

int CGridHeader::SpaceWidth() const {
    // With a very small font the advance of a space could be 0 or 1 px. The 2 px minimum keeps the
    // arrow and the caption inset visible.
    return std::max(fontMetrics().horizontalAdvance(QLatin1Char(' ')), 2);
}

void CGridHeader::PaintArrow(QPainter* painter, const QRect& rect) const {
    const int space = SpaceWidth();
    // The arrow is two spaces wide and one space tall, centred vertically. For example, with a
    // space of 4 and rect.right() at 99, it spans x 79 to 87 with its point at x 83.
    const int left = rect.right() - 5 * space;
    const int right = rect.right() - 3 * space;
    const int top = rect.center().y() - space / 2 - 1;
    const int bottom = top + space;
    QPolygon arrow;
    if (m_ascending) {
        // For an ascending sort the single point is at the top, so the arrow points up; the else
        // branch points it down.
        arrow << QPoint((left + right) / 2, top) << QPoint(right, bottom) << QPoint(left, bottom);
    } else {
        arrow << QPoint(left, top) << QPoint(right, top) << QPoint((left + right) / 2, bottom);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(palette().color(QPalette::Dark));
    painter->setBrush(palette().color(QPalette::Mid));
    painter->drawPolygon(arrow);
    painter->restore();
}
