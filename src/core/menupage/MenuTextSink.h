// Where the text form of a menu page goes: plain text or Rich Text, through one small interface.
#pragma once

#include <string>
#include <string_view>

class CRecipe;

// Where the text form of a menu page goes. Plain text drops the styles; Rich
// Text keeps them and sets each day's meals and items as one table.
class MenuTextSink {
public:
    virtual ~MenuTextSink() = default;

    virtual void Text(std::string_view text, int style) = 0;
    virtual void Meal(std::string_view name) = 0;
    virtual void Item(std::string_view text) = 0;
    // After the last item of a day.
    virtual void EndDay() = 0;
    // A recipe in full, as the recipe text exports write it.
    virtual void Recipe(const CRecipe& recipe) = 0;
    // Around the days: the day lines take their own tab stops.
    virtual void BeginDays() = 0;
    virtual void EndDays() = 0;
};
