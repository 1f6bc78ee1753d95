// Adding the rows of a framed export's table of contents, parents first.
#include "core/exporting/ExportContents.h"

#include "core/exporting/ExportMarks.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/render/CHCell.h"
#include "core/render/CHImg.h"
#include "core/render/CHLink.h"
#include "core/render/CHTable.h"
#include "core/render/CHText.h"
#include "core/render/CPageRenderer.h"
#include "core/render/HtmlText.h"

namespace {

// A recipe's parent is its chapter when it has one, and its book otherwise. A chapter's parent is
// its book. A book has none, and that null is what ends the climb in AddParentRow.
CRecipeObj* Parent(const CRecipeObj& node) {
    if (node.Kind() == NodeKind::Recipe) {
        if (CRecipeChapter* chapter = static_cast<const CRecipe&>(node).Chapter()) {
            return chapter;
        }
    }
    return node.Kind() == NodeKind::Book ? nullptr : node.OwningBook();
}

// Book and chapter rows fill both columns of the two-column table with one cell. A recipe row
// fills them with an indent cell and a title cell instead. All of these cells keep their text
// unwrapped.
CHCell& SpanningCell(CHTable& table) {
    CHCell& cell = *table.AddCell();
    cell.m_colSpan = 2;
    cell.m_wrap = false;
    cell.m_attrs.m_vAlign = CHPos::Center;
    return cell;
}

} // namespace

// Visit mutates marks: a parent pulled in by AddParentRow becomes marked. Because the walk reaches
// a book or chapter before anything under it, the parent is never visited again after being
// marked.
void ExportContents::Visit(CRecipeObj& node) {
    if (ExportMarks::IsMarked(node)) {
        AddRow(node);
    }
}

// The parent's row goes in before the node's own row. This puts an unmarked chapter or book above
// the first marked node under it.
void ExportContents::AddRow(CRecipeObj& node) {
    AddParentRow(node);
    switch (node.Kind()) {
    case NodeKind::Book:
        AddBookRow(node);
        break;
    case NodeKind::Chapter:
        AddChapterRow(node);
        break;
    default:
        AddRecipeRow(node);
    }
}

// The parent is marked before its row is added. A second marked child of the same parent then
// finds it marked and returns, so each parent gets one row. The recursion climbs recipe, chapter,
// book.
void ExportContents::AddParentRow(const CRecipeObj& node) {
    CRecipeObj* parent = Parent(node);
    if (parent == nullptr || ExportMarks::IsMarked(*parent)) {
        return;
    }
    ExportMarks::SetMarked(*parent, true);
    AddRow(*parent);
}

// Each book starts a new two-column table and makes it current. The chapter and recipe rows that
// follow in walk order therefore land in that book's table.
void ExportContents::AddBookRow(const CRecipeObj& book) {
    m_table = &m_toc.Emplace<CHTable>(2);
    CHLink& link = NewLink(book, SpanningCell(*m_table));
    link.m_underline = true;
    auto& title = link.Emplace<CHText>(HtmlText::Escape(book.Title()), true, false);
    title.m_size = "+1";
}

void ExportContents::AddChapterRow(const CRecipeObj& chapter) {
    CHLink& link = NewLink(chapter, SpanningCell(CurrentTable()));
    link.Emplace<CHText>(HtmlText::Escape(chapter.Title()), true, false);
}

// The indent is a raw entity string and is not escaped; only titles go through HtmlText::Escape.
// One recipe adds exactly two cells, which make one full row of the two columns.
void ExportContents::AddRecipeRow(const CRecipeObj& recipe) {
    CHTable& table = CurrentTable();
    CHCell& indent = *table.AddCell();
    indent.m_wrap = false;
    indent.Emplace<CHText>("&nbsp;&nbsp;&nbsp;");
    CHCell& cell = *table.AddCell();
    cell.m_wrap = false;
    cell.m_attrs.m_vAlign = CHPos::Center;
    NewLink(recipe, cell).Emplace<CHText>(HtmlText::Escape(recipe.Title()));
}

// Every row follows its book's, which made the table; the fallback only
// guards against a walk that starts below a book.
CHTable& ExportContents::CurrentTable() {
    if (m_table == nullptr) {
        m_table = &m_toc.Emplace<CHTable>(2);
    }
    return *m_table;
}

// Each link targets the node's ObjectId within m_dataAddress and opens in m_targetFrame. The icon
// for the node's kind is added before the caller's title text, so it shows first.
CHLink& ExportContents::NewLink(const CRecipeObj& node, CHObj& cell) const {
    auto& link = cell.Emplace<CHLink>(m_dataAddress, node.ObjectId());
    link.m_targetFrame = m_targetFrame;
    link.Emplace<CHImg>(CPageRenderer::IconFile(node.Kind()), "");
    return link;
}
