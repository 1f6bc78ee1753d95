// Building the Startup page, its list of known books, and the data folder with its check.
#include "gui/options/COptionsStartup.h"

#include "core/app/DataFolderMove.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBrowseTip = 556;
constexpr const char* kBookFilter = "Recipe Book (.rcp) (*.rcp)";
constexpr const char* kChooseBook = "Add a Recipe Book";

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

COptionsStartup::COptionsStartup(UserPrompts& prompts, QWidget* parent)
    : CGenericPP(kTemplateId, parent), m_prompts(prompts),
      m_openBooks(new QCheckBox(tr("&Open the following Recipe Books:"), this)), m_books(new QListWidget(this)),
      m_new(NewButton("newBook", tr("New"))), m_delete(DeleteButton("deleteBook", tr("Delete"))),
      m_dataFolder(new QLineEdit(this)) {
    setObjectName("startupPage");
    m_openBooks->setObjectName("openBooks");
    m_books->setObjectName("books");
    m_dataFolder->setObjectName("dataFolder");
    auto* browse = Button(this, "browse", tr("Browse..."));
    // kBrowseTip is the id of the Browse button's tooltip.
    SetToolTip(browse, kBrowseTip);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_openBooks);
    top->addStretch();
    top->addWidget(m_new);
    top->addWidget(m_delete);
    layout->addLayout(top);
    layout->addWidget(m_books, 1);
    layout->addWidget(new QLabel(tr("Store the menus, shopping lists and inventory in this folder:"), this));
    auto* folder = new QHBoxLayout;
    folder->addWidget(m_dataFolder, 1);
    folder->addWidget(browse);
    layout->addLayout(folder);

    connect(m_openBooks, &QCheckBox::toggled, this, &COptionsStartup::EnableBookList);
    connect(m_new, &QPushButton::clicked, this, &COptionsStartup::AddBook);
    connect(m_delete, &QPushButton::clicked, this, &COptionsStartup::DeleteSelectedBook);
    connect(browse, &QPushButton::clicked, this, &COptionsStartup::BrowseForFolder);
}

void COptionsStartup::Load(const CSettings& settings) {
    m_openBooks->setChecked(settings.m_openBooksOnStartUp != 0);
    // The list is cleared first so that loading again does not duplicate the books.
    m_books->clear();
    for (const CSettings::KnownBook& book : settings.m_books) {
        // A flag of exactly 1 checks the book for opening at start; any other flag leaves it
        // unchecked.
        AddBookItem(QString::fromStdString(book.path), book.flag == 1);
    }
    // The folder as loaded is kept so that Validate can tell an unchanged folder from a new one.
    m_loadedFolder = settings.m_dataStoragePath;
    m_dataFolder->setText(QString::fromStdString(m_loadedFolder));
    // Called directly because setChecked emits toggled only when the state changes.
    EnableBookList();
}

void COptionsStartup::Apply(CSettings& settings) const {
    settings.m_openBooksOnStartUp = m_openBooks->isChecked() ? 1 : 0;
    // The list is rebuilt from the rows in their order, so additions and deletions both carry
    // over.
    settings.m_books.clear();
    for (int row = 0; row < m_books->count(); ++row) {
        const QListWidgetItem* item = m_books->item(row);
        settings.m_books.push_back({item->text().toStdString(), item->checkState() == Qt::Checked ? 1U : 0U});
    }
    // Trimmed the same way as in Validate, so the checked folder is the one stored.
    settings.m_dataStoragePath = m_dataFolder->text().trimmed().toStdString();
}

void COptionsStartup::EnableBookList() {
    m_books->setEnabled(m_openBooks->isChecked());
}

void COptionsStartup::AddBook() {
    const auto chosen = m_prompts.ChooseFilesToOpen(kChooseBook, {kBookFilter}, {}, false);
    // Only the first chosen file is added.
    if (!chosen.empty()) {
        AddBookPath(chosen.front().string());
    }
}

// A book already listed is not listed again, whatever the case of its name.
void COptionsStartup::AddBookPath(const std::string& path) {
    const QString text = QString::fromStdString(path);
    for (int row = 0; row < m_books->count(); ++row) {
        // Any row whose text begins with the new path, ignoring case, blocks the addition;
        // "C:\Books\A.rcp" already listed blocks "c:\books\a.rcp".
        if (m_books->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            return;
        }
    }
    // A newly added book starts checked, so it opens at start.
    AddBookItem(text, true);
}

void COptionsStartup::AddBookItem(const QString& path, bool openAtStart) {
    auto* item = new QListWidgetItem(path, m_books);
    // The check box lets the user choose per book whether it opens at start.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(openAtStart ? Qt::Checked : Qt::Unchecked);
}

void COptionsStartup::DeleteSelectedBook() {
    // With no current item this deletes a null pointer and does nothing; deleting an item removes
    // its row from the list.
    delete m_books->currentItem();
}

void COptionsStartup::BrowseForFolder() {
    // The chooser starts at the folder as typed, and the field changes only when a folder was
    // chosen.
    if (const auto folder = m_prompts.ChooseFolder(kFolderTitle, m_dataFolder->text().toStdString())) {
        m_dataFolder->setText(QString::fromStdString(folder->string()));
    }
}

// Only a new place is checked: the folder in use stays usable for what it
// holds even when the check would fail (a folder shared read-only).
bool COptionsStartup::Validate() {
    const std::string folder = m_dataFolder->text().trimmed().toStdString();
    std::string problem;
    if (folder.empty()) {
        problem = kNoFolder;
    } else if (!DataFolderMove::SameFolder(folder, m_loadedFolder) && !DataFolderMove::Usable(folder)) {
        problem = FormatMessage(DataFolderMove::kNotWritable, {folder});
    }
    if (problem.empty()) {
        return true;
    }
    // On refusal the user is told, and the folder field is focused and selected, like the Settings
    // page does.
    m_prompts.Message(problem, PromptIcon::Warning);
    m_dataFolder->setFocus(Qt::OtherFocusReason);
    m_dataFolder->selectAll();
    return false;
}
