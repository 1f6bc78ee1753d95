// The icon page's category tabs and icon list, and trying a picture as its kind's default.
#include "gui/sheets/CIconPP.h"

#include "core/platform/StringTable.h"
#include "gui/controls/CIconList.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// String-list id of the category names. Entry i becomes the tooltip of tab i, and an index past
// the list's end leaves that tooltip empty.
constexpr int kCategoryNames = 560;
// Each list item carries its catalogue id under this role. SelectIcon and OnIconChosen read the id
// back from here, not from the item's row.
constexpr int kIdRole = Qt::UserRole;

// The category shown last, kept for the run.
IconCatalog::Category& LastCategory() {
    // A function-local static, so every icon page in the run shares it. The first page opens on
    // General; each later page opens on the tab the user last switched to.
    static IconCatalog::Category category = IconCatalog::General;
    return category;
}

} // namespace

// An icon of -1 means the kind's default is in use. For example, CIconPP(-1, 12) starts with
// chosen 12 and default 12, so the box is ticked and StoredIcon gives -1.
CIconPP::CIconPP(int icon, int defaultIcon)
    : CGenericPP(kTemplate), m_categories(new QTabBar(this)), m_icons(new QListWidget(this)),
      m_defaultBox(new QCheckBox(tr("&Default"), this)), m_chosen(icon == -1 ? defaultIcon : icon),
      m_default(defaultIcon) {
    m_categories->setObjectName("categories");
    m_icons->setObjectName("icons");
    m_defaultBox->setObjectName("default");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_categories);
    layout->addWidget(m_icons, 1);
    layout->addWidget(m_defaultBox);

    const std::vector<std::string> names = StringTable::List(kCategoryNames);
    m_categories->setIconSize(QSize(CIconList::kWidth, CIconList::kHeight));
    m_categories->setExpanding(false);
    for (int category = 0; category < IconCatalog::CategoryCount; ++category) {
        const auto which = static_cast<IconCatalog::Category>(category);
        const QString name = static_cast<std::size_t>(category) < names.size()
                                 ? QString::fromStdString(names[static_cast<std::size_t>(category)])
                                 : QString();
        // Tabs show no text, only the category's first catalogue icon; the category name appears
        // only as the tooltip.
        const int tab = m_categories->addTab(CIconList::Global().Icon(IconCatalog::IdAt(which, 0)), QString());
        m_categories->setTabToolTip(tab, name);
    }
    m_icons->setViewMode(QListView::ListMode);
    m_icons->setIconSize(QSize(CIconList::kWidth, CIconList::kHeight));
    SetToolTip(m_defaultBox, tr("Use this icon for every item of this kind that has no icon of its own"));

    connect(m_categories, &QTabBar::currentChanged, this, [this](int index) {
        LastCategory() = static_cast<IconCatalog::Category>(index);
        FillIcons();
    });
    connect(m_icons, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* item) { OnIconChosen(item); });
    connect(m_defaultBox, &QCheckBox::toggled, this, &CIconPP::OnDefaultToggled);

    // setCurrentIndex fires currentChanged only when the index actually changes. The explicit
    // FillIcons below covers the case where the remembered category is already tab 0.
    ShowCategory(LastCategory());
    FillIcons();
    UpdateDefaultBox();
}

void CIconPP::ShowCategory(IconCatalog::Category category) {
    m_categories->setCurrentIndex(static_cast<int>(category));
}

IconCatalog::Category CIconPP::ShownCategory() const {
    return static_cast<IconCatalog::Category>(m_categories->currentIndex());
}

// Unknown ids are ignored. If the id's row is found, setCurrentRow fires currentItemChanged, which
// updates m_chosen and the box through OnIconChosen.
void CIconPP::SelectIcon(int id) {
    if (!IconCatalog::Exists(id)) {
        return;
    }
    ShowCategory(IconCatalog::CategoryOf(id));
    for (int row = 0; row < m_icons->count(); ++row) {
        if (m_icons->item(row)->data(kIdRole).toInt() == id) {
            m_icons->setCurrentRow(row);
            return;
        }
    }
}

void CIconPP::SetDefaultTicked(bool ticked) {
    m_defaultBox->setChecked(ticked);
}

void CIconPP::FillIcons() {
    // Blocked so that clearing and re-marking the current item do not run OnIconChosen. If
    // m_chosen is not in this category, no row is current.
    const QSignalBlocker blocker(m_icons);
    m_icons->clear();
    const IconCatalog::Category category = ShownCategory();
    for (int i = 0; i < IconCatalog::Count(category); ++i) {
        const int id = IconCatalog::IdAt(category, i);
        auto* item = new QListWidgetItem(CIconList::Global().Icon(id), CIconList::Name(id), m_icons);
        item->setData(kIdRole, id);
        if (id == m_chosen) {
            m_icons->setCurrentItem(item);
        }
    }
}

void CIconPP::OnIconChosen(const QListWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    m_chosen = item->data(kIdRole).toInt();
    UpdateDefaultBox();
}

// Ticking makes the chosen icon the default and remembers the one it
// replaced; clearing goes back to that one, so trying a default costs nothing.
void CIconPP::OnDefaultToggled(bool ticked) {
    if (ticked) {
        // Earlier defaults form a stack. For example, with default 5, tick on 8 gives stack [5]
        // and default 8. Choosing 9 and ticking gives [5, 8] and default 9. Clearing restores 8
        // and leaves [5].
        m_earlierDefaults.push_back(m_default);
        m_default = m_chosen;
        return;
    }
    // With an empty stack the default stays as it is. The box is then re-ticked when the chosen
    // icon still equals the default, for example after clearing the box on a page opened with the
    // default.
    if (!m_earlierDefaults.empty()) {
        m_default = m_earlierDefaults.back();
        m_earlierDefaults.pop_back();
    }
    UpdateDefaultBox();
}

void CIconPP::UpdateDefaultBox() {
    // Blocked so that setting the tick here never runs OnDefaultToggled and never pushes or pops a
    // default.
    const QSignalBlocker blocker(m_defaultBox);
    m_defaultBox->setChecked(m_chosen == m_default);
}
