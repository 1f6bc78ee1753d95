// The Nutrients page: the two label settings, the check list of nutrients, and the folder with its chooser.
#include "gui/nutrition/COptionsNutrientPP.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/NutrientChoice.h"
#include "core/nutrition/NutrientFolder.h"
#include "core/settings/CSettings.h"
#include "gui/nutrition/CPathDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Placeholder row shown, disabled, when the database's nutrient table is empty; it carries no id,
// so Choice skips it and returns an empty map.
constexpr const char* kNotFound = "Nutrient Database not found...";
constexpr int kBrowseTip = 556;

// The folder as the database keeps it: without a separator at the end, so
// that "/data/" and "/data" are the same folder.
std::string WithoutTrailingSeparator(std::string folder) {
    // The loop stops at one character, so a bare "/" stays "/" while "/data//" becomes "/data".
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

} // namespace

// The nutrient list is filled once, here, from the database's current load flags; Load only sets
// the two check boxes and the folder, so reopening the settings never changes the ticks.
COptionsNutrientPP::COptionsNutrientPP(const Nutrient::Database& database, UserPrompts& prompts, QWidget* parent)
    : CGenericPP(kTemplateId, parent), m_database(database), m_prompts(prompts),
      m_show(new QCheckBox("Display the Nutrition Facts table for recipes", this)),
      m_cache(new QCheckBox("Store nutrient information with the recipes", this)), m_nutrients(new QListWidget(this)),
      m_folder(new QLineEdit(this)) {
    setObjectName("optionsNutrients");
    m_show->setObjectName("showNutrients");
    m_cache->setObjectName("cacheNutrients");
    m_nutrients->setObjectName("nutrientList");
    m_folder->setObjectName("nutrientFolder");
    auto* browse = new QToolButton(this);
    browse->setObjectName("browse");
    browse->setText("...");
    SetToolTip(browse, kBrowseTip);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_show);
    layout->addWidget(m_cache);
    layout->addWidget(new QLabel("Select the nutrients to load from the USDA database:", this));
    layout->addWidget(m_nutrients, 1);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("Database:", this));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);

    connect(browse, &QToolButton::clicked, this, &COptionsNutrientPP::Browse);
    // Leaving the folder box blank puts the loaded folder back (see TidyFolder), so the field is
    // never left empty after editing.
    connect(m_folder, &QLineEdit::editingFinished, this, &COptionsNutrientPP::TidyFolder);
    FillNutrients();
}

// The three nutrients every total is built on cannot be unticked.
void COptionsNutrientPP::FillNutrients() {
    // Ticks come from the database's current load flags, not from CSettings.
    const auto choice = Nutrient::NutrientChoice::Current(m_database);
    for (const auto& [id, nutrient] : m_database.NutrientTable()) {
        auto* row = new QListWidgetItem(QString::fromStdString(nutrient.name), m_nutrients);
        row->setData(Qt::UserRole, id);
        row->setCheckState(choice.at(id) ? Qt::Checked : Qt::Unchecked);
        if (Nutrient::NutrientChoice::IsFixed(id)) {
            // Dropping both flags greys the row and stops the user toggling it, but the row keeps
            // its check state, so Choice still reports it.
            row->setFlags(row->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
        }
    }
    if (m_nutrients->count() == 0) {
        m_nutrients->addItem(kNotFound);
        m_nutrients->setEnabled(false);
    }
}

void COptionsNutrientPP::Load(const CSettings& settings) {
    m_show->setChecked(settings.m_showNutrientInfo != 0);
    m_cache->setChecked(settings.m_cacheNutrientInfo != 0);
    // Stored without a trailing separator so that Validate and Commit, comparing it with Folder(),
    // do not treat "/data/" against "/data" as a move.
    m_loadedFolder = WithoutTrailingSeparator(m_database.Folder().string());
    m_folder->setText(QString::fromStdString(m_loadedFolder));
}

void COptionsNutrientPP::Apply(CSettings& settings) const {
    settings.m_showNutrientInfo = m_show->isChecked() ? 1 : 0;
    settings.m_cacheNutrientInfo = m_cache->isChecked() ? 1 : 0;
}

std::map<int, bool> COptionsNutrientPP::Choice() const {
    std::map<int, bool> choice;
    for (int row = 0; row < m_nutrients->count(); ++row) {
        const QListWidgetItem* item = m_nutrients->item(row);
        const QVariant id = item->data(Qt::UserRole);
        // Only rows with an id count; the placeholder row has no UserRole data.
        if (id.isValid()) {
            choice[id.toInt()] = item->checkState() == Qt::Checked;
        }
    }
    return choice;
}

std::string COptionsNutrientPP::Folder() const {
    // Trimmed, then stripped, so "  /data/ " gives "/data".
    return WithoutTrailingSeparator(m_folder->text().trimmed().toStdString());
}

void COptionsNutrientPP::TidyFolder() {
    if (m_folder->text().trimmed().isEmpty()) {
        m_folder->setText(QString::fromStdString(m_loadedFolder));
    }
}

void COptionsNutrientPP::Browse() {
    // CPathDialog yields a folder only when it passed the folder check; on cancel or refusal the
    // text is left as it was.
    const auto chosen = CPathDialog(m_prompts, Folder()).Run();
    if (chosen) {
        m_folder->setText(QString::fromStdString(WithoutTrailingSeparator(chosen->string())));
    }
}

bool COptionsNutrientPP::Validate() {
    // Runs first so that a blank field is judged as the loaded folder rather than as an empty
    // path.
    TidyFolder();
    // The unchanged folder is accepted without checking; only a different folder goes through
    // NutrientFolder::Check, which may prompt the user.
    if (Folder() == m_loadedFolder || Nutrient::NutrientFolder::Check(Folder(), m_prompts)) {
        return true;
    }
    // Focus goes to the folder box so the user can correct the path that was refused.
    m_folder->setFocus();
    return false;
}
