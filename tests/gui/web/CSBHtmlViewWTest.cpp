// Window tests of the web tab against a local server: browsing, the error page, book downloads and page recipes.
#include "gui/web/CSBHtmlViewW.h"

#include "core/commands/CommandIds.h"
#include "core/display/WebNavigation.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/AtomicFile.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CProgressBar.h"
#include "gui/web/CRecipeImportBar.h"
#include "gui/web/CWebPane.h"
#include "gui/web/PageRecipeImport.h"
#include "gui/web/WebPage.h"
#include "gui/web/WebRequestFilter.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include "gui/support/QtViewBody.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// This one bound, 20 seconds, is used for every wait on the page, the same default that the
// QtViewBody helpers use.
constexpr int kWait = 20000;

// The optional head text goes right after the title. CakePage uses it to add its recipe script.
std::string Page(const std::string& title, const std::string& body, const std::string& head = {}) {
    return "<!DOCTYPE html><html><head><title>" + title + "</title>" + head + "</head><body>" + body + "</body></html>";
}

// Builds a one-recipe book with the given title and turns it into file bytes, so the server can
// hand it out as a download.
std::string BookBytes(const std::string& title) {
    CRecipeBook book(0x1234);
    book.SetTitle(title);
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Shortbread");
    book.AddRecipe(std::move(recipe));
    return RecipeBookFile::ToBytes(book, {});
}

// The folder the downloads land in, for the length of one test.
class CurrentFolder {
public:
    // The working folder belongs to the whole process. Downloads land there, so the change lasts
    // exactly as long as this object, and the destructor puts the old folder back.
    explicit CurrentFolder(const std::filesystem::path& folder) : m_before(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(m_before); }

private:
    std::filesystem::path m_before;
};

// The server is declared first, so it is destroyed last, after the window and the pane it owns.
class CSBHtmlViewWTest : public ::testing::Test {
protected:
    CSBHtmlViewWTest() {
        m_doc.Books().SetReadOptions({nullptr});
        // Each import dialog is recorded by its title and reported as rejected without ever being
        // shown modally, so no test blocks on it. An empty m_dialogs means no dialog was asked
        // for.
        m_doc.SetImportDialogRunner([this](QDialog& dialog) {
            m_dialogs.push_back(dialog.windowTitle());
            return static_cast<int>(QDialog::Rejected);
        });
        // The home address is built from the local server's base URL, so the view's first page is
        // served by m_server. The home route carries the three links the tests click by id: cake,
        // book and gone.
        m_navigation.SetHome(WebNavigation::HomeAddress(m_server.BaseUrl()));
        m_server.Route(std::string(WebNavigation::kHomePath),
                       {200, Page("Recipes on the Web", "<a id='cake' href='/recipes/cake.html'>Cake</a>"
                                                        "<a id='book' href='/books/Biscuits.rcp#5000'>Biscuits</a>"
                                                        "<a id='gone' href='/gone.html'>Gone</a>")});
        m_server.Route("/recipes/cake.html", {200, CakePage()});
        m_server.Route("/recipes/plain.html", {200, Page("Plain", "<p>No recipe here.</p>")});
        m_server.Route("/gone.html", {404, Page("Not Found", "<h1>Not Found</h1>")});
        // The book is served with a binary content type, so the bytes reach the client as a file
        // rather than a page.
        m_server.Route("/books/Biscuits.rcp", {200, BookBytes("Biscuits"), "application/octet-stream"});
        m_window.resize(900, 700);
        m_window.show();
    }

    // The recipe sits inside an @graph after a WebSite node, not as the top-level object. Its
    // image is a site-relative path that the import has to fetch from this server. The #WebDR link
    // is the page's own save link.
    static std::string CakePage() {
        return Page("Lemon Cake", "<h1>Lemon Cake</h1><a id='save' href='#WebDR'>Save this recipe</a>",
                    "<script type='application/ld+json'>{\"@context\": \"https://schema.org\", \"@graph\": ["
                    "{\"@type\": \"WebSite\", \"name\": \"Kitchen\"},"
                    "{\"@type\": \"Recipe\", \"name\": \"Lemon Cake\", \"image\": \"/pictures/cake.png\","
                    "\"recipeIngredient\": [\"2 lemons\", \"225 g sugar\"],"
                    "\"recipeInstructions\": \"Mix and bake.\"}]}</script>");
    }

