// A book as the document its history keeps the saved state of.
#include "core/history/BookDocument.h"

#include "core/model/CRecipeBook.h"

bool BookDocument::Modified() const {
    return m_book.Modified();
}

std::uint64_t BookDocument::EditStamp() const {
    return m_book.EditStamp();
}

void BookDocument::SetModified(bool modified) {
    m_book.SetModified(modified);
}
