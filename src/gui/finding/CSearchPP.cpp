// The Search page: its controls, the word search, What Can I Make? and showing the results.
#include "gui/finding/CSearchPP.h"

#include "core/finding/HaveList.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "core/shopping/KitchenLists.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CProgressBar.h"
#include "gui/finding/IngredientCheckModel.h"
#include "gui/finding/RecipeListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

// The finder is given the document's collection of open books, and the result model reads the
// document's settings for icons.
CSearchPP::CSearchPP(CSavorbridgeDoc& doc, QWidget* parent)
    : CCmdPP(kTemplateId, parent), m_doc(doc), m_finder(doc.Books().All()),
      m_results(new RecipeListModel(doc.Settings(), this)) {
    // The widgets must exist before ShowMode, which hides and shows them and reads the Use
    // ingredient list box.
    BuildControls();
    ShowMode();
    // Results point into the books: a recipe leaves the list before it is destroyed.
    connect(&m_doc, &CSavorbridgeDoc::objectDeleting, this,
            [this](CRecipeObj* object) { m_results->RemoveWithin(*object); });
    // Closing a book takes out every result inside it, since its recipes go with it.
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this, [this](CRecipeBook* book) { m_results->RemoveWithin(*book); });
    // Only a recipe's own change redraws its rows; a change to a chapter or book is not a recipe
    // and is ignored here.
    connect(&m_doc, &CSavorbridgeDoc::objectChanged, this, [this](CRecipeObj* object) {
        if (const auto* recipe = dynamic_cast<const CRecipe*>(object)) {
            m_results->Refresh(*recipe);
        }
    });
    // Searching without the index leaves it as memory nobody uses.
    connect(&m_doc, &CSavorbridgeDoc::settingsChanged, this, [this] {
        // A setting of zero means scanning; the index is only dropped on that change and is not
        // built here when the setting turns back on.
        if (m_doc.Settings().m_indexedSearch == 0) {
            DropIndex();
        }
    });
}

CSearchPP::~CSearchPP() = default;

