// A page's navigation bar, title, action links, grids of children, and a recipe's ingredients and servings.
#include "core/render/CPageRenderer.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/render/CHComment.h"
#include "core/render/CHImg.h"
#include "core/render/CHLine.h"
#include "core/render/CHLink.h"
#include "core/render/CHTable.h"
#include "core/render/CHTarget.h"
#include "core/render/CHText.h"
#include "core/render/HtmlStyle.h"
#include "core/render/HtmlText.h"
#include "core/render/IngredientDisplay.h"

#include <cmath>
#include <filesystem>

namespace {

// Shown in place of empty text on editable pages, so there is still something to double-click.
constexpr const char* kEmptyTextPrompt = "[ Double-click here to add a description ]";

// One link in the side column. recipesOnly hides it on book and chapter pages.
struct ActionLink {
    const char* tag;
    const char* text;
    bool recipesOnly;
};

// Each tag is prefixed to the object's id to form the link's anchor, as in "MOD" plus the id. The
// "<br>" in each text stacks the links one per line.
constexpr ActionLink kActionLinks[] = {
    {"MOD", "Modify<br>", false},
    {"FAV", "+ Favorites<br>", true},
    {"ASL", "+ Shopping List<br>", true},
    {"LNK", "+ USDA Link<br>", true},
};

// Address "" with anchor "VIEW#"+id gives href="#VIEW#<id>". The title is escaped before it
// becomes link text.
CHLink& AddViewLink(CHObj& parent, const CRecipeObj& target, const std::string& text) {
    auto& link = parent.Emplace<CHLink>("", "VIEW#" + target.ObjectId());
    link.Emplace<CHText>(HtmlText::Escape(text));
    return link;
}

// Sets the face to Arial and the size to "-2" on the new text.
CHText& AddSmallText(CHObj& parent, std::string text) {
    auto& small = parent.Emplace<CHText>(std::move(text));
    HtmlStyle::SetFont(small, "Arial", "-2");
    return small;
}

// Keeps the children that listsChild accepts, or all of them when no filter is given. As a
// template it takes the owned vectors of chapters and of recipes alike.
template <class T>
std::vector<const CRecipeObj*> Nodes(const std::vector<std::unique_ptr<T>>& owned, const PageOptions& options) {
    std::vector<const CRecipeObj*> nodes;
    nodes.reserve(owned.size());
    for (const auto& node : owned) {
        if (!options.listsChild || options.listsChild(*node)) {
            nodes.push_back(node.get());
        }
    }
    return nodes;
}

} // namespace

// Books and chapters have their own icon; every other kind gets the recipe icon.
const char* CPageRenderer::IconFile(NodeKind kind) {
    switch (kind) {
    case NodeKind::Book:
        return "book.gif";
    case NodeKind::Chapter:
        return "chapter.gif";
    default:
        return "recipe.gif";
    }
}

// A recipe's ingredients and instructions go into the first cell. Any other object gets grids of
// its children after the table, on the page itself.
CHCell& CPageRenderer::RenderPage(const CRecipeObj& object, CHObj& page, const PageOptions& options) const {
    CHCell& cell = RenderCommon(object, page, options);
    if (const auto* recipe = dynamic_cast<const CRecipe*>(&object)) {
        RenderRecipe(*recipe, cell, options);
    } else {
        AddChildGrids(object, page, options);
    }
    return cell;
}

// The header table has 2 columns when an export page, action links or nutrients need a second
// column. With both an export page and a side cell, the title and side cells fill row 0, and the
// top link wraps to row 1.
CHCell& CPageRenderer::RenderCommon(const CRecipeObj& object, CHObj& page, const PageOptions& options) const {
    if (options.interactive && m_settings.m_showNavigationLinks) {
        AddNavigationBar(object, page);
    }
    page.Emplace<CHTarget>(object.ObjectId());

    // Export layout 0 is the one that gets the top link and child grids.
    const bool exportPage = !options.interactive && options.exportLayout == 0;
    auto& table = page.Emplace<CHTable>(exportPage || options.actionLinks || options.nutrients ? 2 : 1);
    table.m_attrs.SetWidth(100, CHUnit::Percent);
    table.m_attrs.m_vAlign = CHPos::Top;
    table.m_cellPadding = 2;

    // The title cell is added first, so it is always at the start of row 0.
    CHCell& first = *table.AddCell();
    if (!options.interactive) {
        // Non-interactive pages carry marker comments so the exported page can be read back.
        first.Emplace<CHComment>("T");
    }
    auto& title = first.Emplace<CHText>(TitleText(object, options));
    HtmlStyle::Apply(title, m_settings.TextStyle(object.TitleStyle()), true);

    if (options.actionLinks || options.nutrients) {
        CHCell& side = *table.AddCell();
        side.m_attrs.m_hAlign = CHPos::Right;
        side.m_attrs.m_vAlign = CHPos::Top;
        if (options.actionLinks) {
            AddActionLinks(object, side);
        }
        // Nutrient content comes from the caller's callback, only when one is given.
        if (options.nutrients && options.nutrientCell) {
            options.nutrientCell(side);
        }
    }
    if (exportPage) {
        AddTopLink(table);
    }
    // Recipes get their text from RenderRecipe instead, so it is not rendered twice.
    if (object.Kind() != NodeKind::Recipe) {
        if (!options.interactive) {
            first.Emplace<CHComment>("I");
        }
        RenderText(object.TextStyle(), first, object.Text(), options);
    }
    return first;
}