    // The pane is built on first use. That lets a test queue routes, prompts or a current book
    // before the view exists. Setting m_pane back to null makes the next call build a new pane.
    CWebPane& Pane() {
        if (m_pane == nullptr) {
            m_pane = new CWebPane(m_doc, m_navigation);
            m_window.setCentralWidget(m_pane);
        }
        return *m_pane;
    }
    // Several tests reach the view only through this accessor, so calling it is enough to create
    // the pane.
    CSBHtmlViewW& View() { return Pane().View(); }

    // Creates the view as the main window does and waits for its first page.
    void Open() {
        // The spy exists before OnInitialUpdate starts loading, so even a fast first load is
        // counted.
        QSignalSpy loaded(&View(), &CSBHtmlViewW::pageLoaded);
        View().OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; }, kWait));
    }

    // The spy is made fresh for each call, so only a load started by this navigation satisfies the
    // wait.
    void Go(const std::string& path) {
        QSignalSpy loaded(&View(), &CSBHtmlViewW::pageLoaded);
        View().Navigate(QString::fromStdString(m_server.BaseUrl() + path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; }, kWait)) << path;
    }

    // The trailing true gives the script a value to return, and EvaluateScript waits only for that
    // value. Any navigation the click starts still has to be waited on separately.
    void Click(const char* id) {
        EvaluateScript(View(), QString("document.getElementById('%1').click(); true").arg(id), kWait);
    }

    // Both conditions must hold: the view flags the error page, and its body already holds the
    // error text. Each poll reads the body through WaitForBodyHtml, which itself waits for the
    // page to answer.
    void WaitForErrorPage() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return View().ShowsErrorPage() && WaitForBodyHtml(View(), kWait).contains("Internet Error"); },
            kWait));
    }

    // A new book with an empty path becomes the current object, so imports and link tips aim at
    // it.
    CRecipeBook& OpenBook(const std::string& title) {
        CRecipeBook& book = m_doc.Books().NewBook(CRecipeBook(77), "");
        book.SetTitle(title);
        m_doc.Editing().SetCurrentObject(&book);
        return book;
    }

    // directory_iterator gives no set order. The tests compare the result only to an empty list or
    // to a single name.
    std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TestHttpServer m_server;
    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    WebNavigation m_navigation;
    // The window is declared after m_doc and m_navigation, so it and the pane it owns are
    // destroyed before the objects the pane was built over.
    QMainWindow m_window;
    CWebPane* m_pane = nullptr;
    std::vector<QString> m_dialogs;
};

} // namespace

TEST_F(CSBHtmlViewWTest, OpensTheHomePageOnTheWebHostAndBrowsesBackAndForth) {
    Open();
    EXPECT_EQ(View().url().path().toStdString(), WebNavigation::kHomePath);
    EXPECT_EQ(View().LastTitle(), "Recipes on the Web");
    // The flag starts true, so reading false proves that OnUpdateViewCommand wrote it.
    bool enabled = true;
    ASSERT_TRUE(View().OnUpdateViewCommand(CommandId::kWebBack, enabled));
    EXPECT_FALSE(enabled);

    // The spy is attached before the click, so a load finishing during the script call is still
    // counted.
    QSignalSpy loaded(&View(), &CSBHtmlViewW::pageLoaded);
    Click("cake");
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; }, kWait));
    EXPECT_EQ(View().url().path(), "/recipes/cake.html");
    // Navigation keeps full URLs, so Current is the base URL plus the path, and Previous equals
    // the home address.
    EXPECT_EQ(m_navigation.Current(), m_server.BaseUrl() + "/recipes/cake.html");
    EXPECT_EQ(m_navigation.Previous(), m_navigation.Home());
    ASSERT_TRUE(View().OnUpdateViewCommand(CommandId::kWebBack, enabled));
    EXPECT_TRUE(enabled);

    EXPECT_TRUE(View().OnViewCommand(CommandId::kWebBack));
    // Going back is waited on in two steps: first the home URL, then Forward turning on. Forward
    // is polled until it reports enabled instead of being read once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().url().path().toStdString() == WebNavigation::kHomePath; }, kWait));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bool forward = false;
            View().OnUpdateViewCommand(CommandId::kWebForward, forward);
            return forward;
        },
        kWait));
}