void CSearchPP::BuildControls() {
    m_query = new QComboBox(this);
    m_query->setObjectName("queryBox");
    m_query->setEditable(true);
    // Typed queries are not added by the combo box itself; RememberQuery adds one only after it
    // has been searched for.
    m_query->setInsertPolicy(QComboBox::NoInsert);
    m_queryLabel = new QLabel("&Search:", this);
    m_queryLabel->setBuddy(m_query);
    m_go = new QPushButton("&Go", this);
    m_go->setObjectName("goButton");
    m_any = new QRadioButton("&Any", this);
    m_any->setObjectName("anyButton");
    m_any->setToolTip("Search for ANY of the words or phrases");
    // Any is the match used until All is chosen.
    m_any->setChecked(true);
    m_all = new QRadioButton("A&ll", this);
    m_all->setObjectName("allButton");
    m_all->setToolTip("Search for ALL of the words or phrases");
    m_haveLabel = new QLabel("Type the ingredients you have, separated by commas:", this);
    m_haveLabel->setWordWrap(true);
    m_have = new QLineEdit(this);
    m_have->setObjectName("haveEdit");
    m_haveLabel->setBuddy(m_have);
    m_list = new QListView(this);
    m_list->setObjectName("searchResults");
    m_list->setModel(m_results);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_status = new QLabel(this);
    m_status->setObjectName("searchStatus");
    m_status->setWordWrap(true);

    // Rows: 0 query and Go, 1 Any and All, 2 and 3 the typed ingredients, 4 to 6 the check list
    // (BuildIngredientList), 7 the results, 8 the status.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_queryLabel, 0, 0);
    layout->addWidget(m_query, 0, 1, 1, 2);
    layout->addWidget(m_go, 0, 3);
    layout->addWidget(m_any, 1, 1);
    layout->addWidget(m_all, 1, 2);
    layout->addWidget(m_haveLabel, 2, 0, 1, 4);
    layout->addWidget(m_have, 3, 0, 1, 3);
    BuildIngredientList(*layout);
    layout->addWidget(m_list, 7, 0, 1, 4);
    layout->addWidget(m_status, 8, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    // Rows 6 and 7 take the spare height, so the check list and the results share it.
    layout->setRowStretch(6, 1);
    layout->setRowStretch(7, 1);

    connect(m_query, &QComboBox::editTextChanged, this, &CSearchPP::UpdateGoButton);
    // Return in either field goes through OnGo, which still honours the Go button's enabled state.
    connect(m_query->lineEdit(), &QLineEdit::returnPressed, this, &CSearchPP::OnGo);
    connect(m_have, &QLineEdit::returnPressed, this, &CSearchPP::OnGo);
    connect(m_have, &QLineEdit::textChanged, this, &CSearchPP::UpdateGoButton);
    connect(m_go, &QPushButton::clicked, this, &CSearchPP::OnGo);
    // Moving the current row only shows the recipe under the single-click setting; activation
    // (double-click or Enter) always shows it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { OnResultChosen(index, false); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { OnResultChosen(index, true); });
}

// The ingredient check list: the ingredients of the open books with a check
// box each, in place of typing them when "Use ingredient list" is checked.
void CSearchPP::BuildIngredientList(QGridLayout& layout) {
    m_useList = new QCheckBox("&Use ingredient list", this);
    m_useList->setObjectName("useIngredientList");
    m_useList->setChecked(true);
    m_checkLabel = new QLabel("Check the ingredients you have:", this);
    m_checkLabel->setWordWrap(true);
    // The check model reads m_ingredients, which this page rebuilds; the model's checks are kept
    // by key across those rebuilds.
    m_checks = new IngredientCheckModel(m_ingredients, m_doc.Settings(), this);
    m_checkList = new QListView(this);
    m_checkList->setObjectName("ingredientChecks");
    m_checkList->setModel(m_checks);
    m_checkList->setUniformItemSizes(true);
    // Extended selection allows several rows at once, which the checkFlipped handler below relies
    // on.
    m_checkList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_checkLabel->setBuddy(m_checkList);
    layout.addWidget(m_useList, 4, 0, 1, 4);
    layout.addWidget(m_checkLabel, 5, 0, 1, 4);
    layout.addWidget(m_checkList, 6, 0, 1, 4);
    connect(m_useList, &QCheckBox::toggled, this, &CSearchPP::ShowMode);
    // A click on one of several selected rows gives them all its new state.
    connect(m_checks, &IngredientCheckModel::checkFlipped, this, [this](const QModelIndex& index, bool checked) {
        // A click on a row outside the selection changes that row alone.
        if (m_checkList->selectionModel()->isSelected(index)) {
            m_checks->SetChecked(m_checkList->selectionModel()->selectedIndexes(), checked);
        }
    });
    // Outside What Can I Make? the ingredient index is left as it is; ShowMode rebuilds it on
    // entering the mode.
    const auto refresh = [this] {
        if (m_whatCanIMake) {
            RefreshIngredients();
        }
    };
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, refresh);
    connect(&m_doc, &CSavorbridgeDoc::objectChanged, this, refresh);
    connect(&m_doc, &CSavorbridgeDoc::objectAdded, this, refresh);
    // The entries point at recipes: they are dropped at once and built again
    // once the deletion is done.
    const auto dropped = [this] {
        m_ingredients.Rebuild({});
        m_checks->Reset();
        // Posted with a zero delay, the rebuild runs after the current signal has returned, when
        // the deleted object or closed book is gone from the books.
        QTimer::singleShot(0, this, [this] {
            if (m_whatCanIMake) {
                RefreshIngredients();
            }
        });
    };
    connect(&m_doc, &CSavorbridgeDoc::objectDeleting, this, dropped);
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this, dropped);
}

void CSearchPP::RefreshIngredients() {
    std::vector<CRecipeBook*> books;
    // The index is given plain pointers to the books, which the document keeps owning.
    for (const auto& book : m_doc.Books().All()) {
        books.push_back(book.get());
    }
    m_ingredients.Rebuild(books);
    m_checks->Reset();
}

void CSearchPP::ToggleWhatCanIMake() {
    m_whatCanIMake = !m_whatCanIMake;
    ShowMode();
}

void CSearchPP::ShowMode() {
    // The casts give the initializer list a single element type.
    for (QWidget* widget : {static_cast<QWidget*>(m_queryLabel), static_cast<QWidget*>(m_query),
                            static_cast<QWidget*>(m_any), static_cast<QWidget*>(m_all)}) {
        widget->setVisible(!m_whatCanIMake);
    }
    const bool useList = m_useList->isChecked();
    m_useList->setVisible(m_whatCanIMake);
    m_checkLabel->setVisible(m_whatCanIMake && useList);
    m_checkList->setVisible(m_whatCanIMake && useList);
    m_haveLabel->setVisible(m_whatCanIMake && !useList);
    m_have->setVisible(m_whatCanIMake && !useList);
    // Entering the mode rebuilds the ingredient list, so it reflects the books as they are now.
    if (m_whatCanIMake) {
        RefreshIngredients();
    }
    UpdateGoButton();
}

// In What Can I Make? mode the staples alone are a list worth asking about.
void CSearchPP::UpdateGoButton() {
    m_go->setEnabled(m_whatCanIMake || !m_query->currentText().isEmpty());
}

