// The table of contents of a framed HTML export: one table per book, a row per marked node.
#pragma once

#include <string>

class CHLink;
class CHObj;
class CHTable;
class CRecipeObj;

// The table of contents of a framed HTML export: one two-column table per
// book and a row per marked node, each a link to the node's anchor in the
// data page. A node whose chapter or book is not marked brings it along:
// the parent is marked and its row comes first.
class ExportContents {
public:
    ExportContents(CHObj& toc, std::string dataAddress, std::string targetFrame)
        : m_toc(toc), m_dataAddress(std::move(dataAddress)), m_targetFrame(std::move(targetFrame)) {}

    // Called for every node in walk order; adds a row for a marked node.
    void Visit(CRecipeObj& node);

private:
    void AddRow(CRecipeObj& node);
    void AddParentRow(const CRecipeObj& node);
    void AddBookRow(const CRecipeObj& book);
    void AddChapterRow(const CRecipeObj& chapter);
    void AddRecipeRow(const CRecipeObj& recipe);
    CHTable& CurrentTable();
    CHLink& NewLink(const CRecipeObj& node, CHObj& cell) const;

    CHObj& m_toc;
    std::string m_dataAddress;
    std::string m_targetFrame;
    CHTable* m_table = nullptr;
};
