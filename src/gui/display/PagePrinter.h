// Printing a book, chapter or recipe laid out for paper, with the book and page number in the footer.
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

// Prints a page as the reader wants it on paper: the page without what only
// the screen can act on (the navigation bar, action links, the editing
// marks), without the page colour, and with the book's title and the page
// number at the foot of every sheet.
class PagePrinter {
public:
    // html is the page as the export renders it; footer names the book.
    PagePrinter(const QString& html, QString footer);
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // Lays the page out for the printer's sheets and prints them; false when
    // the printer could not be started.
    bool Print(QPrinter& printer);
    int PageCount() const { return m_pageCount; }
    static QString FooterText(const QString& footer, int page, int pages);

private:
    QTextDocument* m_document;
    QString m_footer;
    int m_pageCount = 0;
};
