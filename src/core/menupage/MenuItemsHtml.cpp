// Writing a meal's items with their bullets, counts and recipe links.
#include "core/menupage/MenuItemsHtml.h"

#include "core/model/CRecipe.h"
#include "core/render/CHLink.h"
#include "core/render/CHText.h"
#include "core/render/HtmlText.h"

void MenuItemsHtml::Fill(CHObj& cell, const MenuDay::Meal& meal) const {
    const auto items = MenuDay::ItemsInOrder(meal);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CSBMeal::Item& item = *items[i];
        // Item texts come from books and from typing: shown, never run.
        auto text = std::make_unique<CHText>("<b>·</b> " + HtmlText::Escape(MenuDay::ItemText(item)), m_style);
        if (item.kind == CSBMeal::Item::LinkedRecipe && item.recipe != nullptr) {
            const std::string id = item.recipe->ObjectId();
            cell.Emplace<CHLink>("", m_links == RecipeLinks::ToDisplay ? "VIEW#" + id : id).Add(std::move(text));
        } else {
            cell.Add(std::move(text));
        }
        if (i + 1 < items.size()) {
            cell.Emplace<CHText>("<br>");
        }
    }
}