TEST_F(CSBHtmlViewWTest, PrintPutsThePageOnShowOnPaper) {
    Open();
    Go("/recipes/plain.html");
    bool enabled = false;
    ASSERT_TRUE(View().OnUpdateViewCommand(CommandId::kPrint, enabled));
    EXPECT_TRUE(enabled);
    const auto pdf = m_dir.Path() / "page.pdf";
    bool printed = false;
    // The print route is replaced, so the page renders into a PDF in the test folder through
    // PrintTo instead of reaching a printer. The bool argument is ignored here.
    View().SetPrintRoute([&](CSBHtmlView& view, bool) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printed = view.PrintTo(printer);
    });
    // printed is checked with no wait, so the route has run by the time OnViewCommand returns. The
    // 100-byte floor only shows that the file has content.
    EXPECT_TRUE(View().OnViewCommand(CommandId::kPrint));
    EXPECT_TRUE(printed);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 100U);
}

TEST_F(CSBHtmlViewWTest, ComingBackToTheTabShowsThePageLastVisited) {
    Open();
    Go("/recipes/plain.html");
    // Deleting the pane deletes its view. Clearing m_pane makes Open build a new one over the same
    // m_navigation, which still holds plain.html as its current page.
    delete m_pane;
    m_pane = nullptr;
    Open();
    EXPECT_EQ(View().url().path(), "/recipes/plain.html");
}

TEST_F(CSBHtmlViewWTest, APageThatCannotBeLoadedShowsTheErrorPageWhoseLinksTryAgainAndGoBack) {
    Open();
    Click("gone");
    // A 404 answer shows the error page, but navigation still records /gone.html as current and
    // home as previous.
    WaitForErrorPage();
    EXPECT_EQ(m_navigation.Current(), m_server.BaseUrl() + "/gone.html");
    EXPECT_EQ(m_navigation.Previous(), m_navigation.Home());

    // Requests are counted before the route is switched to a 200 answer, so the retry is seen both
    // as one more request and as a normal page.
    const int before = m_server.RequestsFor("/gone.html");
    m_server.Route("/gone.html", {200, Page("Back Again", "<p>Here now.</p>")});
    QSignalSpy loaded(&View(), &CSBHtmlViewW::pageLoaded);
    // GO_BACK_1 requests the failed address again. The later checks show this: one more request
    // for /gone.html, and a page titled Back Again.
    EvaluateScript(View(), "document.querySelector('a[href=\"GO_BACK_1\"]').click(); true", kWait);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; }, kWait));
    EXPECT_EQ(m_server.RequestsFor("/gone.html"), before + 1);
    EXPECT_EQ(View().LastTitle(), "Back Again");
    EXPECT_FALSE(View().ShowsErrorPage());

    // Nothing listens on an unused port, so a connection failure, not only an HTTP error, also
    // leads to the error page.
    View().Navigate(QString::fromStdString("http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/x"));
    WaitForErrorPage();
    QSignalSpy back(&View(), &CSBHtmlViewW::pageLoaded);
    // GO_BACK_2 returns to the page visited before the failure, which at this point is /gone.html.
    EvaluateScript(View(), "document.querySelector('a[href=\"GO_BACK_2\"]').click(); true", kWait);
    ASSERT_TRUE(QTest::qWaitFor([&] { return back.count() > 0; }, kWait));
    EXPECT_EQ(View().url().path(), "/gone.html");
}

TEST_F(CSBHtmlViewWTest, ABookLinkDownloadsTheBookBesideTheProgramAndOpensIt) {
    // Downloads land in the working folder, so pointing it at the temp folder keeps the file
    // inside the test.
    const CurrentFolder folder(m_dir.Path());
    Open();
    QSignalSpy opened(&View(), &CSBHtmlViewW::bookOpened);
    Click("book");
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() > 0; }, kWait));
    // The engine may ask for the site's icon at any moment, so the book is looked for among all requests.
    EXPECT_EQ(m_server.RequestsFor("/books/Biscuits.rcp"), 1);
    // Exactly one file, the book itself, is left in the folder. It is also the path the opened
    // book reports and the one entry added to the recent list.
    EXPECT_EQ(FilesIn(m_dir.Path()), std::vector<std::string>{"Biscuits.rcp"});
    ASSERT_EQ(m_doc.Books().All().size(), 1u);
    EXPECT_EQ(m_doc.Books().All().front()->Title(), "Biscuits");
    EXPECT_EQ(std::filesystem::canonical(m_doc.Books().All().front()->Path()),
              std::filesystem::canonical(m_dir / "Biscuits.rcp"));
    EXPECT_EQ(m_doc.Recent().Paths().size(), 1u);
    EXPECT_EQ(View().url().path().toStdString(), WebNavigation::kHomePath) << "the page stays";
    EXPECT_EQ(CProgressBar::Current(), nullptr);
}

