// The display views' common base: the program's generated pages, its context menu, printing and link tips.
#include "gui/display/CSBHtmlView.h"

#include "gui/display/PagePrinter.h"

#include "core/display/DisplayPage.h"
#include "core/display/LocalFilePolicy.h"
#include "core/display/PageLink.h"
#include "core/menupage/MenuPageHtml.h"
#include "core/model/CRecipeObj.h"
#include "core/nutrition/Database.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/display/PrintDialogs.h"

#include <QEventLoop>
#include <QMenu>
#include <QPrinter>
#include <QTimer>

#include <array>
#include <span>

namespace {

// One entry of a context submenu: the label passed to QMenu::addAction, where "&" marks the access
// key and the part after the tab is shown as the shortcut, and the command id posted when the
// entry is chosen.
struct MenuEntry {
    const char* text;
    int id;
};

// Submenu 2 of the views' context menu: the main display view's.
constexpr std::array<MenuEntry, 5> kDisplayMenu = {{
    {"&Copy\tCtrl+C", CSBHtmlView::kEditCopy},
    {"Select A&ll\tCtrl+A", CSBHtmlView::kEditSelectAll},
    {"Home", CSBHtmlView::kHome},
    {"&Options...\tF4", CSBHtmlView::kOptions},
    {"&Properties...\tAlt+Enter", CSBHtmlView::kProperties},
}};

// Submenu 4: the help view's.
constexpr std::array<MenuEntry, 3> kHelpMenu = {{
    {"Back", CommandId::kHelpBack},
    {"Forward", CommandId::kHelpForward},
    {"Contents", CommandId::kHelpContents},
}};

// Submenu 5: the web view's.
constexpr std::array<MenuEntry, 4> kWebMenu = {{
    {"Back", CommandId::kWebBack},
    {"Forward", CommandId::kWebForward},
    {"&Copy\tCtrl+C", CSBHtmlView::kEditCopy},
    {"Select A&ll\tCtrl+A", CSBHtmlView::kEditSelectAll},
}};

// These are the numbers GetContextSubMenu returns; the main display view returns 2, and the base
// class's -1 matches none of them.
constexpr int kDisplaySubMenu = 2;
constexpr int kHelpSubMenu = 4;
constexpr int kWebSubMenu = 5;

// Any number without a table, such as the base view's -1, gives an empty span, so ContextMenu
// returns null and no menu appears.
std::span<const MenuEntry> SubMenuEntries(int subMenu) {
    switch (subMenu) {
    case kDisplaySubMenu:
        return kDisplayMenu;
    case kHelpSubMenu:
        return kHelpMenu;
    case kWebSubMenu:
        return kWebMenu;
    default:
        return {};
    }
}

// Only reached once SubMenuEntries has found entries, so the default branch in practice names the
// display view's submenu 2.
const char* MenuName(int subMenu) {
    switch (subMenu) {
    case kHelpSubMenu:
        return "helpContextMenu";
    case kWebSubMenu:
        return "webContextMenu";
    default:
        return "displayContextMenu";
    }
}

} // namespace

// Both constructors share Connect, so every view gets the same status-tip and context-menu wiring
// whichever page object it uses.
CSBHtmlView::CSBHtmlView(CSavorbridgeDoc& doc, QWidget* parent) : CHtmlView(parent), m_doc(doc) {
    Connect();
}

CSBHtmlView::CSBHtmlView(CSavorbridgeDoc& doc, QWebEnginePage* browsingPage, QWidget* parent)
    : CHtmlView(browsingPage, parent), m_doc(doc) {
    Connect();
}

