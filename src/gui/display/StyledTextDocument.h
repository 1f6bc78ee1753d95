// Puts the core's styled text into a Qt text document in the settings' styles: paragraphs and tab tables.
#pragma once

#include "core/render/StyledText.h"

#include <QTextCharFormat>

class CSettings;
class QTextCursor;

// Puts the core's styled text into a Qt text document: each paragraph in
// its style's font, size and colour, each tab table as a table whose
// columns end where the RTF writer puts them. Qt reads no RTF, so the view
// takes the very blocks the RTF writer is given instead of the RTF it
// writes: the text and its styles have one source, and nothing is parsed.
class StyledTextDocument {
public:
    explicit StyledTextDocument(const CSettings& settings) : m_settings(settings) {}

    void Insert(QTextCursor& cursor, const StyledText& text) const;
    // The character format of one of the fourteen styles.
    QTextCharFormat CharFormat(int style) const;

    // Twips of the RTF writer as the document's pixels.
    static double Pixels(int twips);

private:
    void InsertParagraph(QTextCursor& cursor, const StyledText::Block& block) const;
    void InsertTable(QTextCursor& cursor, const StyledText::Block& block) const;
    void InsertRows(QTextCursor& cursor, const std::vector<StyledText::TablePart>& rows,
                    const std::vector<int>& boundaries, const StyledText::Block& block) const;
    void SetTabStops(QTextCursor& cursor) const;

    const CSettings& m_settings;
};
