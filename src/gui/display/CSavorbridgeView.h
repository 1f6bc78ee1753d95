// The rich-text display view: books, chapters, recipes and menus as formatted text, when "View is HTML" is off.
#pragma once

#include "core/commands/CommandTarget.h"
#include "core/display/RichTextContent.h"

#include <QTextEdit>

#include <functional>
#include <optional>

class CObject;
class CSavorbridgeDoc;
class QPrinter;

// The display view on the right when "View is HTML" is 0: each item the
// document displays is shown as formatted text in the settings' styles,
// replacing what was there or, with "Append items to view", appended after
// it. The view takes part in command routing for printing, copying,
// selecting and finding.
class CSavorbridgeView : public QTextEdit, public CommandTarget {
    Q_OBJECT
public:
    // Prints the text, with the preview first when asked; the real one runs
    // the print dialogs, tests put their own in its place.
    using PrintRoute = std::function<void(CSavorbridgeView& view, bool preview)>;
    // Asks the user for the text to find; none when they cancelled.
    using FindPrompt = std::function<std::optional<QString>(CSavorbridgeView& view)>;

    explicit CSavorbridgeView(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    void Display(CObject* item);
    const RichTextContent& Content() const { return m_content; }

    // Prints the text on the printer; false when there is nothing to print.
    bool PrintTo(QPrinter& printer);
    void SetPrintRoute(PrintRoute route) { m_printRoute = std::move(route); }
    void SetFindPrompt(FindPrompt prompt) { m_findPrompt = std::move(prompt); }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    void ScrollToTop(int position);
    void FindNext();
    static void RunPrintDialogs(CSavorbridgeView& view, bool preview);
    static std::optional<QString> AskForText(CSavorbridgeView& view);

    CSavorbridgeDoc& m_doc;
    RichTextContent m_content;
    PrintRoute m_printRoute = &CSavorbridgeView::RunPrintDialogs;
    FindPrompt m_findPrompt = &CSavorbridgeView::AskForText;
    QString m_lastFind;
};