// The status tip and context-menu connections are made for every view; the portion setup below
// runs only when Page() is not null.
void CSBHtmlView::Connect() {
    connect(this, &CHtmlView::statusTextChange, this,
            [this](const QString& text) { emit statusTip(QString::fromStdString(StatusTipFor(text.toStdString()))); });
    connect(this, &CHtmlView::contextMenuRequested, this, &CSBHtmlView::ShowContextMenu);
    // A browsing view shows pages of the web, which no portion scales.
    if (Page() == nullptr) {
        return;
    }
    // A view made anew (switching tabs) scales like the one it replaces.
    SetPortion(m_doc.PortionNumerator(), m_doc.PortionDenominator());
    // Changing the portion only alters how pages are built, so the current item is written again
    // to show the new amounts.
    connect(&m_doc, &CSavorbridgeDoc::portionChanged, this, [this](int n, int d) {
        SetPortion(n, d);
        Display(m_doc.CurrentItem());
    });
}

// The default tip comes from PageLink; subclasses may override it for their own addresses.
std::string CSBHtmlView::StatusTipFor(const std::string& proposed) const {
    return PageLink::StatusTip(proposed);
}

// The program folder is allowed in the file policy before the skeleton is loaded from it.
// Appending "" gives the path a trailing separator, so the URL names the folder itself, e.g.
// "/opt/app" becomes "/opt/app/".
void CSBHtmlView::OnInitialUpdate() {
    if (!m_programFolder.empty()) {
        FilePolicy().AllowFolder(m_programFolder);
    }
    NavigateSkeleton(QUrl::fromLocalFile(QString::fromStdString((m_programFolder / "").string())));
    Display(nullptr);
}

// Returns true when the command was handled here. Printing goes through m_printRoute so the
// dialogs can be swapped out.
bool CSBHtmlView::OnViewCommand(int id) {
    switch (id) {
    case kFilePrint:
        m_printRoute(*this, false);
        return true;
    case kFilePrintPreview:
        m_printRoute(*this, true);
        return true;
    case kEditCopy:
        Copy();
        return true;
    case kEditSelectAll:
        SelectAll();
        return true;
    default:
        return false;
    }
}

// Returns true only for ids it knows and leaves enabled untouched otherwise; ContextMenu relies on
// this, so entries such as Home or Help Back stay enabled by default.
bool CSBHtmlView::OnUpdateViewCommand(int id, bool& enabled) const {
    switch (id) {
    case kFilePrint:
    case kFilePrintPreview:
        // Only a book, chapter or recipe is worth paper; the start page is not.
        enabled = m_doc.CurrentItem() != nullptr;
        return true;
    case kEditCopy:
        enabled = CanCopy();
        return true;
    case kEditSelectAll:
        enabled = CanSelectAll();
        return true;
    default:
        return false;
    }
}

// Menu pages have no recipe pictures, so the allowed files are cleared; other items have their
// shown pictures allowed before the page is written, so they can load. The page is built with
// m_options, which carries the portion.
void CSBHtmlView::Display(CObject* item) {
    if (auto page = MenuPage(item)) {
        AllowPicturesOf(nullptr);
        Write(*page);
        return;
    }
    const DisplayPage builder(m_doc.Settings(), &m_doc.Units(), m_programFolder);
    AllowPicturesOf(item);
    Write(*builder.Build(item, m_doc.Books().All(), m_options));
}

// A run of menu days shows the page of those days; a menu shows the days of
// the menu display range with the recipes as "Display Menu Recipes" says.
std::unique_ptr<CHtmlWriter> CSBHtmlView::MenuPage(CObject* item) const {
    const CSettings& settings = m_doc.Settings();
    // An empty request means the item is not a menu or a run of menu days, and Display then builds
    // an ordinary page.
    const auto request = MenuPageRequest::ForItem(item, settings);
    if (!request) {
        return nullptr;
    }
    auto page = std::make_unique<CHtmlWriter>();
    MenuPageHtml(settings, m_doc.Units(), m_doc.Menus().All(), Nutrient::Database::Global())
        .BuildMenuHtml(*page, nullptr, *request);
    return page;
}

// Only the body is replaced; the skeleton page loaded in OnInitialUpdate stays.
void CSBHtmlView::Write(const CHtmlWriter& page) {
    SetBodyHtml(QString::fromStdString(page.GetHtml()));
}