TEST_F(CSBHtmlViewWTest, EscapeStopsADownloadAndLeavesNothingBehind) {
    const CurrentFolder folder(m_dir.Path());
    TestHttpServer::Reply stalled{200, BookBytes("Biscuits"), "application/octet-stream"};
    // A stalled reply lets the test see the download still running with its progress bar up before
    // stopping it.
    stalled.stallAfter = 10;
    m_server.Route("/books/Biscuits.rcp", stalled);
    Open();
    Click("book");
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().Downloading() && CProgressBar::Current() != nullptr; }, kWait));
    // The bar's maximum equals the full body size, so the bar's range covers the whole file even
    // though only part has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CProgressBar::Current()->Position() >= 10; }, kWait));
    EXPECT_EQ(CProgressBar::Current()->Bar()->maximum(), static_cast<int>(stalled.body.size()));

    EXPECT_TRUE(View().OnViewCommand(CommandId::kWebStop));
    EXPECT_FALSE(View().Downloading());
    EXPECT_EQ(CProgressBar::Current(), nullptr);
    // The 200 ms pause gives any late file write or prompt a chance to show before the folder, the
    // open books and the prompts are checked.
    QTest::qWait(200);
    EXPECT_TRUE(FilesIn(m_dir.Path()).empty());
    EXPECT_TRUE(m_doc.Books().All().empty());
    EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(CSBHtmlViewWTest, ABookThatIsThereAlreadyIsReplacedOnlyWhenTheUserSaysSo) {
    const CurrentFolder folder(m_dir.Path());
    const auto existing = m_dir.Write("Biscuits.rcp", "the user's own book");
    Open();
    // Cancel on the replace question ends things before any request. The request count stays 0 and
    // the user's file is unchanged.
    m_prompts.QueueAnswer(PromptAnswer::Cancel);
    Click("book");
    // This waits until the question has been asked, then 200 more ms, so a request sent after the
    // answer would still be counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_prompts.Questions().empty(); }, kWait));
    QTest::qWait(200);
    EXPECT_EQ(m_server.RequestsFor("/books/Biscuits.rcp"), 0);
    EXPECT_EQ(AtomicFile::Read(existing), "the user's own book");
    EXPECT_TRUE(m_doc.Books().All().empty());

    QSignalSpy opened(&View(), &CSBHtmlViewW::bookOpened);
    // No declines replacing but still downloads. The queued path answers the save-as prompt, so
    // the book is written beside the original as Biscuits 2.rcp.
    m_prompts.QueueAnswer(PromptAnswer::No);
    m_prompts.QueueFiles({m_dir / "Biscuits 2.rcp"});
    Click("book");
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() > 0; }, kWait));
    EXPECT_EQ(AtomicFile::Read(existing), "the user's own book");
    EXPECT_EQ(std::filesystem::canonical(m_doc.Books().All().front()->Path()),
              std::filesystem::canonical(m_dir / "Biscuits 2.rcp"));
}

