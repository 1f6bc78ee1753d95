// Laying a page out on the printer's sheets and painting each with its footer.
#include "gui/display/PagePrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// Room for the footer line and the gap above it, in lines of the footer font.
constexpr double kFooterLines = 2.0;

} // namespace

PagePrinter::PagePrinter(const QString& html, QString footer)
    : m_document(new QTextDocument), m_footer(std::move(footer)) {
    m_document->setHtml(html);
    // The screen's page colour would only waste ink.
    QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    root.setBackground(Qt::NoBrush);
    m_document->rootFrame()->setFrameFormat(root);
}

PagePrinter::~PagePrinter() {
    delete m_document;
}

QString PagePrinter::FooterText(const QString& footer, int page, int pages) {
    const QString number = QString("Page %1 of %2").arg(page).arg(pages);
    return footer.isEmpty() ? number : footer + QString::fromUtf8(" \u2014 ") + number;
}

bool PagePrinter::Print(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // Laid out at the printer's resolution, so fonts keep their point sizes.
    m_document->documentLayout()->setPaintDevice(&printer);
    const QRectF sheet =
        printer.pageRect(QPrinter::DevicePixel).translated(-printer.pageRect(QPrinter::DevicePixel).topLeft());
    const QFontMetricsF metrics(painter.font(), &printer);
    const double footerHeight = metrics.height() * kFooterLines;
    const QSizeF body(sheet.width(), sheet.height() - footerHeight);
    m_document->setPageSize(body);
    m_pageCount = m_document->pageCount();
    for (int page = 0; page < m_pageCount; ++page) {
        if (page > 0) {
            printer.newPage();
        }
        painter.save();
        painter.translate(0, -page * body.height());
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        m_document->drawContents(&painter, shown);
        painter.restore();
        const QRectF foot(0, sheet.height() - metrics.height(), sheet.width(), metrics.height());
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, FooterText(m_footer, page + 1, m_pageCount));
    }
    return painter.end();
}
