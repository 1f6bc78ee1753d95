// Window tests of the main display view: its pages and every link a page can hold.
#include "gui/display/CSBHtmlViewM.h"
#include "gui/display/PagePrinter.h"

#include "core/menus/CSBMenu.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "core/shopping/ShoppingList.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CHelpWnd.h"
#include "gui/display/CMiniEditor.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include "gui/support/QtViewBody.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int kWait = 20000;

class CSBHtmlViewMTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SB_SHIPPED_DATA_DIR comes from the build; the sample book supplies the recipes every
        // test below uses.
        m_book = m_doc.ReadBookIntoWorkspace(std::filesystem::path(SB_SHIPPED_DATA_DIR) / "samples" / "sample.rcp");
        ASSERT_NE(m_book, nullptr);
        m_recipe = FirstRecipe();
        ASSERT_NE(m_recipe, nullptr);
        m_view.resize(800, 600);
        m_view.show();
        QSignalSpy complete(&m_view, &CHtmlView::documentComplete);
        // The spy is made before the home page is requested so its completion cannot be missed.
        m_view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
    }

    // Takes the book's own first recipe, else the first recipe of the first chapter that has any,
    // in chapter order; returns null when the book holds none, which SetUp rejects.
    CRecipe* FirstRecipe() const {
        if (!m_book->Recipes().empty()) {
            return m_book->Recipes().front().get();
        }
        for (const auto& chapter : m_book->Chapters()) {
            if (!chapter->Recipes().empty()) {
                return chapter->Recipes().front().get();
            }
        }
        return nullptr;
    }

    QString Body() { return WaitForBodyHtml(m_view, kWait); }

    // The body is rewritten asynchronously after each display, so the check is retried until the
    // text shows or the wait ends.
    bool BodyShows(const std::string& text) {
        return QTest::qWaitFor([&] { return Body().contains(QString::fromStdString(text)); }, kWait);
    }

    // Prefixed like a link on the view's own page; true means the view took the link instead of
    // letting the browser follow it.
    void Follow(const std::string& link) { EXPECT_TRUE(m_view.OnBeforeNavigate("file:///sb/" + link)) << link; }

    QVariant Eval(const QString& code) { return EvaluateScript(m_view, code, kWait); }

    // Where an element of the page is, in view coordinates.
    QRect ElementRect(const QString& id) {
        // The script returns the bounding box as a four-number array, relative to the visible part
        // of the page.
        const QVariantList r = Eval("(function() { var r = document.getElementById('" + id +
                                    "').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
                                   .toList();
        // Anything other than four numbers, as when no element has the id, gives an empty
        // rectangle that isValid rejects.
        if (r.size() != 4) {
            return {};
        }
        // The box is in fractional CSS pixels, so each value is rounded to whole widget pixels.
        return QRect(qRound(r[0].toDouble()), qRound(r[1].toDouble()), qRound(r[2].toDouble()),
                     qRound(r[3].toDouble()));
    }

    void ShowRecipe() {
        m_doc.Display(m_recipe);
        // The recipe page counts as shown once its title element exists.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Eval("!!document.getElementById('SBTitle')").toBool(); }, kWait));
    }

    // The in-place editor runs modally inside the page's event, so the test
    // acts on it from a timer once it shows; returns whether it ever did.
    // Replaces the editor's main text and commits it with Enter.
    static std::function<void(CMiniEditor&)> TypeAndEnter(const QString& typed) {
        // The typed text is captured by value because the returned function runs after this call
        // has returned.
        return [typed](CMiniEditor& editor) {
            auto* text = editor.findChild<QLineEdit*>("text");
            text->selectAll();
            QTest::keyClicks(text, typed);
            QTest::keyClick(text, Qt::Key_Return);
        };
    }

    static std::shared_ptr<bool> WhenEditorOpens(std::function<void(CMiniEditor&)> act) {
        // The flag is shared with the timer's slot so it outlives this call, and the test can read
        // whether the editor ever showed.
        auto opened = std::make_shared<bool>(false);
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, opened, act = std::move(act)] {
            // Polls every 20 ms for a visible CMiniEditor as the active modal widget, and does
            // nothing until one appears.
            auto* editor = qobject_cast<CMiniEditor*>(QApplication::activeModalWidget());
            if (editor == nullptr || !editor->isVisible()) {
                return;
            }
            // Stopped before act runs, so a later timeout cannot hand the same editor to act a
            // second time.
            timer->stop();
            timer->deleteLater();
            *opened = true;
            act(*editor);
        });
        timer->start(20);
        return opened;
    }

    // Declared in build order: settings and prompts before the document that takes them, and the
    // document before the view that takes it.
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    CSBHtmlViewM m_view{m_doc};
    CRecipeBook* m_book = nullptr;
    CRecipe* m_recipe = nullptr;
};

