// Following the menu export's first day, last day and number of days, and the two appendix choices.
#include "gui/wizards/MenuDaysChoice.h"

#include "core/exporting/ExportWizardState.h"
#include "gui/menus/MenuQtDates.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A date field with a calendar popup that shows the weekday and the full month name.
QDateEdit* DateField(QWidget* parent, const char* name) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(name);
    field->setCalendarPopup(true);
    field->setDisplayFormat("dddd, MMMM dd, yyyy");
    return field;
}

} // namespace

MenuDaysChoice::MenuDaysChoice(ExportWizardState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_first(DateField(this, "firstDay")), m_last(DateField(this, "lastDay")),
      m_days(new QSpinBox(this)), m_shoppingList(new QCheckBox("Add a &Shopping list for the menu", this)),
      m_recipes(new QCheckBox("Add &recipes to the end of the menu", this)) {
    setObjectName("menuDaysChoice");
    m_days->setObjectName("numberOfDays");
    // At least one day, so the last day can never come before the first.
    m_days->setRange(1, ExportWizardState::kMaxMenuDays);
    m_shoppingList->setObjectName("menuShoppingList");
    m_recipes->setObjectName("menuRecipes");
    auto* form = new QFormLayout;
    form->addRow("&First Day:", m_first);
    form->addRow("&Last Day:", m_last);
    form->addRow("&Number of Days:", m_days);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_shoppingList);
    layout->addWidget(m_recipes);
    layout->addStretch(1);

    // Each day control writes only its own value into the state, which derives the other two; Show
    // then puts all three back into the controls.
    connect(m_first, &QDateEdit::dateChanged, this, &MenuDaysChoice::OnFirstDayChanged);
    connect(m_last, &QDateEdit::dateChanged, this, &MenuDaysChoice::OnLastDayChanged);
    connect(m_days, &QSpinBox::valueChanged, this, &MenuDaysChoice::OnDaysChanged);
    // The appendix choices depend on nothing else, so they are written straight into the state
    // without calling Show.
    connect(m_shoppingList, &QCheckBox::toggled, this, [this](bool on) { m_state.menuShoppingList = on; });
    connect(m_recipes, &QCheckBox::toggled, this, [this](bool on) { m_state.menuRecipes = on; });
    // Fills the controls from the state's current choices; the change signals this emits are
    // ignored because m_showing is set.
    Show();
}

void MenuDaysChoice::Show() {
    // setDate and setValue emit the change signals, which would otherwise call the handlers again
    // and write half-updated values back into the state.
    m_showing = true;
    m_first->setDate(MenuQtDates::ToQDate(m_state.menuStart));
    // The minimum follows the first day, so the last-day calendar offers no earlier date.
    m_last->setMinimumDate(m_first->date());
    m_last->setDate(MenuQtDates::ToQDate(m_state.MenuLastDay()));
    m_days->setValue(m_state.menuDays);
    m_shoppingList->setChecked(m_state.menuShoppingList);
    m_recipes->setChecked(m_state.menuRecipes);
    m_showing = false;
}

// For example, moving the first day hands the new date to the state, and Show then displays
// whatever last day and count the state derived from it.
void MenuDaysChoice::OnFirstDayChanged() {
    if (!m_showing) {
        m_state.SetMenuFirstDay(MenuQtDates::FromQDate(m_first->date()));
        Show();
    }
}

void MenuDaysChoice::OnLastDayChanged() {
    if (!m_showing) {
        m_state.SetMenuLastDay(MenuQtDates::FromQDate(m_last->date()));
        Show();
    }
}

// The spin box's range already keeps days between 1 and kMaxMenuDays.
void MenuDaysChoice::OnDaysChanged(int days) {
    if (!m_showing) {
        m_state.SetMenuDays(days);
        Show();
    }
}
