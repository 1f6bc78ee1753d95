// Building the Settings page in either form, copying the settings in and out, and refusing bad numbers and addresses.
#include "gui/options/COptionsSettings.h"

#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"
#include "core/settings/OptionRange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace {

constexpr int kIngredientFormatsId = 581;
constexpr std::array kTabNames = {"tab1", "tab2", "tab3"};

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(entries);
    return combo;
}

// Two radio buttons whose ids are the setting's values 0 and 1.
QButtonGroup* Choice(QWidget* parent, QVBoxLayout& layout, const char* name, const QString& first,
                     const QString& second) {
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    int id = 0;
    for (const QString& text : {first, second}) {
        auto* button = new QRadioButton(text, parent);
        button->setObjectName(QString(name) + QString::number(id));
        group->addButton(button, id++);
        layout.addWidget(button);
    }
    return group;
}

QString FormatTab(double value) {
    char buffer[32];
    // std::to_chars without a format gives the shortest text that reads back the same value: 1.5
    // gives "1.5" and 2.0 gives "2"; on failure the field is left empty.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? QString::fromLatin1(buffer, static_cast<int>(end - buffer)) : QString();
}

bool IsWebAddress(const QString& text) {
    for (const QString& scheme : {QStringLiteral("http://"), QStringLiteral("https://")}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive) && text.size() > scheme.size() && !text.contains(' ')) {
            return true;
        }
    }
    return false;
}

} // namespace

COptionsSettings::COptionsSettings(ViewKind view, UserPrompts& prompts, QWidget* parent)
    : CGenericPP(view == ViewKind::Html ? kHtmlTemplate : kRichTextTemplate, parent), m_view(view), m_prompts(prompts) {
    setObjectName("settingsPage");
    auto* layout = new QVBoxLayout(this);
    BuildCommon(*layout);
    if (view == ViewKind::Html) {
        BuildHtmlChoices(*layout);
    } else {
        BuildRichTextChoices(*layout);
    }
    BuildIngredientFormat(*layout);
    auto* web = new QFormLayout;
    m_webHost = new QLineEdit(this);
    m_webHost->setObjectName("webHost");
    web->addRow(tr("Recipes and news from the &web site:"), m_webHost);
    m_undoSteps = new QLineEdit(this);
    m_undoSteps->setObjectName("undoSteps");
    m_undoSteps->setMaximumWidth(60);
    web->addRow(tr("&Undo steps:"), m_undoSteps);
    layout->addLayout(web);
    layout->addStretch();
}

void COptionsSettings::BuildCommon(QVBoxLayout& layout) {
    m_displayPictures = CheckBox(this, "displayPictures", tr("&Display pictures"));
    layout.addWidget(m_displayPictures);
    auto* clicks = new QFormLayout;
    m_singleClick = Combo(this, "singleClick", {tr("Selects"), tr("Displays")});
    m_doubleClick = Combo(this, "doubleClick", {tr("Displays"), tr("Properties")});
    clicks->addRow(tr("Single click:"), m_singleClick);
    clicks->addRow(tr("Double click:"), m_doubleClick);
    layout.addLayout(clicks);
    m_showAfterExport = CheckBox(this, "showAfterExport", tr("Display exported data"));
    m_indexedSearch = CheckBox(this, "indexedSearch", tr("Index the search tool"));
    layout.addWidget(m_showAfterExport);
    layout.addWidget(m_indexedSearch);
}

void COptionsSettings::BuildHtmlChoices(QVBoxLayout& layout) {
    m_actionLinks = CheckBox(this, "actionLinks", tr("Show action links (Modify, + Favorites...)"));
    m_navigationLinks = CheckBox(this, "navigationLinks", tr("Show navigation links"));
    layout.addWidget(m_actionLinks);
    layout.addWidget(m_navigationLinks);
    m_recipeLayout = Choice(this, layout, "recipeLayout", tr("Display recipe instructions below ingredients"),
                            tr("Display recipe instructions to the right of ingredients"));
}