TEST_F(CSBHtmlViewMTest, HomePageOffersTheOpenBook) {
    EXPECT_TRUE(BodyShows(m_book->Title()));
    // The home page links each open book by "#VIEW#" followed by its object id.
    EXPECT_TRUE(Body().contains(QString::fromStdString("#VIEW#" + m_book->ObjectId())));
}

TEST_F(CSBHtmlViewMTest, TakesItsBackgroundFromTheSettingsOnceThePageHasLoaded) {
    // The colour is changed before a second view is built; that view must apply it only after its
    // page has loaded.
    m_settings.m_backgroundColor = Rgb(0x12, 0x34, 0x56);
    CSBHtmlViewM view(m_doc);
    QSignalSpy complete(&view, &CHtmlView::documentComplete);
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
    QString colour;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // RunScript answers through its callback later, so each poll waits 50 ms for the
            // answer before comparing.
            view.RunScript("document.bgColor", [&](const QVariant& value) { colour = value.toString(); });
            QTest::qWait(50);
            return colour == "#123456";
        },
        kWait))
        << colour.toStdString();
    EXPECT_TRUE(WaitForBodyHtml(view, kWait).contains("Complete Cookbook Keeping")) << "the home page waited for it";
}

TEST_F(CSBHtmlViewMTest, OpenLinkOfTheHomePageOpensABookThatTheHomePageThenOffers) {
    const std::string title = m_book->Title();
    // Deleting the only book empties the home page of its title, which the wait confirms before
    // the Open link is used.
    m_doc.DeleteBook(*m_book);
    m_book = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Body().contains(QString::fromStdString(title)); }, kWait));
    // The main window routes the page's command to the document's Open.
    QObject::connect(&m_view, &CSBHtmlView::commandRequested, &m_doc, [this](int id) {
        // Only the open-book command is routed; any other id is ignored here.
        if (id == CSBHtmlViewM::kOpenBook) {
            m_doc.OnOpen();
        }
    });
    // The scripted prompt answers the file dialog that OnOpen shows with the sample book.
    m_prompts.QueueFiles({std::filesystem::path(SB_SHIPPED_DATA_DIR) / "samples" / "sample.rcp"});

    Eval("document.querySelector('a[href=\"#FILE_OPEN\"]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_doc.Books().All().size() == 1; }, kWait));
    ASSERT_TRUE(BodyShows(title));
    // The attribute prefix selector picks the link to a book's view.
    Eval("document.querySelector('a[href^=\"#VIEW#Bok\"]').click()");
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_doc.CurrentItem() == m_doc.Books().All().front().get(); }, kWait));
}

TEST_F(CSBHtmlViewMTest, ClickedViewLinkDisplaysTheBook) {
    ASSERT_TRUE(BodyShows(m_book->Title()));
    m_view.RunScript("document.querySelector('a[href^=\"#VIEW#Bok\"]').click()");
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_doc.CurrentItem() == m_book; }, kWait));
    // Displaying the book puts it at the front of the back history.
    ASSERT_FALSE(m_doc.History().BackItems().empty());
    EXPECT_EQ(m_doc.History().BackItems().front(), m_book);
}

TEST_F(CSBHtmlViewMTest, ViewLinkDisplaysTheRecipeAndAClosedBookTheHomePage) {
    Follow("#VIEW#" + m_recipe->ObjectId());
    EXPECT_EQ(m_doc.CurrentItem(), m_recipe);
    EXPECT_TRUE(BodyShows(m_recipe->Title()));

    // The test expects this book link to lead back to the home page with no current item.
    Follow("#VIEW#Bok7fffffff_0");
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
    EXPECT_TRUE(BodyShows("Complete Cookbook Keeping"));
}

