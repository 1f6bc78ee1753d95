// Building the Menu Display page, copying the menu display values in and out, and refusing day counts out of range.
#include "gui/menus/COptionsMenu.h"

#include "core/menus/MenuDates.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"
#include "core/settings/OptionRange.h"
#include "gui/menus/CMenuCalendar.h"
#include "gui/menus/MenuQtDates.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kNumberWidth = 60;

// The field has no validator: DaysIn checks its text in Validate, Apply and StepDays.
QLineEdit* NumberField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaximumWidth(kNumberWidth);
    return field;
}

QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Auto repeat lets a held arrow keep stepping the day count.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

// Widgets are added to the layout in the order they appear on the page: the two checkboxes, the
// date range, the calendar choice, then three more checkboxes.
COptionsMenu::COptionsMenu(const std::vector<std::unique_ptr<CSBMenu>>& menus, UserPrompts& prompts, QWidget* parent)
    : CGenericPP(kTemplateId, parent), m_prompts(prompts), m_menus(menus) {
    setObjectName("menuDisplayPage");
    auto* layout = new QVBoxLayout(this);
    m_inContents = AddCheckBox("menuInContents", tr("Include Menu Planning in the Contents window"));
    m_shoppingList = AddCheckBox("displayShoppingList", tr("Append a Shopping list for the menu when displayed"));
    layout->addWidget(m_inContents);
    layout->addWidget(m_shoppingList);
    layout->addLayout(BuildRange());
    layout->addLayout(BuildCalendarChoice());
    m_recipes = AddCheckBox("displayMenuRecipes", tr("Append recipes to the menu when displayed"));
    m_mealInfo = AddCheckBox("showMealInfo", tr("Display the Nutrition Facts table for each meal"));
    m_dayInfo = AddCheckBox("showDayInfo", tr("Display the Nutrition Facts table for an entire day"));
    layout->addWidget(m_recipes);
    layout->addWidget(m_mealInfo);
    layout->addWidget(m_dayInfo);
    layout->addStretch();
}

QCheckBox* COptionsMenu::AddCheckBox(const char* name, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    return box;
}

QLayout* COptionsMenu::BuildRange() {
    m_start = new QDateEdit(this);
    m_start->setObjectName("menuStart");
    m_start->setCalendarPopup(true);
    m_start->setDisplayFormat("dddd, MMMM dd, yyyy");
    // The date popup shows a CMenuCalendar over the page's menus in place of the plain calendar.
    m_start->setCalendarWidget(new CMenuCalendar(m_menus, m_start));
    auto* startLabel = new QLabel(tr("Display the menu beginning on this date:"), this);
    startLabel->setBuddy(m_start);

    m_days = NumberField(this, "menuDays");
    QToolButton* up = ArrowButton(this, "menuDaysUp", Qt::UpArrow);
    QToolButton* down = ArrowButton(this, "menuDaysDown", Qt::DownArrow);
    connect(up, &QToolButton::clicked, this, [this] { StepDays(1); });
    connect(down, &QToolButton::clicked, this, [this] { StepDays(-1); });
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(tr("Include"), this));
    count->addWidget(m_days);
    count->addWidget(up);
    count->addWidget(down);
    count->addWidget(new QLabel(tr("days"), this));
    count->addStretch();

    auto* range = new QVBoxLayout;
    range->addWidget(startLabel);
    range->addWidget(m_start);
    range->addLayout(count);
    return range;
}

QLayout* COptionsMenu::BuildCalendarChoice() {
    m_calendar = AddCheckBox("calendarChoice", tr("Display a calendar when more than"));
    m_calendarDays = NumberField(this, "daysForCalendar");
    // The calendar day field is enabled only while its checkbox is on.
    connect(m_calendar, &QCheckBox::toggled, m_calendarDays, &QWidget::setEnabled);
    auto* row = new QHBoxLayout;
    row->addWidget(m_calendar);
    row->addWidget(m_calendarDays);
    row->addWidget(new QLabel(tr("days are shown."), this));
    row->addStretch();
    return row;
}

