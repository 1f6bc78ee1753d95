// Filling the rule lists, keeping their choices consistent, and the adding status under the menu tree.
#include "gui/menus/CMenuPropCommon.h"

#include "core/menus/MenuDates.h"
#include "gui/menus/CColTree.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr const char* kChooseMeal = "Select a meal to add recipes to.";

// Builds the list text "the Nth": a last-two-digit value of 11 to 13 always takes "th", otherwise
// the last digit picks the suffix, so 12 gives "the 12th", 22 gives "the 22nd" and 111 gives "the
// 111th".
QString Ordinal(int day) {
    const int lastTwo = day % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = day % 10 == 1 ? "st" : day % 10 == 2 ? "nd" : day % 10 == 3 ? "rd" : "th";
    }
    return QString("the %1%2").arg(day).arg(suffix);
}

} // namespace

// The day, weekday and month lists are filled once here, while the year list waits for ShowRule
// because its years come from the rule. Each list's activated signal, which only a user pick
// emits, hands the picked index to the matching MenuRuleChoice method.
CMenuPropCommon::CMenuPropCommon(int templateId, Profile& profile, int currentYear, QWidget* parent)
    : CGenericDlg(templateId, profile, parent), m_currentYear(currentYear), m_ruleRow(new QWidget(this)),
      m_day(new QComboBox(m_ruleRow)), m_weekday(new QComboBox(m_ruleRow)), m_month(new QComboBox(m_ruleRow)),
      m_year(new QComboBox(m_ruleRow)), m_tree(new CColTree(this)), m_status(new QLabel(this)) {
    m_day->setObjectName("ruleDay");
    m_weekday->setObjectName("ruleWeekday");
    m_month->setObjectName("ruleMonth");
    m_year->setObjectName("ruleYear");
    m_tree->setObjectName("menuTree");
    m_status->setObjectName("addingStatus");
    auto* row = new QHBoxLayout(m_ruleRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel("Use this menu on", m_ruleRow));
    row->addWidget(m_day);
    row->addWidget(m_weekday);
    row->addWidget(new QLabel("of each", m_ruleRow));
    row->addWidget(m_month);
    row->addWidget(new QLabel("of", m_ruleRow));
    row->addWidget(m_year);
    row->addStretch();
    FillLists();
    connect(m_day, &QComboBox::activated, this, [this](int i) { Choose(&MenuRuleChoice::ChooseDay, i); });
    connect(m_weekday, &QComboBox::activated, this, [this](int i) { Choose(&MenuRuleChoice::ChooseWeekday, i); });
    connect(m_month, &QComboBox::activated, this, [this](int i) { Choose(&MenuRuleChoice::ChooseMonth, i); });
    connect(m_year, &QComboBox::activated, this, [this](int i) { Choose(&MenuRuleChoice::ChooseYear, i); });
}

// Index 0 of each list is its "any" entry, so index n stands for day, weekday or month n, the same
// numbers ShowChoice sets directly as current indexes.
void CMenuPropCommon::FillLists() {
    m_day->addItem("every");
    for (int day = 1; day <= 31; ++day) {
        m_day->addItem(Ordinal(day));
    }
    m_weekday->addItem("day");
    for (int weekday = 1; weekday <= 7; ++weekday) {
        m_weekday->addItem(MenuDates::DayName(weekday));
    }
    m_month->addItem("month");
    for (int month = 1; month <= 12; ++month) {
        m_month->addItem(MenuDates::MonthName(month));
    }
}

void CMenuPropCommon::ShowRule(const CMenuRule& rule) {
    // Each call replaces the earlier choice and rebuilds the year list from it: entry 0 is "every
    // year" and entries 1 to YearCount() - 1 are YearAt of the same index, so YearIndex() can be
    // used directly as the list index.
    m_choice.emplace(rule, m_currentYear);
    m_year->clear();
    m_year->addItem("every year");
    for (int index = 1; index < m_choice->YearCount(); ++index) {
        m_year->addItem(QString::number(m_choice->YearAt(index)));
    }
    ShowChoice();
}

void CMenuPropCommon::Choose(void (MenuRuleChoice::*choose)(int), int index) {
    // Picks made before any ShowRule have no choice to change and are dropped.
    if (!m_choice) {
        return;
    }
    ((*m_choice).*choose)(index);
    // All four lists are shown again from the choice, so any field the choice changed in answer to
    // this pick appears too.
    ShowChoice();
}

void CMenuPropCommon::ShowChoice() {
    // Only ShowRule and Choose call this, both with a choice set; the blockers keep these index
    // changes from reaching any listener of the lists' signals.
    const QSignalBlocker blockDay(m_day);
    const QSignalBlocker blockWeekday(m_weekday);
    const QSignalBlocker blockMonth(m_month);
    const QSignalBlocker blockYear(m_year);
    m_day->setCurrentIndex(m_choice->Day());
    m_weekday->setCurrentIndex(m_choice->Weekday());
    m_month->setCurrentIndex(m_choice->Month());
    m_year->setCurrentIndex(m_choice->YearIndex());
}

CMenuRule CMenuPropCommon::ChosenRule() const {
    // Before ShowRule this is a default CMenuRule.
    return m_choice ? m_choice->Rule() : CMenuRule();
}

void CMenuPropCommon::UpdateStatus() {
    const QTreeWidgetItem* node = m_tree->currentItem();
    // The current item counts only while it is also selected; the empty text this leaves is what
    // CMenuProperties reads as nothing selected.
    if (node == nullptr || !node->isSelected()) {
        m_status->clear();
    } else if (m_tree->IsMeal(*node)) {
        m_status->setText(QString("Adding to '%1'.").arg(node->text(CColTree::kLabelColumn)));
    } else {
        m_status->setText(kChooseMeal);
    }
}
