// Building the display page of an item with its pictures, or the home page of the open books.
#include "core/display/DisplayPage.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/RecipeNutrients.h"
#include "core/render/CHCell.h"
#include "core/render/CHImg.h"
#include "core/render/CHLine.h"
#include "core/render/CHLink.h"
#include "core/render/CHText.h"
#include "core/render/CPageRenderer.h"
#include "core/render/HtmlText.h"
#include "core/settings/CSettings.h"

#include <algorithm>

std::unique_ptr<CHtmlWriter> DisplayPage::Build(CObject* item, const WorkspaceBooks::List& books,
                                                const PageOptions& base) const {
    auto page = std::make_unique<CHtmlWriter>();
    if (item == nullptr) {
        AddHome(*page, books);
        return page;
    }
    if (auto* object = dynamic_cast<CRecipeObj*>(item)) {
        AddObject(*object, *page, base);
    }
    return page;
}

// A page for the screen takes its links and editing from the settings; a page
// for paper (base not interactive) keeps the base's plain layout.
PageOptions DisplayPage::Options(const CRecipeObj& object, const PageOptions& base) const {
    PageOptions options = base;
    if (base.interactive) {
        options.editable = true;
        options.actionLinks = m_settings.m_showActionLinks != 0;
    }
    options.nutrients = object.Kind() == NodeKind::Recipe && m_settings.m_showNutrientInfo != 0;
    options.perServing = m_settings.m_showPerServing != 0;
    return options;
}

// The label stands in the page's right-hand cell, under the action links,
// and counts the portions the page shows.
void DisplayPage::AddObject(CRecipeObj& object, CHtmlWriter& page, const PageOptions& base) const {
    PageOptions options = Options(object, base);
    auto* recipe = dynamic_cast<CRecipe*>(&object);
    Nutrient::Database* database = Nutrient::Database::Global();
    if (recipe != nullptr && database != nullptr) {
        options.nutrientCell = [this, recipe, database, &options](CHCell& cell) {
            if (auto label = Nutrient::RecipeNutrients::Label(*recipe, *database, m_settings, options.interactive,
                                                              options.ShownFactor())) {
                cell.Emplace<CHText>(label->GetHtml());
            }
        };
    }
    CPageRenderer(m_settings, m_units).RenderPage(object, page, options);
    if (m_settings.m_displayBitmaps != 0) {
        AddPictures(object, page);
    }
}

void DisplayPage::AddPictures(const CRecipeObj& object, CHtmlWriter& page) const {
    for (std::string path : object.ShownPicturePaths()) {
        std::replace(path.begin(), path.end(), '\\', '/');
        // An absolute path already starts with "/", which the prefix's third slash would double.
        const std::string prefix = path.starts_with('/') ? "file://" : "file:///";
        page.Emplace<CHImg>(prefix + path, "");
        page.Emplace<CHText>("<br>");
    }
}

void DisplayPage::AddHome(CHtmlWriter& page, const WorkspaceBooks::List& books) const {
    auto& name = page.Emplace<CHText>("Savorbridge", true, true);
    name.m_size = "+3";
    auto& slogan = page.Emplace<CHText>("<br>Complete Cookbook Keeping<sup>TM</sup>");
    slogan.m_size = "-2";
    page.Emplace<CHText>("<p><a href=\"#FILE_OPEN\">Open</a> an existing recipe book...");
    page.Emplace<CHText>("<br><a href=\"#CREATE\">Create</a> a new recipe book...");
    page.Emplace<CHText>("<br><a href=\"#SEARCH\">Search</a> for recipes on the Web...");
    page.Emplace<CHText>("<br><a href=\"#NUTRIENTS\">Browse</a> the USDA Nutrient Database...</p>");
    if (books.empty()) {
        return;
    }
    page.Emplace<CHLine>(true);
    const std::string icon = (m_programFolder / "book.gif").string();
    for (const auto& book : books) {
        auto& link = page.Emplace<CHLink>("", "VIEW#" + book->ObjectId());
        link.Emplace<CHImg>(icon, "");
        link.Emplace<CHText>(HtmlText::Escape(book->Title()) + "<br>");
    }
}