// The bar is bold text with its children inside, so every link and separator stays within one font
// and bold span.
void CPageRenderer::AddNavigationBar(const CRecipeObj& object, CHObj& page) const {
    auto& bar = page.Emplace<CHText>("", true, false);
    bar.m_childrenInside = true;
    HtmlStyle::SetFont(bar, "Arial Narrow", "2");
    // Anchor "VIEW#" with no id is the home link.
    bar.Emplace<CHLink>("", "VIEW#").Emplace<CHText>("Home");
    const CRecipeBook* book = object.OwningBook();
    // On a book's own page its book link is skipped, because the last entry already names the
    // page.
    if (object.Kind() != NodeKind::Book && book != nullptr) {
        bar.Emplace<CHText>(" | ");
        AddViewLink(bar, *book, book->Title());
    }
    const auto* recipe = dynamic_cast<const CRecipe*>(&object);
    if (recipe != nullptr && recipe->Chapter() != nullptr) {
        bar.Emplace<CHText>(" | ");
        AddViewLink(bar, *recipe->Chapter(), recipe->Chapter()->Title());
    }
    bar.Emplace<CHText>(" | " + HtmlText::Escape(object.Title()));
    // A shaded rule 1 pixel high closes the bar.
    page.Emplace<CHLine>(true).m_attrs.SetHeight(1, CHUnit::Pixels);
}

std::string CPageRenderer::TitleText(const CRecipeObj& object, const PageOptions& options) const {
    std::string text = HtmlText::Escape(object.Title());
    if (options.editable) {
        text = "<SPAN id=SBTitle ondblclick=\"editItem('SBTitle')\">" + text + "</SPAN>";
    }
    // With numerator 2 and denominator 3, "  (2:3)" is appended; the suffix is left out when the
    // factor is 1.0.
    if (object.Kind() == NodeKind::Recipe && options.interactive && options.portionFactor != 1.0) {
        text +=
            "  (" + std::to_string(options.portionNumerator) + ":" + std::to_string(options.portionDenominator) + ")";
    }
    return text;
}

void CPageRenderer::AddActionLinks(const CRecipeObj& object, CHCell& cell) const {
    // A one-column table keeps the links in one nowrap cell.
    auto& links = *cell.Emplace<CHTable>(1).AddCell();
    links.m_wrap = false;
    const bool recipe = object.Kind() == NodeKind::Recipe;
    for (const auto& action : kActionLinks) {
        // On book and chapter pages only Modify remains.
        if (action.recipesOnly && !recipe) {
            continue;
        }
        auto& link = links.Emplace<CHLink>("", action.tag + object.ObjectId());
        link.m_underline = true;
        AddSmallText(link, action.text);
    }
}

void CPageRenderer::AddTopLink(CHTable& table) const {
    CHCell& cell = *table.AddCell();
    cell.m_attrs.m_hAlign = CHPos::Right;
    cell.m_attrs.m_vAlign = CHPos::Top;
    // Anchor "top" gives href="#top".
    AddSmallText(cell.Emplace<CHLink>("", "top"), "top").m_bold = true;
}

