// Showing displayed items as styled text, and printing, copying and finding in it.
#include "gui/display/CSavorbridgeView.h"

#include "core/app/Portion.h"
#include "core/commands/CommandIds.h"
#include "core/display/RichTextDisplay.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/display/PrintDialogs.h"
#include "gui/display/StyledTextDocument.h"

#include <QInputDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

// The text is written only by Display, so the view is read-only and keeps no undo history. A
// portion change rewrites the current item with the new amounts.
CSavorbridgeView::CSavorbridgeView(CSavorbridgeDoc& doc, QWidget* parent) : QTextEdit(parent), m_doc(doc) {
    setObjectName("richTextView");
    setReadOnly(true);
    setUndoRedoEnabled(false);
    connect(&m_doc, &CSavorbridgeDoc::displayRequested, this, &CSavorbridgeView::Display);
    connect(&m_doc, &CSavorbridgeDoc::portionChanged, this, [this] { Display(m_doc.CurrentItem()); });
}

void CSavorbridgeView::Display(CObject* item) {
    const Portion portion{m_doc.PortionNumerator(), m_doc.PortionDenominator()};
    const StyledText text = RichTextDisplay(m_doc.Settings(), m_doc.Units(), m_doc.Menus().All()).Text(item, portion);
    // The content object decides whether the view is cleared or the item appended, and which
    // separator goes before it.
    const RichTextContent::Change change = m_content.Show(text, m_doc.Settings().m_appendItemsToView != 0);
    if (change.clears) {
        clear();
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const StyledTextDocument styled(m_doc.Settings());
    styled.Insert(cursor, change.separator);
    // The position is taken after the separator, so scrolling lands on the item's first line
    // rather than on the separator.
    const int itemStart = cursor.position();
    styled.Insert(cursor, change.item);
    ScrollToTop(itemStart);
}

// The first line of the new text goes to the top of the view.
void CSavorbridgeView::ScrollToTop(int position) {
    QTextCursor cursor(document());
    cursor.setPosition(position);
    setTextCursor(cursor);
    // Scrolling to the bottom first makes ensureCursorVisible scroll back up only until the
    // cursor's line is visible, which puts that line at the top.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    ensureCursorVisible();
}

bool CSavorbridgeView::PrintTo(QPrinter& printer) {
    if (document()->isEmpty()) {
        return false;
    }
    document()->print(&printer);
    return true;
}

void CSavorbridgeView::RunPrintDialogs(CSavorbridgeView& view, bool preview) {
    PrintDialogs::Run(view, preview, [&view](QPrinter& printer) { view.PrintTo(printer); });
}

// The dialog starts with the last search text. Cancel gives none; OK with an empty field gives an
// empty string, which FindNext then ignores.
std::optional<QString> CSavorbridgeView::AskForText(CSavorbridgeView& view) {
    bool ok = false;
    const QString text = QInputDialog::getText(&view, "Find", "Fi&nd what:", QLineEdit::Normal, view.m_lastFind, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

// Finding goes on from the cursor and wraps round to the top once.
void CSavorbridgeView::FindNext() {
    // An empty search text does nothing. When no match follows the cursor, the search starts once
    // more from the top; a second failure leaves the cursor at the start.
    if (m_lastFind.isEmpty() || find(m_lastFind)) {
        return;
    }
    moveCursor(QTextCursor::Start);
    find(m_lastFind);
}

bool CSavorbridgeView::OnCommand(int id) {
    using namespace CommandId;
    switch (id) {
    case kPrint:
        m_printRoute(*this, false);
        return true;
    case kPrintPreview:
        m_printRoute(*this, true);
        return true;
    case kCopy:
        copy();
        return true;
    case kSelectAll:
        selectAll();
        return true;
    case kFind:
        // The search text is replaced only when the prompt returns one; a cancelled prompt keeps
        // the old text.
        if (const auto text = m_findPrompt(*this)) {
            m_lastFind = *text;
            FindNext();
        }
        return true;
    case kFindNext:
        FindNext();
        return true;
    default:
        return false;
    }
}

// Find Next needs both a remembered search text and some text to search; Copy needs a selection.
bool CSavorbridgeView::OnUpdateCommand(int id, CommandState& state) {
    using namespace CommandId;
    switch (id) {
    case kPrint:
    case kPrintPreview:
    case kSelectAll:
    case kFind:
        state.enabled = !document()->isEmpty();
        return true;
    case kCopy:
        state.enabled = textCursor().hasSelection();
        return true;
    case kFindNext:
        state.enabled = !m_lastFind.isEmpty() && !document()->isEmpty();
        return true;
    default:
        return false;
    }
}