TEST_F(CSBHtmlViewMTest, FavouriteLinkAddsTheRecipeOnce) {
    m_recipe->SetFavourite(false, true);
    m_book->SetModified(false);
    QSignalSpy changed(&m_doc, &CSavorbridgeDoc::objectChanged);
    Follow("#FAV" + m_recipe->ObjectId());
    EXPECT_TRUE(m_recipe->Favourite());
    EXPECT_TRUE(m_book->Modified());
    EXPECT_EQ(std::count(m_book->Favourites().begin(), m_book->Favourites().end(), m_recipe), 1);
    // A second click on the same link must not list the recipe twice or report a second change, as
    // the count of 1 shows.
    Follow("#FAV" + m_recipe->ObjectId());
    EXPECT_EQ(std::count(m_book->Favourites().begin(), m_book->Favourites().end(), m_recipe), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CSBHtmlViewMTest, BothSwapLinksFlipPerServing) {
    const int before = m_settings.m_showPerServing;
    // Both links flip the same per-serving setting, so two flips restore the start value.
    Follow("#SWAP_SERVING");
    EXPECT_NE(m_settings.m_showPerServing, before);
    Follow("#SWAP_RECIPE");
    EXPECT_EQ(m_settings.m_showPerServing, before);
}

TEST_F(CSBHtmlViewMTest, ErrorLinksShowOnlyKnownNotes) {
    QSignalSpy notes(&m_view, &CSBHtmlViewM::noteShown);
    // An unknown error number shows no note; only a known one does.
    Follow("#ERR7");
    EXPECT_EQ(notes.count(), 0);
    Follow("#ERR2");
    ASSERT_EQ(notes.count(), 1);
    EXPECT_TRUE(notes.front().front().toString().startsWith("A food item was not found."));
    auto* shown = m_view.findChild<CHelpWnd*>();
    ASSERT_NE(shown, nullptr) << "the note pops up over the view";
    EXPECT_EQ(shown->Text(), notes.front().front().toString());
    // The note keeps to the default wrapping width plus the 28 pixels of padding.
    EXPECT_LE(shown->width(), CHelpWnd::kDefaultWidth + 28);
}

TEST_F(CSBHtmlViewMTest, CommandLinksReachTheMainWindowAfterTheEvent) {
    QSignalSpy commands(&m_view, &CSBHtmlViewM::commandRequested);
    Follow("#FILE_OPEN");
    // The command is not emitted while OnBeforeNavigate runs; it arrives later through the event
    // loop.
    EXPECT_EQ(commands.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands.count() == 1; }, kWait));
    EXPECT_EQ(commands.front().front().toInt(), CSBHtmlViewM::kOpenBook);
}

// Nutrition is off without a nutrient database: the link leaves the recipe as it was.
TEST_F(CSBHtmlViewMTest, LinkToNutrientsWithoutADatabaseChangesNothing) {
    const bool modified = m_book->Modified();
    Follow("#LNK" + m_recipe->ObjectId());
    // No prompt text is shown and the modified flag stays as it was.
    EXPECT_TRUE(m_prompts.Texts().empty());
    EXPECT_EQ(m_book->Modified(), modified);
}

TEST_F(CSBHtmlViewMTest, ShoppingListLinkAddsTheRecipesIngredientsAsThePageScalesThem) {
    m_doc.SetPortion(2, 1);
    Follow("#ASL" + m_recipe->ObjectId());
    // Following the link twice still leaves one row per ingredient, so the second add merges into
    // the existing rows; the amounts reflect both adds at the portion set above.
    Follow("#ASL" + m_recipe->ObjectId());
    const ShoppingList& list = m_doc.Lists().Current();
    ASSERT_EQ(list.RowCount(), m_recipe->Ingredients().size());
    EXPECT_EQ(list.Row(0).Cell(ShoppingRow::Item), "flour");
    EXPECT_EQ(list.Row(0).Cell(ShoppingRow::Amount), "8 cup");
    EXPECT_EQ(list.Row(5).Cell(ShoppingRow::Item), "eggs");
    EXPECT_EQ(list.Row(5).Cell(ShoppingRow::Amount), "8");
    EXPECT_TRUE(list.Modified());
    EXPECT_TRUE(m_prompts.Texts().empty());
}

TEST_F(CSBHtmlViewMTest, InventoryAndMenuLinksAreTakenButDoNothingYet) {
    m_book->SetModified(false);
    const CObject* shown = m_doc.CurrentItem();
    // Adding a const char* to a std::string gives a std::string link for each tag.
    for (const char* tag : {"#MKT", "#AMN"}) {
        Follow(tag + m_recipe->ObjectId());
    }
    EXPECT_TRUE(m_prompts.Texts().empty());
    EXPECT_EQ(m_doc.CurrentItem(), shown);
    EXPECT_FALSE(m_book->Modified());
}