void CPageRenderer::AddChildGrids(const CRecipeObj& object, CHObj& page, const PageOptions& options) const {
    // Interactive pages follow the navigation-links setting; exports show grids only in layout 0.
    const bool showGrids = options.interactive ? m_settings.m_showNavigationLinks != 0 : options.exportLayout == 0;
    if (!showGrids) {
        return;
    }
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&object)) {
        AddGrid(Nodes(chapter->Recipes(), options), page, options);
    } else if (const auto* book = dynamic_cast<const CRecipeBook*>(&object)) {
        // A book lists its chapters first, then its recipes, each list as a separate grid.
        AddGrid(Nodes(book->Chapters(), options), page, options);
        AddGrid(Nodes(book->Recipes(), options), page, options);
    }
}

void CPageRenderer::AddGrid(const std::vector<const CRecipeObj*>& children, CHObj& page,
                            const PageOptions& options) const {
    // An empty list gets no grid: there is nothing to show, and no first child
    // to take the icon from.
    if (children.empty()) {
        return;
    }
    auto& line = page.Emplace<CHLine>(true);
    line.m_attrs.SetHeight(1, CHUnit::Pixels);
    auto& grid = line.Emplace<CHTable>(3);
    grid.m_attrs.SetWidth(100, CHUnit::Percent);
    grid.m_attrs.m_vAlign = CHPos::Top;

    // The first child decides the icon for the whole grid. Interactive pages load it from the
    // program directory; exports refer to it by name only.
    const std::string icon = IconFile(children.front()->Kind());
    const std::string source =
        options.interactive ? (std::filesystem::path(m_settings.m_programDirectory) / icon).string() : icon;
    const std::size_t n = children.size();
    CHCell* cell = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        // Starts a new column at indices 0, n/3 and 2n/3. For n=7 that is 0, 2 and 4, giving
        // columns of 2, 2 and 3. For n=1 all three bounds are 0, so only one cell is made; for n=2
        // the bounds are 0, 0 and 1, so two cells are made.
        if (i == 0 || i == n / 3 || i == 2 * n / 3) {
            cell = grid.AddCell();
            cell->m_attrs.SetWidth(33, CHUnit::Percent);
            cell->m_attrs.m_vAlign = CHPos::Top;
        }
        const std::string id = children[i]->ObjectId();
        // Interactive links go through "VIEW#"; exports link to the bare id.
        auto& link = cell->Emplace<CHLink>("", options.interactive ? "VIEW#" + id : id);
        // The title is a child of the image, so it follows the icon on the next line.
        link.Emplace<CHImg>(source, "").Emplace<CHText>(HtmlText::Escape(children[i]->Title()) + "<br>");
    }
}

void CPageRenderer::RenderRecipe(const CRecipe& recipe, CHCell& cell, const PageOptions& options) const {
    if (!options.interactive) {
        cell.Emplace<CHComment>("V: 4.0");
    }
    // The "<ul>" and "</ul>" texts wrap the ingredient table in a list indent.
    cell.Emplace<CHText>("<ul>");

    const CTextStyle& ingredientStyle = m_settings.TextStyle(CSettings::RecipeIngredients);
    // The table is owned locally until its rows are filled. Rows alternate the two ingredient
    // colours; a "no colour" reference leaves them unset.
    auto ingredients = std::make_unique<CHTable>(3);
    ingredients->m_evenRowColor.SetColorRef(ingredientStyle.Color1);
    ingredients->m_oddRowColor.SetColorRef(ingredientStyle.Color2);
    ingredients->m_attrs.m_vAlign = CHPos::Top;
    if (options.editable) {
        // Every "%r" becomes the row number. Three cells fill one row, so each ingredient has its
        // own row number.
        ingredients->m_rowTemplate = "id=\"SBIng%r\" ondblclick=\"editItem('SBIng%r')\"";
    }
    AddIngredientRows(recipe, *ingredients, options);

    CHCell* instructions = nullptr;
    if (m_settings.m_useAltRecipeFormat) {
        // The width must be set before the move below leaves ingredients empty.
        ingredients->m_attrs.SetWidth(100, CHUnit::Percent);
        auto& columns = cell.Emplace<CHTable>(2);
        columns.m_cellSpacing = 2;
        columns.m_cellPadding = 2;
        // In the alternative format, ingredients and instructions sit side by side in one
        // two-column row. The "</ul>" text then follows that whole table.
        columns.AddCell(std::move(ingredients))->m_attrs.m_vAlign = CHPos::Top;
        cell.Emplace<CHText>("</ul>");
        instructions = columns.AddCell();
    } else {
        cell.Add(std::move(ingredients));
        cell.Emplace<CHText>("</ul>");
        instructions = cell.Emplace<CHTable>(1).AddCell();
    }
    instructions->m_attrs.SetWidth(50, CHUnit::Percent);
    instructions->m_attrs.m_vAlign = CHPos::Top;
    // In a cell the colour is written as bgcolor, so this colours the instructions' background.
    instructions->m_attrs.m_color.SetColorRef(m_settings.TextStyle(CSettings::RecipeInstructions).Color1);
    if (!options.interactive) {
        instructions->Emplace<CHComment>("I");
    }
    RenderText(recipe.TextStyle(), *instructions, recipe.Text(), options);

    AddServingsAndTime(recipe, cell, options);
    // Comments appear only on exported pages, after their "C" marker.
    if (!options.interactive) {
        cell.Emplace<CHComment>("C");
        RenderText(recipe.TextStyle(), cell, recipe.Comments(), options);
    }
}