TEST_F(CSBHtmlViewWTest, ABookDownloadedOverAnOpenBooksFileReplacesItUnlessItHoldsUnsavedChanges) {
    const CurrentFolder folder(m_dir.Path());
    CRecipeBook old(0x99);
    old.SetTitle("Old Biscuits");
    RecipeBookFile::Save(old, m_dir / "Biscuits.rcp", {});
    ASSERT_NE(m_doc.OpenBookFile(m_dir / "Biscuits.rcp"), nullptr);
    // The open book is marked modified, so downloading over its file triggers a second question.
    m_doc.Books().All().front()->SetModified(true);
    Open();

    m_prompts.QueueAnswer(PromptAnswer::Yes);
    Click("book");
    // Only one answer is queued. The second question is a warning that names the open book in
    // quotes. The open book keeps its old title, so nothing was replaced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_prompts.Questions().size() == 2; }, kWait));
    EXPECT_EQ(m_prompts.Questions().back().icon, PromptIcon::Warning);
    EXPECT_NE(m_prompts.Questions().back().text.find("'Old Biscuits'"), std::string::npos);
    ASSERT_EQ(m_doc.Books().All().size(), 1u);
    EXPECT_EQ(m_doc.Books().All().front()->Title(), "Old Biscuits");

    // With the changes cleared, one Yes is enough: the open book is replaced in place, and the
    // count of open books stays 1.
    m_doc.Books().All().front()->SetModified(false);
    QSignalSpy opened(&View(), &CSBHtmlViewW::bookOpened);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    Click("book");
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() > 0; }, kWait));
    ASSERT_EQ(m_doc.Books().All().size(), 1u);
    EXPECT_EQ(m_doc.Books().All().front()->Title(), "Biscuits");
}

TEST_F(CSBHtmlViewWTest, ARecipeLinksTipNamesTheBookItWouldGoTo) {
    // No page is loaded. statusTextChange is emitted directly, so only the mapping from link
    // address to tip is exercised.
    QSignalSpy tips(&View(), &CSBHtmlView::statusTip);
    const struct {
        const char* book;
        const char* tip;
    } cases[] = {
        {"", "Save this recipe on your computer in a new recipe book"},
        {"Cakes", "Save this recipe on your computer in 'Cakes'."},
    };
    for (const auto& c : cases) {
        // An empty name means no book is opened for that case. Cases run in order and an opened
        // book stays current, so the no-book case must come first.
        if (*c.book != '\0') {
            OpenBook(c.book);
        }
        emit View().statusTextChange("http://host/pie.html#WebDR");
        ASSERT_FALSE(tips.isEmpty());
        EXPECT_EQ(tips.takeLast().at(0).toString().toStdString(), c.tip);
    }
    // An address ending in .rcp gets the whole-book tip, whatever book is current.
    emit View().statusTextChange("http://host/Pies.rcp");
    EXPECT_EQ(tips.takeLast().at(0).toString(), "Save this book and all of its recipes to your computer");
}

TEST_F(CSBHtmlViewWTest, ItsContextMenuOffersTheHistoryAndCopying) {
    Open();
    const auto menu = View().ContextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"Back", "Forward", "&Copy\tCtrl+C", "Select A&ll\tCtrl+A"}));
    // Only the home page has been loaded, so the first entry, Back, is disabled.
    EXPECT_FALSE(menu->actions().front()->isEnabled()) << "nothing to go back to yet";
}

