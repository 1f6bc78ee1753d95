// Writing the nutrition label's texts, tables and cells as the page writer would.
#include "core/nutrition/LabelHtml.h"

#include <cstdio>

namespace Nutrient {

namespace {

// Removes every trailing newline and nothing else. ChildHtml ends each child with "\n", so
// trimming stops text and cell content from ending in a blank line. For example, "a\nb\n\n"
// becomes "a\nb".
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// Gives an empty string when no colour is set. Otherwise it writes the attribute as
// name="#rrggbb", keeping only the low byte of each channel, so a channel of 300 is written as 2c
// (300 & 0xff = 44). The 40-byte buffer leaves room for the longer name, "bgcolor".
std::string Colour(const char* name, const std::optional<std::array<int, 3>>& colour) {
    if (!colour) {
        return {};
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, " %s=\"#%02x%02x%02x\"", name, (*colour)[0] & 0xff, (*colour)[1] & 0xff,
                  (*colour)[2] & 0xff);
    return buffer;
}

// Writes nothing when the unit is None, so the default width and height of -1 never appear.
// Percent adds "%" and Pixels writes the bare number: width 50 in Percent gives width="50%".
std::string Size(const char* name, int value, LabelHtml::SizeUnit unit) {
    if (unit == LabelHtml::SizeUnit::None) {
        return {};
    }
    const char* suffix = unit == LabelHtml::SizeUnit::Percent ? "%" : "";
    return std::string(" ") + name + "=\"" + std::to_string(value) + suffix + "\"";
}

// Only Left and Right give an align attribute. Top and None give nothing, since Top belongs to
// valign.
std::string HorizontalAlign(LabelHtml::Align align) {
    switch (align) {
    case LabelHtml::Align::Left:
        return " align=\"left\"";
    case LabelHtml::Align::Right:
        return " align=\"right\"";
    default:
        return {};
    }
}

// Only Top gives a valign attribute; Left and Right are horizontal and are left out here.
std::string VerticalAlign(LabelHtml::Align align) {
    return align == LabelHtml::Align::Top ? " valign=\"top\"" : "";
}

} // namespace

// The constructor is private, so std::make_unique cannot reach it and the object is made with new.
std::unique_ptr<LabelHtml> LabelHtml::Text(std::string text) {
    auto object = std::unique_ptr<LabelHtml>(new LabelHtml(Kind::Text));
    object->text = std::move(text);
    return object;
}

// Copies every look and attribute field of style. The kind, text, children, table fields (columns,
// spacing, padding, border) and cell fields (span, wrap) are not copied.
std::unique_ptr<LabelHtml> LabelHtml::Text(std::string text, const LabelHtml& style) {
    auto object = Text(std::move(text));
    object->colour = style.colour;
    object->width = style.width;
    object->widthUnit = style.widthUnit;
    object->height = style.height;
    object->heightUnit = style.heightUnit;
    object->verticalAlign = style.verticalAlign;
    object->horizontalAlign = style.horizontalAlign;
    object->extra = style.extra;
    object->bold = style.bold;
    object->italic = style.italic;
    object->paragraph = style.paragraph;
    object->face = style.face;
    object->size = style.size;
    object->childrenInside = style.childrenInside;
    return object;
}

std::unique_ptr<LabelHtml> LabelHtml::Table(int columns) {
    auto object = std::unique_ptr<LabelHtml>(new LabelHtml(Kind::Table));
    object->columns = columns;
    return object;
}

std::unique_ptr<LabelHtml> LabelHtml::Cell() {
    return std::unique_ptr<LabelHtml>(new LabelHtml(Kind::Cell));
}

// A null child, or anything but a cell given to a table, gets nullptr and is not added. Texts and
// cells take children of any kind.
LabelHtml* LabelHtml::Add(std::unique_ptr<LabelHtml> child) {
    if (child == nullptr || (m_kind == Kind::Table && child->m_kind != Kind::Cell)) {
        return nullptr;
    }
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

// The dereference holds because the new object is always a cell, and Add accepts a cell for every
// kind. A null content leaves the cell empty, and CellHtml then writes "&nbsp;".
LabelHtml& LabelHtml::AddCell(std::unique_ptr<LabelHtml> content) {
    auto cell = Cell();
    cell->Add(std::move(content));
    return *Add(std::move(cell));
}

// Cell is the only kind left, so the default branch writes cells.
std::string LabelHtml::GetHtml() const {
    switch (m_kind) {
    case Kind::Text:
        return TextHtml();
    case Kind::Table:
        return TableHtml();
    default:
        return CellHtml();
    }
}

// placement adds align, valign and bgcolor; sizes adds width, height and the extra text. A text's
// paragraph uses placement only. A table puts sizes on its table tag and placement on every row. A
// cell uses both.
std::string LabelHtml::Attributes(bool placement, bool sizes) const {
    std::string out;
    if (sizes) {
        out += Size("width", width, widthUnit) + Size("height", height, heightUnit);
    }
    if (placement) {
        out += HorizontalAlign(horizontalAlign) + VerticalAlign(verticalAlign) + Colour("bgcolor", colour);
    }
    if (sizes && !extra.empty()) {
        out += " " + extra;
    }
    return out;
}

// Each child's HTML is followed by a newline. With no children the result is empty, which CellHtml
// checks to fill in "&nbsp;".
std::string LabelHtml::ChildHtml() const {
    std::string out;
    for (const auto& child : m_children) {
        out += child->GetHtml() + "\n";
    }
    return out;
}

// Tags open in the order p, font, b, i and close in reverse. The font tag is written only when a
// colour, size or face is set. With childrenInside the children go before the closing tags;
// otherwise they follow them.
std::string LabelHtml::TextHtml() const {
    const std::string colourAttribute = Colour("color", colour);
    std::string fontOpen;
    std::string fontClose;
    if (!colourAttribute.empty() || !size.empty() || !face.empty()) {
        fontOpen = "<font" + colourAttribute + (size.empty() ? "" : " size=\"" + size + "\"") +
                   (face.empty() ? "" : " face=\"" + face + "\"") + ">";
        fontClose = "</font>";
    }
    const std::string open = (paragraph ? "<p" + Attributes(true, false) + ">" : "") + fontOpen + (bold ? "<b>" : "") +
                             (italic ? "<i>" : "");
    const std::string close =
        std::string(italic ? "</i>" : "") + (bold ? "</b>" : "") + fontClose + (paragraph ? "</p>" : "");
    const std::string children = Trimmed(ChildHtml());
    if (childrenInside) {
        return open + text + children + close;
    }
    return open + text + close + children;
}

// count starts at 1 and each cell adds its span; when count passes columns, a row ends. With 2
// columns: the first cell makes 2, the second makes 3 > 2, so a new tr opens, but only if more
// cells follow. A span-2 cell alone gives 1+2=3 and also ends the row. A table with no cells still
// writes one empty row.
std::string LabelHtml::TableHtml() const {
    const std::string rowAttributes = Attributes(true, false);
    std::string out = "<table" + Attributes(false, true) + " cellspacing=\"" + std::to_string(cellSpacing) +
                      "\" cellpadding=\"" + std::to_string(cellPadding) + "\" border=\"" + std::to_string(border) +
                      "\">\n<tr" + rowAttributes + ">\n";
    int count = 1;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        out += m_children[i]->GetHtml();
        count += m_children[i]->columnSpan;
        if (count > columns) {
            count = 1;
            if (i + 1 < m_children.size()) {
                out += "</tr><tr" + rowAttributes + ">\n";
            }
        }
    }
    return out + "</tr></table>";
}

// An empty cell gets "&nbsp;" so it keeps its place. colspan is written only for spans of 2 or
// more, and nowrap only when wrap is false.
std::string LabelHtml::CellHtml() const {
    std::string content = ChildHtml();
    if (content.empty()) {
        content = "&nbsp;";
    }
    const std::string span = columnSpan >= 2 ? " colspan=\"" + std::to_string(columnSpan) + "\"" : "";
    return "<td" + Attributes(true, true) + span + (wrap ? "" : " nowrap") + ">\n" + Trimmed(content) + "</td>";
}

} // namespace Nutrient
