// Building the navigation pane's pages and top row, and routing commands to the active page first.
#include "gui/navigation/CLeftView.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipe.h"
#include "core/platform/StringTable.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CMappedBitmapButton.h"
#include "gui/finding/CFavoritesPP.h"
#include "gui/finding/CIndexPP.h"
#include "gui/finding/CSearchPP.h"
#include "gui/lists/CShoppingPP.h"
#include "gui/menus/CMenuPP.h"
#include "gui/navigation/CContentsPP.h"
#include "gui/navigation/CPortionCtrl.h"
#include "gui/navigation/NavigationTabArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Object names indexed by page number, so their order must follow the Page enum; AddPages looks
// them up with the same index it uses for m_pageList.
constexpr const char* kPageNames[] = {"contentsPage",  "indexPage",  "menuPage",
                                      "favoritesPage", "searchPage", "shoppingPage"};

} // namespace

// The order of steps matters here: the pages must exist before SetCommandStateSource, which uses
// m_contents and m_menu. The pages must also exist before the explicit OnPageChanged call. That
// call is needed because m_activeIndex starts at -1 and the currentChanged connection is made only
// after the tabs were added.
CLeftView::CLeftView(CSavorbridgeDoc& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_portion(new CPortionCtrl(this)), m_back(new CMappedBitmapButton("PREV", this)),
      m_forward(new CMappedBitmapButton("NEXT", this)), m_pages(new QTabWidget(this)) {
    setObjectName("leftView");
    m_back->setObjectName("backButton");
    m_back->setToolTip("Back");
    m_forward->setObjectName("forwardButton");
    m_forward->setToolTip("Forward");
    m_pages->setObjectName("navigationPages");
    m_pages->setIconSize(QSize(NavigationTabArt::kSize, NavigationTabArt::kSize));
    AddPages();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateTopRow());
    layout->addWidget(m_pages);

    connect(m_back, &QPushButton::clicked, &m_doc, &CSavorbridgeDoc::OnBack);
    connect(m_forward, &QPushButton::clicked, &m_doc, &CSavorbridgeDoc::OnForward);
    connect(&m_doc, &CSavorbridgeDoc::displayRequested, this, &CLeftView::UpdateHistoryButtons);
    // The history forgets what is deleted only after these signals, so the buttons look once it has.
    const auto updateLater = [this] { QTimer::singleShot(0, this, &CLeftView::UpdateHistoryButtons); };
    connect(&m_doc, &CSavorbridgeDoc::objectDeleting, this, updateLater);
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this, updateLater);
    connect(m_portion, &CPortionCtrl::portionChanged, &m_doc, &CSavorbridgeDoc::SetPortion);
    connect(m_pages, &QTabWidget::currentChanged, this, &CLeftView::OnPageChanged);
    m_portion->SetValue({m_doc.PortionNumerator(), m_doc.PortionDenominator()});
    // Alone (as in its own tests) the pane answers for the commands it knows; the main window puts its router here.
    SetCommandStateSource([this](int id) {
        CommandState state;
        OnUpdateCommand(id, state);
        return state;
    });
    UpdateHistoryButtons();
    OnPageChanged(m_pages->currentIndex());
}

void CLeftView::AddPages() {
    // Captions are read by page number with at(), which throws std::out_of_range if the string
    // table holds fewer than PageCount entries.
    const std::vector<std::string> captions = StringTable::List(kPageCaptions);
    // The pages are created in an order that differs from the tabs, but each one is stored at its
    // enum index; the loop then adds the tabs in enum order. The Index page has no member of its
    // own and is reached only through m_pageList.
    m_contents = new CContentsPP(m_doc, m_pages);
    m_pageList[ContentsPage] = m_contents;
    m_favorites = new CFavoritesPP(m_doc, m_pages);
    m_pageList[FavoritesPage] = m_favorites;
    m_search = new CSearchPP(m_doc, m_pages);
    m_pageList[SearchPage] = m_search;
    m_pageList[IndexPage] = new CIndexPP(m_doc, m_pages);
    m_menu = new CMenuPP(m_doc, m_pages);
    m_pageList[MenuPage] = m_menu;
    m_shopping = new CShoppingPP(m_doc, m_pages);
    m_pageList[ShoppingPage] = m_shopping;
    for (int page = ContentsPage; page < PageCount; ++page) {
        CCmdPP* widget = m_pageList[page];
        widget->setObjectName(kPageNames[page]);
        m_pages->addTab(widget, QIcon(NavigationTabArt::Picture(page)),
                        QString::fromStdString(captions.at(static_cast<std::size_t>(page))));
        // A page's context-menu command leaves the pane as its own commandRequested signal, so the
        // main window needs only this one connection.
        connect(widget, &CCmdPP::commandRequested, this, &CLeftView::commandRequested);
    }
}