void CSearchPP::OnGo() {
    // Return in a field reaches here even when the button is disabled, so an empty query in search
    // mode does nothing.
    if (!m_go->isEnabled()) {
        return;
    }
    if (m_whatCanIMake) {
        RunWhatCanIMake();
        return;
    }
    RunSearch();
}

void CSearchPP::RunSearch() {
    const QString query = m_query->currentText();
    if (query.isEmpty()) {
        return;
    }
    RememberQuery(query);
    // The old results are taken out before the search starts, so during it the list shows none of
    // them.
    m_results->SetRecipes({});
    const auto method =
        m_doc.Settings().m_indexedSearch != 0 ? RecipeFinder::Method::Indexed : RecipeFinder::Method::Scanning;
    const WordMatch match = m_all->isChecked() ? WordMatch::All : WordMatch::Any;
    // The bar lives until this function returns; with no main window it is null and the finder
    // gets no callback.
    const auto progress = StartProgress();
    ShowResults(m_finder.Search(query.toStdString(), match, method), kNotFound);
    // The callback holds a raw pointer to the bar, so it is cleared here while the bar still
    // exists.
    m_finder.SetProgress({});
}

void CSearchPP::RunWhatCanIMake() {
    // The staples always count as on hand, which is why Go stays enabled in this mode with nothing
    // typed or checked.
    HaveList have = HaveList::WithStaples();
    // The kitchen's stock counts as on hand when the inventory's options say so.
    for (const std::string& name : m_doc.Lists().GetInventory().InventoryNamesOnHand()) {
        have.Add(name);
    }
    // Either the checked ingredients or the typed text is added, never both, following the Use
    // ingredient list box.
    if (m_useList->isChecked()) {
        for (const std::string& name : m_checks->CheckedNames()) {
            have.Add(name);
        }
    } else {
        have.AddTyped(m_have->text().toStdString());
    }
    // The answer comes back as a search result list.
    m_whatCanIMake = false;
    // Leaving the mode first brings back the search controls and hides the ingredient entry,
    // without rebuilding the index.
    ShowMode();
    const auto progress = StartProgress();
    ShowResults(m_finder.WhatCanIMake(have), kNothingToMake);
    m_finder.SetProgress({});
}

std::unique_ptr<CProgressBar> CSearchPP::StartProgress() {
    auto* window = qobject_cast<QMainWindow*>(this->window());
    if (window == nullptr) {
        return nullptr;
    }
    // The bar's range of 100 makes its position a percentage.
    auto progress = std::make_unique<CProgressBar>(window->statusBar(), kSearching, 100);
    // Moving the bar once per recipe of a large workspace would cost more than the search.
    m_finder.SetProgress([bar = progress.get()](std::size_t done, std::size_t total) {
        // With 3000 recipes the bar moves at 0, 1024, 2048 and 3000 done: 0, 34, 68 and 100
        // percent.
        if (done % 1024 == 0 || done == total) {
            bar->SetPos(static_cast<int>(done * 100 / total));
        }
    });
    return progress;
}

void CSearchPP::RememberQuery(const QString& query) {
    // The match is exact and case-sensitive, so "Soup" and "soup" are both kept, but the same text
    // is never added twice.
    if (m_query->findText(query, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        m_query->addItem(query);
        m_query->setCurrentText(query);
    }
}

void CSearchPP::ShowResults(std::vector<CRecipe*> found, const char* noneFound) {
    m_results->SetRecipes(std::move(found));
    // Any empty answer beeps and puts the message both on the page and in the main window's status
    // bar.
    if (m_results->rowCount() == 0) {
        QApplication::beep();
        m_status->setText(noneFound);
        if (auto* window = qobject_cast<QMainWindow*>(this->window())) {
            window->statusBar()->showMessage(noneFound);
        }
        return;
    }
    m_status->setText(QString("%1 recipes found.").arg(m_results->rowCount()));
    // Making the first row current fires currentChanged, so under the single-click setting the
    // first result is displayed at once.
    m_list->setCurrentIndex(m_results->index(0));
}

void CSearchPP::OnResultChosen(const QModelIndex& index, bool activated) {
    // Null for an invalid or out-of-range index, such as after the results were reset.
    CRecipe* recipe = m_results->RecipeAt(index);
    if (recipe == nullptr) {
        return;
    }
    if (activated || m_doc.Settings().m_singleClickDisplay == 1) {
        m_doc.Display(recipe);
    }
}

CObject* CSearchPP::SelectedItem() const {
    // Null when no result row is current.
    return m_results->RecipeAt(m_list->currentIndex());
}