TEST_F(CSBHtmlViewWTest, TheRecipeBarShowsOnlyOnAPageWithARecipeAndImportsItWithItsPicture) {
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "picture bytes";
    // The picture is served at the path that the recipe data names. Its bytes are later compared
    // exactly with the stored picture.
    m_server.Route("/pictures/cake.png", {200, png, "image/png"});
    CRecipeBook& book = OpenBook("Cakes");
    Open();
    // Absence cannot be waited for, so a fixed 300 ms pause comes before checking that the bar is
    // hidden on the home page.
    QTest::qWait(300);
    EXPECT_FALSE(Pane().ImportBar().isVisible()) << "the home page holds no recipe";

    Go("/recipes/cake.html");
    // The bar appears once the cake page's recipe data has been found, so this waits instead of
    // checking right after Go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane().ImportBar().isVisible(); }, kWait));
    auto* button = Pane().ImportBar().findChild<QPushButton*>("importRecipeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), CRecipeImportBar::kImportText);

    QSignalSpy imported(&Pane().Recipes(), &PageRecipeImport::imported);
    button->click();
    // The import adds the recipe to the current book, Cakes, stores the fetched picture, makes the
    // recipe the document's current item, and hides the bar again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported.count() > 0; }, kWait));
    ASSERT_EQ(book.Recipes().size(), 1u);
    const CRecipe& recipe = *book.Recipes().front();
    EXPECT_EQ(recipe.Title(), "Lemon Cake");
    ASSERT_EQ(recipe.Pictures().size(), 1u);
    EXPECT_EQ(AtomicFile::Read(recipe.Pictures().front().Path()), png);
    EXPECT_EQ(m_doc.CurrentItem(), &recipe);
    EXPECT_FALSE(Pane().ImportBar().isVisible());

    Go("/recipes/plain.html");
    QTest::qWait(300);
    EXPECT_FALSE(Pane().ImportBar().isVisible());
}

TEST_F(CSBHtmlViewWTest, APictureThatCannotBeFetchedLeavesTheRecipeWithoutOne) {
    // The picture address answers 404. The import still completes, and the recipe is added without
    // a picture.
    m_server.Route("/pictures/cake.png", {404, Page("Not Found", "gone")});
    CRecipeBook& book = OpenBook("Cakes");
    Open();
    Go("/recipes/cake.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane().ImportBar().isVisible(); }, kWait));
    QSignalSpy imported(&Pane().Recipes(), &PageRecipeImport::imported);
    Pane().ImportBar().findChild<QPushButton*>("importRecipeButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported.count() > 0; }, kWait));
    ASSERT_EQ(book.Recipes().size(), 1u);
    EXPECT_TRUE(book.Recipes().front()->Pictures().empty());
}

TEST_F(CSBHtmlViewWTest, ThePagesSaveRecipeLinkHandsTheRecipeToTheOpenBook) {
    CRecipeBook& book = OpenBook("Cakes");
    Open();
    Go("/recipes/cake.html");
    QSignalSpy imported(&Pane().Recipes(), &PageRecipeImport::imported);
    // The page's #WebDR link goes through the same import as the bar's button, as the imported
    // signal shows.
    Click("save");
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported.count() > 0; }, kWait));
    ASSERT_EQ(book.Recipes().size(), 1u);
    EXPECT_EQ(book.Recipes().front()->Title(), "Lemon Cake");

    // Again: the same recipe is in the book, so the import skips it unasked.
    Click("save");
    // The second import still emits imported, so the count reaching 2 means it has finished. The
    // book still holds one recipe and no dialog was recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported.count() > 1; }, kWait));
    EXPECT_EQ(book.Recipes().size(), 1u);
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(CSBHtmlViewWTest, PagesReachNoLocalFileAndSaveNoDownloadOfTheirOwn) {
    const auto secret = m_dir.Write("secret.txt", "private");
    m_server.Route("/file.zip", {200, "PK zip bytes", "application/zip"});
    m_server.Route("/peek.html", {200, Page("Peek", "<a id='zip' href='/file.zip'>zip</a>")});
    // The secret file is written before the working folder moves to the temp folder, so a refused
    // download would show up as a second file there.
    const CurrentFolder folder(m_dir.Path());
    Open();
    Go("/peek.html");

    QSignalSpy refused(static_cast<WebPage*>(View().page()), &WebPage::downloadRefused);
    Click("zip");
    // The page refuses the zip download with downloadRefused, and only the secret file remains.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.count() > 0; }, kWait));
    EXPECT_EQ(FilesIn(m_dir.Path()), std::vector<std::string>{"secret.txt"});

    const QString local = QUrl::fromLocalFile(QString::fromStdString(secret.string())).toString();
    View().Navigate(local);
    // A refused file address gives no signal to wait on. Fixed 500 ms pauses precede each check
    // that the view is still on /peek.html, first for a navigation from the program and then for
    // one from page script.
    QTest::qWait(500);
    EXPECT_EQ(View().url().path(), "/peek.html");
    EvaluateScript(View(), "location.href = '" + local + "'; true", kWait);
    QTest::qWait(500);
    EXPECT_EQ(View().url().path(), "/peek.html");
}

TEST(WebRequestFilter, LetsPagesFetchFromTheWebOnly) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://host/page.html", true}, {"https://host/a.png", true},          {"data:image/png;base64,AAAA", true},
        {"file:///etc/passwd", false},   {"qrc:/icons/savorbridge.svg", false}, {"ftp://host/file", false},
    };
    for (const auto& c : cases) {
        // Each case pairs a scheme with the verdict: http, https and data are allowed, while file,
        // qrc and ftp are refused.
        EXPECT_EQ(WebRequestFilter::Allows(QUrl(c.url)), c.allowed) << c.url;
    }
}