void COptionsSettings::BuildRichTextChoices(QVBoxLayout& layout) {
    m_appendItems = Choice(this, layout, "appendItems", tr("&Clear view when displaying a new item"),
                           tr("&Append new items in the view"));
    auto* clear = new QPushButton(tr("Clear &Now"), this);
    clear->setObjectName("clearNow");
    auto* row = new QHBoxLayout;
    row->addWidget(clear);
    row->addStretch();
    layout.addLayout(row);
    connect(clear, &QPushButton::clicked, this, &COptionsSettings::clearViewRequested);
}

void COptionsSettings::BuildIngredientFormat(QVBoxLayout& layout) {
    QStringList formats;
    for (const std::string& format : StringTable::List(kIngredientFormatsId)) {
        formats << QString::fromStdString(format);
    }
    m_ingredientFormat = Combo(this, "ingredientFormat", formats);
    auto* form = new QFormLayout;
    form->addRow(tr("Format ingredients:"), m_ingredientFormat);
    auto* tabs = new QHBoxLayout;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i] = new QLineEdit(this);
        m_tabs[i]->setObjectName(kTabNames[i]);
        m_tabs[i]->setMaximumWidth(60);
        tabs->addWidget(m_tabs[i]);
    }
    tabs->addWidget(new QLabel(tr("in."), this));
    tabs->addStretch();
    form->addRow(tr("Tab / column widths:"), tabs);
    layout.addLayout(form);
    // Load calls EnableTabStops itself, because setCurrentIndex emits no signal when the index
    // does not change.
    connect(m_ingredientFormat, &QComboBox::currentIndexChanged, this, &COptionsSettings::EnableTabStops);
}

// The tab stops mean nothing to text padded with spaces.
void COptionsSettings::EnableTabStops() {
    for (QLineEdit* tab : m_tabs) {
        // Entry 0 is the space-padded format, so only the later entries enable the three fields.
        tab->setEnabled(m_ingredientFormat->currentIndex() > 0);
    }
}

void COptionsSettings::Load(const CSettings& settings) {
    m_displayPictures->setChecked(settings.m_displayBitmaps != 0);
    // Entry 1 of the single-click combo (Displays) stands for a nonzero setting.
    m_singleClick->setCurrentIndex(settings.m_singleClickDisplay != 0 ? 1 : 0);
    // The double-click combo maps the other way: a nonzero setting selects entry 0 (Displays), and
    // Apply writes 1 back for entry 0.
    m_doubleClick->setCurrentIndex(settings.m_doubleClickDisplay != 0 ? 0 : 1);
    m_showAfterExport->setChecked(settings.m_showAfterExport != 0);
    m_indexedSearch->setChecked(settings.m_indexedSearch != 0);
    if (m_view == ViewKind::Html) {
        m_actionLinks->setChecked(settings.m_showActionLinks != 0);
        m_navigationLinks->setChecked(settings.m_showNavigationLinks != 0);
        m_recipeLayout->button(settings.m_useAltRecipeFormat != 0 ? 1 : 0)->setChecked(true);
    } else {
        m_appendItems->button(settings.m_appendItemsToView != 0 ? 1 : 0)->setChecked(true);
    }
    // A stored format beyond the table is clamped; a stored 9 with four entries selects entry 3.
    m_ingredientFormat->setCurrentIndex(std::clamp(settings.m_ingredientFormat, 0, m_ingredientFormat->count() - 1));
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i]->setText(FormatTab(settings.m_tabs[i]));
    }
    m_undoSteps->setText(QString::number(settings.m_undoSteps));
    EnableTabStops();
}