void CPageRenderer::AddIngredientRows(const CRecipe& recipe, CHTable& table, const PageOptions& options) const {
    for (const auto& ingredient : recipe.Ingredients()) {
        const double factor = options.ShownFactor();
        const IngredientParts shown = IngredientDisplay::ShownScaled(ingredient, m_units, factor);
        // The amount is right-aligned with a trailing space so it stays apart from the unit.
        // Amount and unit take 60 pixels each, and the description takes the rest of the row.
        CHCell& amount = AddIngredientCell(table, "I1", HtmlText::Escape(shown.amount) + "&nbsp;", options);
        amount.m_attrs.SetWidth(60, CHUnit::Pixels);
        amount.m_attrs.m_hAlign = CHPos::Right;
        AddIngredientCell(table, "I2", HtmlText::Escape(shown.unit), options).m_attrs.SetWidth(60, CHUnit::Pixels);
        AddIngredientCell(table, "I3", HtmlText::Escape(shown.description), options);
    }
}

CHCell& CPageRenderer::AddIngredientCell(CHTable& table, const char* marker, std::string text,
                                         const PageOptions& options) const {
    // Each cell is preceded by its marker (I1 amount, I2 unit, I3 description) on exported pages.
    CHCell& cell = *table.AddCell();
    if (!options.interactive) {
        cell.Emplace<CHComment>(marker);
    }
    HtmlStyle::Apply(cell.Emplace<CHText>(std::move(text)), m_settings.TextStyle(CSettings::RecipeIngredients), false);
    return cell;
}

void CPageRenderer::AddServingsAndTime(const CRecipe& recipe, CHCell& cell, const PageOptions& options) const {
    const int servings = recipe.Servings();
    if (servings > 0) {
        const double factor = options.ShownFactor();
        // The shown count is rounded half away from zero: 4 servings at factor 1.5 show 6, and 3
        // at 0.5 show 2.
        const auto shown = static_cast<long long>(std::lround(servings * factor));
        cell.Emplace<CHText>("Number of Servings: " + std::to_string(shown));
    }
    if (!recipe.PrepTime().empty()) {
        // The "<br>" is added only when a servings line came before it.
        cell.Emplace<CHText>((servings > 0 ? "<br>" : "") + std::string("Preparation time: ") +
                             HtmlText::Escape(recipe.PrepTime()));
    }
}

// Empty text adds nothing, unless the page is editable and must show the prompt.
void CPageRenderer::RenderText(int textStyle, CHObj& parent, std::string_view text, const PageOptions& options) const {
    if (text.empty() && !options.editable) {
        return;
    }
    std::string html = HtmlText::Escape(text);
    if (options.editable) {
        html = "<SPAN id=\"SBInfo\" ondblclick=\"editItem('SBInfo')\">" + (text.empty() ? kEmptyTextPrompt : html) +
               "</SPAN>";
    }
    // Lines indented by two spaces keep their indent, which HTML would collapse.
    std::string indented = HtmlText::ReplaceAll(html, "\r\n  ", "<br>&nbsp;&nbsp;");
    // When any line was indented, the first line gets the same indent too. For example, "a\r\n  b"
    // becomes "&nbsp;&nbsp;a<br>&nbsp;&nbsp;b".
    if (indented != html) {
        indented.insert(0, "&nbsp;&nbsp;");
    }
    // Line breaks that are left become "<br>" only after the indented ones were replaced, so their
    // spaces are kept.
    auto& paragraph = parent.Emplace<CHText>(HtmlText::ReplaceAll(indented, "\r\n", "<br>"));
    HtmlStyle::Apply(paragraph, m_settings.TextStyle(textStyle), true);
}
