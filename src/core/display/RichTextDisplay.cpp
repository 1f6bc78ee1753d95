// Choosing the styled text of a displayed item: the menu display, or a book's, chapter's or recipe's text.
#include "core/display/RichTextDisplay.h"

#include "core/app/Portion.h"
#include "core/menupage/MenuPageRequest.h"
#include "core/menupage/MenuPageText.h"
#include "core/model/CRecipeObj.h"
#include "core/render/RichTextPage.h"
#include "core/settings/CSettings.h"

StyledText RichTextDisplay::Text(const CObject* item, const Portion& portion) const {
    if (const auto request = MenuPageRequest::ForItem(item, m_settings)) {
        return MenuPageText(m_settings, m_units, m_menus).Styled(*request);
    }
    if (const auto* object = dynamic_cast<const CRecipeObj*>(item)) {
        return RichTextPage(&m_units, m_settings.m_ingredientFormat)
            .Display(*object, portion.numerator, portion.denominator);
    }
    return {};
}