// The arrows cover the same days the field accepts; text that is no number
// starts again from the fewest.
void COptionsMenu::StepDays(int step) {
    // Text that is no number becomes kMinDays whichever arrow is used, since kMinDays - step +
    // step is kMinDays; "5" with Down gives 4, and Up at kMaxDays stays at kMaxDays.
    const int days = DaysIn(m_days).value_or(kMinDays - step);
    m_days->setText(QString::number(std::clamp(days + step, kMinDays, kMaxDays)));
}

void COptionsMenu::Load(const CSettings& settings) {
    // The settings hold these as integers, any nonzero value meaning checked.
    m_inContents->setChecked(settings.m_menuInContents != 0);
    m_shoppingList->setChecked(settings.m_displayShoppingList != 0);
    m_start->setDate(MenuQtDates::ToQDate(MenuDates::FromTime(settings.m_menuDisplayStart)));
    m_days->setText(QString::number(settings.m_menuDisplayDays));
    // A stored 0 means no calendar; the field still shows the 0.
    m_calendar->setChecked(settings.m_daysForCalendar > 0);
    m_calendarDays->setText(QString::number(settings.m_daysForCalendar));
    // toggled is emitted only on a change of state, so the field's enabled state is set here as
    // well in case setChecked changed nothing.
    m_calendarDays->setEnabled(m_calendar->isChecked());
    m_recipes->setChecked(settings.m_displayMenuRecipes != 0);
    m_mealInfo->setChecked(settings.m_showMealInfo != 0);
    m_dayInfo->setChecked(settings.m_showDayInfo != 0);
}

void COptionsMenu::Apply(CSettings& settings) const {
    settings.m_menuInContents = m_inContents->isChecked() ? 1 : 0;
    settings.m_displayShoppingList = m_shoppingList->isChecked() ? 1 : 0;
    // The range starts at the moment of start until a day is picked; an
    // unchanged day keeps that moment, so the range counts as unchanged.
    const MenuDates::Date start = MenuQtDates::FromQDate(m_start->date());
    if (start != MenuDates::FromTime(settings.m_menuDisplayStart)) {
        settings.m_menuDisplayStart = MenuDates::ToTime(start);
    }
    // Text DaysIn rejects leaves the stored day count as it was; Validate refuses the same text.
    if (const auto days = DaysIn(m_days)) {
        settings.m_menuDisplayDays = *days;
    }
    if (!m_calendar->isChecked()) {
        // An unchecked box stores 0, which Load reads back as unchecked.
        settings.m_daysForCalendar = 0;
    } else if (const auto days = DaysIn(m_calendarDays)) {
        settings.m_daysForCalendar = *days;
    }
    settings.m_displayMenuRecipes = m_recipes->isChecked() ? 1 : 0;
    settings.m_showMealInfo = m_mealInfo->isChecked() ? 1 : 0;
    settings.m_showDayInfo = m_dayInfo->isChecked() ? 1 : 0;
}

// A whole number from 1 to 1000; none for anything else.
std::optional<int> COptionsMenu::DaysIn(const QLineEdit* field) {
    const auto value = OptionRange::ParseNumber(field->text().toStdString());
    // The text is parsed as a number that may have a fraction, so "2.5" fails the whole-number
    // check, and "0" falls below kMinDays.
    if (!value || *value != std::floor(*value) || *value < kMinDays || *value > kMaxDays) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool COptionsMenu::Validate() {
    // The day count is always checked, the calendar days only while their box is on, and the first
    // failure stops the check.
    if (!DaysIn(m_days)) {
        return Refuse(m_days);
    }
    if (m_calendar->isChecked() && !DaysIn(m_calendarDays)) {
        return Refuse(m_calendarDays);
    }
    return true;
}

bool COptionsMenu::Refuse(QLineEdit* field) {
    // The warning gives the allowed range; the bad field then gets the focus with its text
    // selected so the user can type over it.
    m_prompts.Message(OptionRange{kMinDays, kMaxDays}.Message(), PromptIcon::Warning);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}
