// Writing one object's section of the single-file HTML export, ingredients included.
#include "core/render/HtmlSectionWriter.h"

#include "core/model/CRecipe.h"
#include "core/render/HtmlText.h"
#include "core/render/IngredientDisplay.h"

namespace {

void WriteParagraphBlock(std::string& out, const std::string& text) {
    // Empty text writes nothing, not even an empty paragraph.
    if (text.empty()) {
        return;
    }
    out += "<p>";
    // Escaping runs before the replacement, so the inserted <br> tags stay markup. Only "\r\n"
    // pairs become breaks, and a lone "\n" is left as it is.
    out += HtmlText::ReplaceAll(HtmlText::Escape(text), "\r\n", "<br>");
    out += "\n<p>\n\n";
}

} // namespace

void HtmlSectionWriter::Write(const CRecipeObj& object, std::string& out, bool noTopLink) const {
    out += "<br>\n<hr WIDTH=\"100%\">\n<br>\n<a NAME=\"";
    out += object.ObjectId();
    out += "\"></a>\n<b><font size=+1>";
    out += HtmlText::Escape(object.Title());
    out += "</font></b><br>\n";
    if (!noTopLink) {
        out += "<b><font size=-2><a href=\"#toc\" STYLE=\"text-decoration: none\">top</a></font></b>\n";
    }
    // Books and chapters, which are not CRecipe, get only their text. Recipes get ingredients,
    // instructions and comments, in that order.
    const auto* recipe = dynamic_cast<const CRecipe*>(&object);
    if (recipe == nullptr) {
        WriteParagraphBlock(out, object.Text());
        return;
    }
    WriteIngredients(*recipe, out);
    WriteParagraphBlock(out, recipe->Text());
    WriteParagraphBlock(out, recipe->Comments());
}

void HtmlSectionWriter::WriteIngredients(const CRecipe& recipe, std::string& out) const {
    out += "<ul>\n<table BORDER=0 CELLSPACING=3 >\n";
    for (const auto& ingredient : recipe.Ingredients()) {
        // Shown converts the amount and names the unit through m_units. When m_units is null or
        // the unit is unknown, the stored amount and unit text are shown.
        const IngredientParts shown = IngredientDisplay::Shown(ingredient, m_units);
        // Each ingredient becomes one three-cell row: the amount right-aligned, then the unit,
        // then the description.
        out += "<tr VALIGN=TOP>\n  <td ALIGN=RIGHT WIDTH=\"60\">";
        out += HtmlText::Escape(shown.amount);
        out += "</td>\n  <td WIDTH=\"60\">";
        out += HtmlText::Escape(shown.unit);
        out += "</td>\n  <td>";
        out += HtmlText::Escape(shown.description);
        out += "</td>\n</tr>\n\n";
    }
    out += "</table>\n</ul>\n";
}