void COptionsSettings::Apply(CSettings& settings) const {
    settings.m_displayBitmaps = m_displayPictures->isChecked() ? 1 : 0;
    settings.m_singleClickDisplay = m_singleClick->currentIndex();
    // Entry 0 (Displays) is written back as 1, the reverse of Load.
    settings.m_doubleClickDisplay = m_doubleClick->currentIndex() == 0 ? 1 : 0;
    settings.m_showAfterExport = m_showAfterExport->isChecked() ? 1 : 0;
    settings.m_indexedSearch = m_indexedSearch->isChecked() ? 1 : 0;
    if (m_view == ViewKind::Html) {
        settings.m_showActionLinks = m_actionLinks->isChecked() ? 1 : 0;
        settings.m_showNavigationLinks = m_navigationLinks->isChecked() ? 1 : 0;
        settings.m_useAltRecipeFormat = m_recipeLayout->checkedId() == 1 ? 1 : 0;
    } else {
        settings.m_appendItemsToView = m_appendItems->checkedId() == 1 ? 1 : 0;
    }
    settings.m_ingredientFormat = m_ingredientFormat->currentIndex();
    // The stops are stored only when all three parse and CheckTabStops finds no problem; otherwise
    // the settings keep their old stops.
    if (const auto tabs = TypedTabs(); tabs && !CheckTabStops(*tabs)) {
        settings.m_tabs = *tabs;
    }
    // Undo steps that are not a whole number in range leave the stored value unchanged.
    if (const auto steps = TypedUndoSteps()) {
        settings.m_undoSteps = *steps;
    }
}

std::optional<std::array<double, 3>> COptionsSettings::TypedTabs() const {
    std::array<double, 3> tabs{};
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        // The first field that is not a number makes the whole result empty, so the stops are
        // never partly filled.
        const auto value = OptionRange::ParseNumber(m_tabs[i]->text().toStdString());
        if (!value) {
            return std::nullopt;
        }
        tabs[i] = *value;
    }
    return tabs;
}

void COptionsSettings::SetWebHost(const std::string& host) {
    m_webHost->setText(QString::fromStdString(host));
}

std::string COptionsSettings::WebHost() const {
    return m_webHost->text().trimmed().toStdString();
}

bool COptionsSettings::Validate() {
    // The checks run in this order and stop at the first refusal, so the user sees one message at
    // a time.
    return ValidateTabStops() && ValidateWebHost() && ValidateUndoSteps();
}

// Tab stops the user cannot edit (the format pads with spaces) are kept as
// they are, whatever they hold.
bool COptionsSettings::ValidateTabStops() {
    if (m_ingredientFormat->currentIndex() == 0) {
        return true;
    }
    for (QLineEdit* tab : m_tabs) {
        if (!OptionRange::ParseNumber(tab->text().toStdString())) {
            return Refuse(tab, kNotANumber);
        }
    }
    // Every field parsed in the loop above, so TypedTabs has a value here; CheckTabStops names the
    // offending stop by index, and its range supplies the message.
    if (const auto problem = CheckTabStops(*TypedTabs())) {
        return Refuse(m_tabs[static_cast<std::size_t>(problem->index)], problem->range.Message());
    }
    return true;
}

bool COptionsSettings::ValidateWebHost() {
    // Refuse always returns false, so the result is true only for a web address.
    return IsWebAddress(m_webHost->text().trimmed()) || Refuse(m_webHost, kNotAWebSite);
}

bool COptionsSettings::ValidateUndoSteps() {
    if (TypedUndoSteps()) {
        return true;
    }
    const bool number = OptionRange::ParseNumber(m_undoSteps->text().toStdString()).has_value();
    // A number that is out of range or not whole (such as 2.5) gets the range message; text that
    // is not a number gets kNotANumber.
    return Refuse(m_undoSteps, number ? OptionRange::UndoSteps().Message() : kNotANumber);
}

std::optional<int> COptionsSettings::TypedUndoSteps() const {
    const auto value = OptionRange::ParseNumber(m_undoSteps->text().toStdString());
    // A value must parse, lie in the undo range and have no fraction; 12 gives 12, while 12.5
    // gives nothing.
    if (!value || !OptionRange::UndoSteps().Contains(*value) || *value != std::floor(*value)) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool COptionsSettings::Refuse(QLineEdit* field, const std::string& message) {
    m_prompts.Message(message, PromptIcon::Warning);
    // The refused field gets the focus with its text selected, so the user can retype it at once.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}
