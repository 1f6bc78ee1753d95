// The days and appendix of the menu page a displayed item asks for.
#include "core/menupage/MenuPageRequest.h"

#include "core/menus/CSBMenu.h"
#include "core/menus/CTimeObj.h"
#include "core/settings/CSettings.h"

std::optional<MenuPageRequest> MenuPageRequest::ForItem(const CObject* item, const CSettings& settings) {
    MenuPageRequest request;
    // A run of menu days supplies its own start, length and appendix, and the settings are not
    // consulted.
    if (const auto* days = dynamic_cast<const CTimeObj*>(item)) {
        request.start = days->Date();
        request.days = days->Days();
        request.appendix = days->Appendix();
        return request;
    }
    // An item that is neither a run of days nor a menu gets no page. This includes a null item,
    // since dynamic_cast of a null pointer yields null.
    if (dynamic_cast<const CSBMenu*>(item) == nullptr) {
        return std::nullopt;
    }
    request.start = MenuDates::FromTime(settings.m_menuDisplayStart);
    request.days = settings.m_menuDisplayDays;
    // Any nonzero setting appends the recipes; zero appends nothing.
    request.appendix = settings.m_displayMenuRecipes != 0 ? MenuAppendix::kRecipes : MenuAppendix::kNothing;
    return request;
}
