// A book as the document its history keeps the saved state of.
#pragma once

#include "core/history/UndoDocument.h"

class CRecipeBook;

// The book's own modified mark and edit stamp.
class BookDocument : public UndoDocument {
public:
    explicit BookDocument(CRecipeBook& book) : m_book(book) {}

    bool Modified() const override;
    std::uint64_t EditStamp() const override;
    void SetModified(bool modified) override;

private:
    CRecipeBook& m_book;
};