TEST_F(CSBHtmlViewMTest, TitleEditIsStoredAndShown) {
    Follow("#VIEW#" + m_recipe->ObjectId());
    m_book->SetModified(false);
    // Marks the recipe as in step, so Changed() afterwards can only come from the edit.
    m_recipe->Sync().synchronised = m_recipe->Sync().current;
    // Queued before Follow, which blocks while the editor runs modally; the timer therefore fires
    // inside the editor's loop. A failed ASSERT_NE only leaves this lambda.
    QTimer::singleShot(0, [] {
        QWidget* editor = QApplication::activeModalWidget();
        ASSERT_NE(editor, nullptr);
        editor->findChild<QLineEdit*>("text")->setText("Renamed Stew");
        editor->findChild<QPushButton*>("ok")->click();
    });
    // The four numbers are the element's rectangle, over which the editor opens.
    Follow("#modify_SBTitle(10,10,150,10)");
    EXPECT_EQ(m_recipe->Title(), "Renamed Stew");
    EXPECT_TRUE(m_book->Modified());
    EXPECT_TRUE(m_recipe->Sync().Changed());
    EXPECT_TRUE(BodyShows("Renamed Stew"));
}

TEST_F(CSBHtmlViewMTest, FavouritesLinkAndTitleEditWorkThroughThePage) {
    m_recipe->SetFavourite(false, true);
    m_book->SetModified(false);
    ShowRecipe();
    QSignalSpy changed(&m_doc, &CSavorbridgeDoc::objectChanged);

    // This time the favourite link is clicked through the page, not handed to OnBeforeNavigate.
    Eval("document.querySelector('a[href^=\"#FAV\"]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_recipe->Favourite(); }, kWait));
    EXPECT_EQ(std::count(m_book->Favourites().begin(), m_book->Favourites().end(), m_recipe), 1);
    EXPECT_TRUE(m_book->Modified());

    m_book->SetModified(false);
    m_recipe->Sync().synchronised = m_recipe->Sync().current;
    // Armed before the double click, because the editor runs modally as soon as the page reports
    // the edit.
    const auto opened = WhenEditorOpens(TypeAndEnter("Page Edited Stew"));
    Eval("document.getElementById('SBTitle').dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
    // The double click is delivered asynchronously, so the test waits for both the editor and the
    // new title.
    ASSERT_TRUE(QTest::qWaitFor([&] { return *opened && m_recipe->Title() == "Page Edited Stew"; }, kWait));
    EXPECT_TRUE(m_book->Modified());
    EXPECT_TRUE(m_recipe->Sync().Changed());
    EXPECT_GE(changed.count(), 2) << "the tree hears of the favourite and of the new title";
    EXPECT_TRUE(BodyShows("Page Edited Stew"));
}

TEST_F(CSBHtmlViewMTest, IngredientEditCountsAsAChangeOfTheRecipe) {
    ShowRecipe();
    ASSERT_FALSE(m_recipe->Ingredients().empty());
    m_book->SetModified(false);
    m_recipe->Sync().synchronised = m_recipe->Sync().current;
    const auto opened = WhenEditorOpens(TypeAndEnter("smoked paprika"));
    // Follow returns only after the modal editor has closed, so the flag is already set and no
    // wait is needed.
    Follow("#modify_SBIng0(30,40,100,12)");
    ASSERT_TRUE(*opened);
    EXPECT_EQ(m_recipe->Ingredients().front().Description(), "smoked paprika");
    EXPECT_TRUE(m_book->Modified());
    EXPECT_TRUE(m_recipe->Sync().Changed()) << "a handheld copy must learn of the new line";
    EXPECT_TRUE(BodyShows("smoked paprika"));
}

TEST_F(CSBHtmlViewMTest, EditorOpensOverTheElementWithItsMinimumSize) {
    struct Case {
        const char* link;
        QRect expected; // in view coordinates
    };
    // Each element rectangle is smaller than its editor's minimum, so the editor keeps the
    // element's top-left and takes the minimum size: title 234 by 24, ingredient 200 by 24,
    // introduction 229 by 80.
    const Case cases[] = {
        {"#modify_SBTitle(10,20,150,10)", QRect(10, 20, 234, 24)},
        {"#modify_SBIng0(30,40,100,12)", QRect(30, 40, 200, 24)},
        {"#modify_SBInfo(5,60,200,30)", QRect(5, 60, 229, 80)},
    };
    ShowRecipe();
    ASSERT_FALSE(m_recipe->Ingredients().empty());
    for (const Case& c : cases) {
        QRect shown;
        const auto opened = WhenEditorOpens([&](CMiniEditor& editor) {
            shown = editor.geometry();
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        Follow(c.link);
        ASSERT_TRUE(*opened) << c.link;
        // The editor's geometry is in screen coordinates, so the expected corner is mapped out of
        // the view.
        EXPECT_EQ(shown, QRect(m_view.mapToGlobal(c.expected.topLeft()), c.expected.size())) << c.link;
    }
    EXPECT_FALSE(m_book->Modified()) << "Escape changes nothing";
}

TEST_F(CSBHtmlViewMTest, EditorCoversTheDoubleClickedElementOfAScrolledPage) {
    ASSERT_GE(m_recipe->Ingredients().size(), 2u);
    // Sixty line ends make the page taller than the 200-pixel view, so it can scroll.
    m_recipe->SetText(std::string(60, '\n') + "end");
    m_view.resize(800, 200);
    ShowRecipe();
    for (const int scroll : {0, 60}) {
        Eval(QString("window.scrollTo(0, %1)").arg(scroll));
        // Measured after scrolling, relative to the visible part of the page, so the editor must
        // follow the scroll to land on the element.
        const QRect element = ElementRect("SBIng1");
        ASSERT_TRUE(element.isValid());
        QRect shown;
        const auto opened = WhenEditorOpens([&](CMiniEditor& editor) {
            shown = editor.geometry();
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        Eval("document.getElementById('SBIng1').dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
        ASSERT_TRUE(QTest::qWaitFor([&] { return *opened; }, kWait));
        EXPECT_EQ(shown.topLeft(), m_view.mapToGlobal(element.topLeft())) << "scrolled by " << scroll;
    }
}

TEST_F(CSBHtmlViewMTest, CopiesTheSelectionAndSelectsAll) {
    ShowRecipe();
    bool enabled = false;
    // True means the view handles the command; enabled reports whether it can run now.
    EXPECT_TRUE(m_view.OnUpdateViewCommand(CSBHtmlView::kEditSelectAll, enabled));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(m_view.OnViewCommand(CSBHtmlView::kEditSelectAll));
    // Copy is enabled only once the select-all has made a selection in the page, which happens
    // asynchronously.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_view.OnUpdateViewCommand(CSBHtmlView::kEditCopy, enabled) && enabled; }, kWait))
        << "a selection enables Copy";
    // Cleared first so text already on the clipboard cannot satisfy the check.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(m_view.OnViewCommand(CSBHtmlView::kEditCopy));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::clipboard()->text().contains(QString::fromStdString(m_recipe->Title())); }, kWait));
}

TEST_F(CSBHtmlViewMTest, PrintCommandsTakeThePrintRouteAndOtherCommandsAreNotTheViews) {
    std::vector<bool> printed;
    // Records the preview flag of each print request, so the order of Print and Preview can be
    // checked.
    m_view.SetPrintRoute([&](CSBHtmlView& view, bool preview) {
        EXPECT_EQ(&view, &m_view);
        printed.push_back(preview);
    });
    // With nothing displayed the start page shows, and both print commands are disabled for it.
    m_doc.Display(nullptr);
    for (const int id : {CSBHtmlView::kFilePrint, CSBHtmlView::kFilePrintPreview}) {
        bool enabled = true;
        EXPECT_TRUE(m_view.OnUpdateViewCommand(id, enabled));
        EXPECT_FALSE(enabled) << "the start page is not printed";
    }
    ShowRecipe();
    for (const int id : {CSBHtmlView::kFilePrint, CSBHtmlView::kFilePrintPreview}) {
        bool enabled = false;
        EXPECT_TRUE(m_view.OnUpdateViewCommand(id, enabled));
        EXPECT_TRUE(enabled);
        EXPECT_TRUE(m_view.OnViewCommand(id));
    }
    EXPECT_EQ(printed, (std::vector<bool>{false, true}));

    bool enabled = true;
    // Home is not a view command: OnViewCommand and OnUpdateViewCommand both return false for it.
    EXPECT_FALSE(m_view.OnViewCommand(CSBHtmlView::kHome));
    EXPECT_FALSE(m_view.OnUpdateViewCommand(CSBHtmlView::kHome, enabled));
}

TEST_F(CSBHtmlViewMTest, PrintsThePageTheDialogsHandOver) {
    ShowRecipe();
    TempDir dir;
    const QString file = QString::fromStdString((dir / "page.pdf").string());
    m_doc.Display(nullptr);
    QPrinter nothing;
    nothing.setOutputFormat(QPrinter::PdfFormat);
    nothing.setOutputFileName(file);
    // The file name is reused below; the first call must print nothing, and the second must write
    // it.
    EXPECT_FALSE(m_view.PrintTo(nothing)) << "with nothing shown nothing is printed";
    ShowRecipe();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    ASSERT_TRUE(m_view.PrintTo(printer));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF".
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST_F(CSBHtmlViewMTest, ContextMenuOffersTheDisplayCommandsAndHandsThemToTheMainWindow) {
    const auto menu = m_view.ContextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    // Each text holds its shortcut after a tab.
    EXPECT_EQ(texts, (QStringList{"&Copy\tCtrl+C", "Select A&ll\tCtrl+A", "Home", "&Options...\tF4",
                                  "&Properties...\tAlt+Enter"}));

    QSignalSpy commands(&m_view, &CSBHtmlView::commandRequested);
    // The menu runs modally once shown, so a timer picks it up and triggers the third entry, Home.
    QTimer::singleShot(50, [] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(shown, nullptr);
        shown->actions().at(2)->trigger();
        shown->close();
    });
    // The browser reports a right click as this signal of the view.
    emit m_view.contextMenuRequested(m_view.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands.count() == 1; }, kWait));
    EXPECT_EQ(commands.front().front().toInt(), CSBHtmlView::kHome);
}

TEST_F(CSBHtmlViewMTest, HostileRecipeTextRunsNothingFetchesNothingYetLinksAndEditingWork) {
    TestHttpServer server;
    TempDir dir;
    const auto secret = dir.Write("secret.html", "<p>SECRET-MARKER</p>");
    const std::string remote = server.BaseUrl() + "/x.png";
    const std::string secretUrl = QUrl::fromLocalFile(QString::fromStdString(secret.string())).toString().toStdString();
    // The script, onerror handler and javascript: link would each set a pwned title. The picture
    // and background would fetch from the test server. The frame points at a local secret file.
    // HOSTILE-END marks where the text ends.
    m_recipe->SetText("<script>document.title = 'pwned-script';</script>"
                      "<img src=\"missing.png\" onerror=\"document.title = 'pwned-onerror'\">"
                      "<a id=\"js\" href=\"javascript:document.title = 'pwned-link'\">run</a>"
                      "<img id=\"remote\" src=\"" +
                      remote + "\"><div style=\"background-image: url(" + remote +
                      "?css)\">x</div><iframe id=\"frame\" src=\"" + secretUrl + "\"></iframe>HOSTILE-END");
    // The first ingredient is copied and its description given an svg onload handler, so
    // ingredient lines are checked as well as the introduction.
    CIngredient hostile(m_recipe->Ingredients().front());
    hostile.SetDescription("<svg onload=\"document.title = 'pwned-svg'\"></svg>flour");
    m_recipe->ReplaceIngredient(0, hostile);
    m_book->SetModified(false);
    ShowRecipe();
    // Seeing the end marker shows the whole text was written to the page before anything is
    // checked.
    ASSERT_TRUE(BodyShows("HOSTILE-END"));
    Eval("document.getElementById('js').click()");
    QTest::qWait(500);

    EXPECT_EQ(Eval("document.title").toString(), "");
    EXPECT_EQ(server.Requests(), 0);
    // The secret file's contents must not appear anywhere in the page's text.
    EXPECT_FALSE(Eval("document.body.innerText").toString().contains("SECRET-MARKER"));
    const QString frameText = Eval("(function() { try { return document.getElementById('frame')"
                                   ".contentDocument.body.innerText; } catch (e) { return 'refused'; } })()")
                                  .toString();
    EXPECT_FALSE(frameText.contains("SECRET-MARKER"));
    // The recipe is still shown, so clicking the javascript: link did not act as a command.
    EXPECT_EQ(m_doc.CurrentItem(), m_recipe) << "a javascript: link is no command";

    const auto opened = WhenEditorOpens([](CMiniEditor& editor) { QTest::keyClick(&editor, Qt::Key_Escape); });
    Eval("document.getElementById('SBTitle').dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
    EXPECT_TRUE(QTest::qWaitFor([&] { return *opened; }, kWait)) << "the page's own editing still works";

    Eval("document.querySelector('a[href^=\"#VIEW#Bok\"]').click()");
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_doc.CurrentItem() == m_book; }, kWait)) << "links still work";
    // The count stays 0 even after the clicks and the edit.
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(CSBHtmlViewMTest, EditWithoutCurrentItemOrRectangleDoesNothing) {
    // The first link comes while the home page shows and no item is current. The others lack a
    // rectangle or name ingredient 999, past the end of the list. None may change the book.
    Follow("#modify_SBTitle(10,10,150,10)");
    Follow("#VIEW#" + m_recipe->ObjectId());
    Follow("#modify_SBTitle");
    Follow("#modify_SBIng999(1,1,10,10)");
    // A link in a recipe's own text can ask for any rectangle.
    Follow("#modify_SBTitle(1,1,2147483647,10)");
    EXPECT_FALSE(m_book->Modified());
}

TEST_F(CSBHtmlViewMTest, MenuDaysShowTheirMenuPageWithTheRecipesLinked) {
    auto menu = std::make_unique<CSBMenu>();
    menu->SetMeal("Supper");
    menu->AddRecipe("Supper", *m_recipe);
    m_doc.Menus().AddMenu(std::move(menu));
    const MenuDates::Date monday{std::chrono::year(2005), std::chrono::March, std::chrono::day(7)};
    m_doc.Display(&m_doc.MenuDays(monday, 1, 0));
    // The menu day is shown with weekday, month name, two-digit day and year.
    EXPECT_TRUE(BodyShows("Monday, March 07, 2005"));
    EXPECT_TRUE(BodyShows("Supper"));
    EXPECT_TRUE(BodyShows(m_recipe->Title()));
    m_doc.Display(nullptr);
}

TEST_F(CSBHtmlViewMTest, StatusBarGetsTheLinksTipInsteadOfItsAddress) {
    QSignalSpy tips(&m_view, &CSBHtmlView::statusTip);
    // The browser reports the address under the mouse as this signal of the view.
    emit m_view.statusTextChange(QString::fromStdString("file:///sb/#FAV" + m_recipe->ObjectId()));
    emit m_view.statusTextChange("http://example.org/");
    ASSERT_EQ(tips.count(), 2);
    EXPECT_EQ(tips.at(0).at(0).toString(), "Add this recipe to the list of Favorites.");
    EXPECT_EQ(tips.at(1).at(0).toString(), "http://example.org/");
}

TEST_F(CSBHtmlViewMTest, LeavesOtherLinksToTheBrowser) {
    // Each returns false, so the browser handles it. A fragment on another host is not taken, and
    // neither is an empty address.
    EXPECT_FALSE(m_view.OnBeforeNavigate("http://example.org/"));
    EXPECT_FALSE(m_view.OnBeforeNavigate("http://host/x#WebDR12"));
    EXPECT_FALSE(m_view.OnBeforeNavigate(""));
}

} // namespace

TEST(PagePrinter, PrintsThePageOnSheetsWithTheBookAndPageNumberAtTheFoot) {
    // With a title the footer joins it to the page numbers with a dash; an empty title leaves only
    // the page numbers.
    EXPECT_EQ(PagePrinter::FooterText("Family Recipes", 2, 3), QString::fromUtf8("Family Recipes \u2014 Page 2 of 3"));
    EXPECT_EQ(PagePrinter::FooterText("", 1, 1), "Page 1 of 1");

    QString longPage = "<body bgcolor=\"#FFFFE0\"><h1>Soup</h1>";
    // Two hundred paragraphs make the page long enough to need more than one sheet.
    for (int i = 0; i < 200; ++i) {
        longPage += QString("<p>Step %1: stir the pot.</p>").arg(i);
    }
    TempDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "long.pdf").string()));
    PagePrinter pages(longPage + "</body>", "Family Recipes");
    ASSERT_TRUE(pages.Print(printer));
    EXPECT_GT(pages.PageCount(), 1);
    QFile pdf(QString::fromStdString((dir / "long.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Every page object in the PDF carries this entry, and the trailing newline keeps "/Type
    // /Pages" out of the count, so it must equal PageCount.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), pages.PageCount());
}
