// The web tab: the browser's buttons and address, the recipe bar, and the page, with the recipe read after each load.
#include "gui/web/CWebPane.h"

#include "core/commands/CommandIds.h"
#include "core/display/WebNavigation.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/web/CRecipeImportBar.h"
#include "gui/web/CSBHtmlViewW.h"
#include "gui/web/PageRecipeImport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoRecipe = "This page holds no recipe that Savorbridge can read.";

} // namespace

// The members are built in declaration order, and m_http is declared before m_view and m_recipes,
// so the client exists before the view and the recipe reader take their references to it.
CWebPane::CWebPane(CSavorbridgeDoc& doc, WebNavigation& navigation, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_view(new CSBHtmlViewW(doc, navigation, m_http, this)),
      m_bar(new CRecipeImportBar(this)), m_recipes(new PageRecipeImport(doc, m_http, this)) {
    setObjectName("webPane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateButtons());
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);
    // Focus given to the pane passes to the page, so keyboard input reaches the page.
    setFocusProxy(m_view);

    // Each new load drops the recipes read from the page before and hides their offer, so the bar
    // never offers the recipe of a page that is no longer shown.
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        m_recipes->Forget();
        m_bar->hide();
    });
    connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
        // While the view shows its error page, the address box keeps its text instead of taking
        // the error page's own URL.
        if (!m_view->ShowsErrorPage()) {
            m_address->setText(url.toString());
        }
        UpdateButtons();
    });
    // Back and forward may change their state once a load ends, so the buttons are asked again
    // then.
    connect(m_view, &QWebEngineView::loadFinished, this, &CWebPane::UpdateButtons);
    connect(m_view, &CSBHtmlViewW::pageLoaded, this, &CWebPane::OnPageLoaded);
    connect(m_view, &CSBHtmlViewW::recipeLinkFollowed, this, &CWebPane::ImportRecipeOfLink);
    connect(m_view, &CSBHtmlViewW::bookOpened, this,
            [this](const QString& path) { emit note(QString("Opened the recipe book %1").arg(path)); });
    connect(m_bar, &CRecipeImportBar::importRequested, this, &CWebPane::ImportReadRecipe);
    connect(m_recipes, &PageRecipeImport::imported, this, [this](CRecipe*, const QString& summary) {
        m_bar->hide();
        emit note(summary);
        emit recipeImported();
    });
    connect(m_recipes, &PageRecipeImport::finished, this, [this] { m_bar->SetBusy(false); });
}

CWebPane::~CWebPane() {
    *m_alive = false;
}

QWidget* CWebPane::CreateButtons() {
    auto* row = new QWidget(this);
    row->setObjectName("webButtons");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    AddButton(row, "Back", "webBack", CommandId::kWebBack);
    AddButton(row, "Forward", "webForward", CommandId::kWebForward);
    AddButton(row, "Refresh", "webRefresh", CommandId::kWebRefresh);
    auto* home = new QToolButton(row);
    home->setObjectName("webHome");
    home->setText("Home");
    layout->addWidget(home);
    connect(home, &QToolButton::clicked, m_view, &CSBHtmlViewW::GoHome);
    m_address = new QLineEdit(row);
    m_address->setObjectName("webAddress");
    layout->addWidget(m_address, 1);
    connect(m_address, &QLineEdit::returnPressed, this, [this] { m_view->Navigate(m_address->text().trimmed()); });
    return row;
}

QToolButton* CWebPane::AddButton(QWidget* row, const QString& text, const char* name, int command) {
    auto* button = new QToolButton(row);
    button->setObjectName(name);
    button->setText(text);
    row->layout()->addWidget(button);
    // Each button runs the view's own command, and UpdateButtons asks the view for that command's
    // state, so the button and the same command from a menu stay in step.
    connect(button, &QToolButton::clicked, this, [this, command] { m_view->OnViewCommand(command); });
    m_buttons.emplace_back(button, command);
    return button;
}

void CWebPane::UpdateButtons() {
    // enabled starts false, so a command the view leaves unanswered keeps its button disabled.
    for (const auto& [button, command] : m_buttons) {
        bool enabled = false;
        m_view->OnUpdateViewCommand(command, enabled);
        button->setEnabled(enabled);
    }
}

void CWebPane::OnPageLoaded(const QUrl& address) {
    ReadRecipe(address, false);
}

// The markup comes later from the engine; by then the view may be showing
// another page, whose own load reads it again.
void CWebPane::ReadRecipe(const QUrl& pageAddress, bool importAtOnce) {
    // The fragment is dropped here and in the check below, so a jump within the same page still
    // counts as that page.
    const QUrl address = pageAddress.adjusted(QUrl::RemoveFragment);
    m_view->page()->toHtml([this, alive = m_alive, address, importAtOnce](const QString& html) {
        // The alive flag is read first because `this` may already be destroyed. The address check
        // throws away markup that belongs to a page the view has since left.
        if (!*alive || m_view->url().adjusted(QUrl::RemoveFragment) != address) {
            return;
        }
        m_recipes->Read(html, address);
        // An immediate import goes through ImportReadRecipe even when nothing was read, so the
        // user gets the no-recipe message instead of silence.
        if (importAtOnce) {
            ImportReadRecipe();
        } else if (m_recipes->HasRecipe()) {
            m_bar->Offer(m_recipes->RecipeTitle());
        }
    });
}

// The pages' own "save this recipe" link: the page's recipe goes straight in.
void CWebPane::ImportRecipeOfLink() {
    // The markup is requested again here, and the import happens once it comes back. It does not
    // depend on the read made after the load having finished.
    ReadRecipe(m_view->url(), true);
}

void CWebPane::ImportReadRecipe() {
    if (!m_recipes->HasRecipe()) {
        // This message appears both from the bar's button and from the page's own link when the
        // last read found nothing.
        m_doc.Prompts().Message(kNoRecipe, PromptIcon::Information);
        return;
    }
    // The bar stays busy until the finished signal clears it, and that signal comes whether the
    // recipe was placed or not.
    m_bar->SetBusy(true);
    m_recipes->Import();
}