QLayout* CLeftView::CreateTopRow() {
    auto* label = new QLabel("&Recipe portioning:", this);
    label->setBuddy(m_portion);
    // The portion control is made wide enough for the text "99:99" plus 30 pixels for its frame
    // and buttons.
    m_portion->setMinimumWidth(m_portion->fontMetrics().horizontalAdvance("99:99") + 30);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_portion);
    row->addSpacing(7);
    row->addWidget(m_back);
    row->addWidget(m_forward);
    row->addStretch();
    return row;
}

CCmdPP* CLeftView::ActivePage() const {
    // The index is -1 until the first page change, and QTabWidget also reports -1 when it has no
    // tabs; both cases give no active page.
    return m_activeIndex >= 0 ? m_pageList[static_cast<std::size_t>(m_activeIndex)] : nullptr;
}

void CLeftView::SetActivePage(Page page) {
    m_pages->setCurrentIndex(page);
}

void CLeftView::OnPageChanged(int index) {
    // The old page is deactivated before the index moves, so at most one page is ever marked
    // active.
    if (CCmdPP* old = ActivePage()) {
        old->SetActive(false);
    }
    m_activeIndex = index;
    if (CCmdPP* page = ActivePage()) {
        page->SetActive(true);
    }
}

void CLeftView::OnInitialUpdate() {
    // The first item is selected only when the Contents page has no current object yet, so an
    // existing selection is kept.
    if (m_contents->CurrentObject() == nullptr) {
        m_contents->SelectFirstItem(true);
    }
}

void CLeftView::SetCommandStateSource(const std::function<CommandState(int)>& source) {
    // Only the Contents and Menu pages receive the source; no other page is given one here.
    m_contents->SetCommandStateSource(source);
    m_menu->SetCommandStateSource(source);
}

void CLeftView::UpdateHistoryButtons() {
    // Back is enabled only with at least two back entries, so a history holding a single entry
    // keeps it disabled.
    m_back->setEnabled(m_doc.History().BackItems().size() > 1);
    m_forward->setEnabled(!m_doc.History().ForwardItems().empty());
}

CObject* CLeftView::SelectedItem() const {
    const CCmdPP* page = ActivePage();
    return page != nullptr ? page->SelectedItem() : nullptr;
}

bool CLeftView::OnCommand(int id) {
    // Any command the active page accepts stops here. The pane's own commands then return true
    // even when nothing happens, for example Properties on a selection that is not a CRecipeObj.
    // Any other id is passed to the Shopping page, whose answer is returned.
    if (CCmdPP* page = ActivePage(); page != nullptr && page->OnCommand(id)) {
        return true;
    }
    CObject* item = SelectedItem();
    switch (id) {
    case CommandId::kProperties:
        if (auto* object = dynamic_cast<CRecipeObj*>(item)) {
            m_doc.OnProperties(*object);
        }
        return true;
    case CommandId::kViewItem:
        if (item != nullptr) {
            m_doc.Display(item);
        }
        return true;
    case CommandId::kAddToFavorites:
        // A recipe is not added while the Favorites page itself is active, matching the disabled
        // state set in OnUpdateCommand.
        if (auto* recipe = dynamic_cast<CRecipe*>(item); recipe != nullptr && ActivePage() != m_favorites) {
            m_favorites->AddFavourite(*recipe);
        }
        return true;
    case CommandId::kWhatCanIMake:
        // The Search page is switched to first, which also runs OnPageChanged through
        // currentChanged, and only then is the mode toggled.
        SetActivePage(SearchPage);
        m_search->ToggleWhatCanIMake();
        return true;
    default:
        return m_shopping->OnAddCommand(id, item);
    }
}

bool CLeftView::OnUpdateCommand(int id, CommandState& state) {
    // The enabled and checked states here mirror the conditions in OnCommand case by case, so a
    // command shown as enabled is one that OnCommand acts on.
    if (CCmdPP* page = ActivePage(); page != nullptr && page->OnUpdateCommand(id, state)) {
        return true;
    }
    switch (id) {
    case CommandId::kProperties:
        state.enabled = dynamic_cast<CRecipeObj*>(SelectedItem()) != nullptr;
        return true;
    case CommandId::kViewItem:
        state.enabled = SelectedItem() != nullptr;
        return true;
    case CommandId::kAddToFavorites:
        state.enabled = ActivePage() != m_favorites && dynamic_cast<CRecipe*>(SelectedItem()) != nullptr;
        return true;
    case CommandId::kWhatCanIMake:
        state.enabled = true;
        state.checked = m_search->InWhatCanIMake();
        return true;
    default:
        return m_shopping->OnUpdateAddCommand(id, SelectedItem(), state);
    }
}
