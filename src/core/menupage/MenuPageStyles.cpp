// Taking a menu page's text looks and column colours from the settings.
#include "core/menupage/MenuPageStyles.h"

#include "core/render/HtmlStyle.h"
#include "core/settings/CSettings.h"

namespace {

constexpr const char* kSmall = "2";
constexpr const char* kDayTitleSize = "4";

} // namespace

MenuPageStyles::MenuPageStyles(const CSettings& settings, bool exportLayout) {
    const CTextStyle& dayStyle = settings.TextStyle(CSettings::MenuDayTitle);
    const CTextStyle& mealStyle = settings.TextStyle(CSettings::MealColumns);
    // Every style is applied with the same false flag, and some sizes are overridden afterwards.
    HtmlStyle::Apply(title, settings.TextStyle(CSettings::MenuTitle), false);
    HtmlStyle::Apply(dayTitle, dayStyle, false);
    // The day title keeps the day style's face and colour but always takes size "4", whatever the
    // style says.
    dayTitle.m_size = kDayTitleSize;
    HtmlStyle::Apply(dayName, dayStyle, false);
    HtmlStyle::Apply(meal, mealStyle, false);
    HtmlStyle::Apply(item, settings.TextStyle(CSettings::MenuRecipe), false);
    // On screen the day names, meals and items are forced to size "2"; the export layout keeps the
    // sizes its styles give.
    if (!exportLayout) {
        dayName.m_size = kSmall;
        meal.m_size = kSmall;
        item.m_size = kSmall;
    }
    // The calendar's day number ignores the settings: it is always red, bold and small.
    dayNumber.m_attrs.m_color.SetText("#FF0000");
    dayNumber.m_bold = true;
    dayNumber.m_size = kSmall;
    dayColor.SetColorRef(dayStyle.Color1);
    // The three meal colours come from the meal style's Color1, Color2 and Color3, in that order.
    mealColors[0].SetColorRef(mealStyle.Color1);
    mealColors[1].SetColorRef(mealStyle.Color2);
    mealColors[2].SetColorRef(mealStyle.Color3);
}