void CSBHtmlView::SetBackground(ColorRef color) {
    SetBackgroundColor(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
}

// Only stored; the new portion shows at the next Display or PrintTo.
void CSBHtmlView::SetPortion(int numerator, int denominator) {
    m_options.SetPortion(numerator, denominator);
}

// The allowed list is replaced each time, so the previous page's pictures stop being allowed; a
// null item or one that is not a CRecipeObj leaves the list empty.
void CSBHtmlView::AllowPicturesOf(CObject* item) {
    std::vector<std::filesystem::path> files;
    if (const auto* object = dynamic_cast<const CRecipeObj*>(item)) {
        for (const std::string& path : object->ShownPicturePaths()) {
            files.emplace_back(path);
        }
    }
    FilePolicy().SetAllowedFiles(std::move(files));
}

// A zero-delay single shot emits the signal from the event loop after the current handler returns;
// with this as the context, it is dropped if the view is destroyed first.
void CSBHtmlView::PostCommand(int id) {
    QTimer::singleShot(0, this, [this, id] { emit commandRequested(id); });
}

// Each entry's enabled state is read when the menu is built, starting from true for ids that
// OnUpdateViewCommand does not know.
std::unique_ptr<QMenu> CSBHtmlView::ContextMenu() {
    const int subMenu = GetContextSubMenu();
    const std::span<const MenuEntry> entries = SubMenuEntries(subMenu);
    if (entries.empty()) {
        return nullptr;
    }
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(MenuName(subMenu));
    for (const MenuEntry& entry : entries) {
        QAction* action = menu->addAction(entry.text);
        bool enabled = true;
        OnUpdateViewCommand(entry.id, enabled);
        action->setEnabled(enabled);
        // Choosing an entry posts its command rather than running it, so even Copy reaches the
        // main window through commandRequested after exec has returned.
        connect(action, &QAction::triggered, this, [this, id = entry.id] { PostCommand(id); });
    }
    return menu;
}

// exec blocks until an entry is chosen or the menu is dismissed; the menu is deleted when the
// pointer leaves scope.
void CSBHtmlView::ShowContextMenu(const QPoint& globalPos) {
    if (const auto menu = ContextMenu()) {
        menu->exec(globalPos);
    }
}

// The page is printed as the export renders it, not as the screen shows it:
// the navigation bar, the action links and the page colour stay off paper.
bool CSBHtmlView::PrintTo(QPrinter& printer) {
    // False when the home page is shown. A menu page is printed as built, with an empty second
    // text for the printer.
    CObject* item = m_doc.CurrentItem();
    if (item == nullptr) {
        return false;
    }
    if (const auto menuPage = MenuPage(item)) {
        return PagePrinter(QString::fromStdString(menuPage->GetHtml()), QString()).Print(printer);
    }
    // Export options start fresh, so the view's portion is copied over to keep the printed amounts
    // the same as on screen.
    PageOptions options = PageOptions::Export(0);
    options.SetPortion(m_options.portionNumerator, m_options.portionDenominator);
    const DisplayPage builder(m_doc.Settings(), &m_doc.Units(), m_programFolder);
    const auto* object = dynamic_cast<const CRecipeObj*>(item);
    // Only a recipe object with an owning book passes the book's title to the printer; anything
    // else passes an empty string.
    const CRecipeBook* book = object != nullptr ? object->OwningBook() : nullptr;
    PagePrinter pages(QString::fromStdString(builder.Build(item, m_doc.Books().All(), options)->GetHtml()),
                      book != nullptr ? QString::fromStdString(book->Title()) : QString());
    return pages.Print(printer);
}

// The default print route; the result of PrintTo is not passed on.
void CSBHtmlView::RunPrintDialogs(CSBHtmlView& view, bool preview) {
    PrintDialogs::Run(view, preview, [&view](QPrinter& printer) { view.PrintTo(printer); });
}
