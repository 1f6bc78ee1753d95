// The Options dialog's Menu Display page: how menus are shown and which days the menu display covers.
#pragma once

#include "core/menus/CSBMenu.h"
#include "gui/dialogs/CGenericPP.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CSettings;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class UserPrompts;

// The "Menu Display" page: menus in the Contents tree, what a menu page
// appends and which nutrition labels it draws, when it becomes a calendar,
// and the menu display range (its first day and its number of days, 1 to
// 1000). The date picker's calendar shows the days with menus in bold.
class COptionsMenu : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1031;
    static constexpr int kMinDays = 1;
    static constexpr int kMaxDays = 1000;

    COptionsMenu(const std::vector<std::unique_ptr<CSBMenu>>& menus, UserPrompts& prompts, QWidget* parent = nullptr);

    void Load(const CSettings& settings);
    // Only numbers Validate accepted reach the settings.
    void Apply(CSettings& settings) const;
    // False, after telling the user, when the number of days or the calendar's
    // number is not a whole number from 1 to 1000; the focus goes to the field.
    bool Validate();

private:
    QCheckBox* AddCheckBox(const char* name, const QString& text);
    QLayout* BuildRange();
    QLayout* BuildCalendarChoice();
    void StepDays(int step);
    static std::optional<int> DaysIn(const QLineEdit* field);
    bool Refuse(QLineEdit* field);

    UserPrompts& m_prompts;
    QCheckBox* m_inContents = nullptr;
    QCheckBox* m_shoppingList = nullptr;
    QDateEdit* m_start = nullptr;
    QLineEdit* m_days = nullptr;
    QCheckBox* m_calendar = nullptr;
    QLineEdit* m_calendarDays = nullptr;
    QCheckBox* m_recipes = nullptr;
    QCheckBox* m_mealInfo = nullptr;
    QCheckBox* m_dayInfo = nullptr;
    const std::vector<std::unique_ptr<CSBMenu>>& m_menus;
};
