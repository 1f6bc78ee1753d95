// The help view over the compiled help file: topics by name and id, back, forward, contents, the missing file.
#include "gui/help/CSBHtmlViewH.h"

#include "core/commands/CommandIds.h"
#include "core/help/HelpTopics.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/help/HelpFileFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineHistory>
#include <gtest/gtest.h>

namespace {

// Milliseconds each wait allows, because pages load asynchronously.
constexpr int kWait = 20000;

class CSBHtmlViewHTest : public ::testing::Test {
protected:
    // Waits until the view's history holds a page whose address ends so: the
    // address the view asks for shows at once, the history only once the
    // page has come.
    bool Shows(CSBHtmlViewH& view, const QString& ending) {
        // Polls until the current history item's address ends with the given suffix, or returns
        // false after kWait.
        return QTest::qWaitFor([&] { return view.history()->currentItem().url().toString().endsWith(ending); }, kWait);
    }

    // toPlainText answers through a callback. The flag lets the test wait until the text has
    // arrived before returning it.
    QString Text(CSBHtmlViewH& view) {
        QString text;
        bool done = false;
        view.page()->toPlainText([&](const QString& t) {
            text = t;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kWait));
        return text;
    }

    // OnUpdateViewCommand returns whether the view handles the command and writes its enabled
    // state into the out-parameter. The test expects the command to be handled.
    bool Enabled(const CSBHtmlViewH& view, int id) {
        bool enabled = false;
        EXPECT_TRUE(view.OnUpdateViewCommand(id, enabled));
        return enabled;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
};

} // namespace

// The view is sized, shown and initialised before any topic is asked for. A known id opens its
// page. The unknown id 123456 and a page name the file lacks both lead to the no-topic page.
TEST_F(CSBHtmlViewHTest, ShowsThePageOfAHelpIdAndNoTopicForAnUnknownOne) {
    CSBHtmlViewH view(m_doc, CompiledHelpFile());
    view.resize(400, 500);
    view.show();
    view.OnInitialUpdate();
    EXPECT_EQ(view.HelpFile(), CompiledHelpFile());
    view.ShowHelpId(HelpTopics::kSubstitutions);
    ASSERT_TRUE(Shows(view, "::/substitutions.htm"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.title() == "Substitutions"; }, kWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(view).contains("buttermilk"); }, kWait));
    view.ShowHelpId(123456);
    ASSERT_TRUE(Shows(view, "::/notopic.htm"));
    view.ShowTopic(QString("no-such-page.htm"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(view).contains("There is no help page"); }, kWait))
        << "a page the file lacks is answered with the no-topic page";
}

// At start Back is disabled and Contents is enabled. After Contents and then a topic, Back returns
// to the contents, and Forward returns to the topic. kPrint is reported as not handled.
TEST_F(CSBHtmlViewHTest, GoesBackAndForwardAndToTheContents) {
    CSBHtmlViewH view(m_doc, CompiledHelpFile());
    view.show();
    view.OnInitialUpdate();
    EXPECT_FALSE(Enabled(view, CommandId::kHelpBack));
    EXPECT_TRUE(Enabled(view, CommandId::kHelpContents));
    ASSERT_TRUE(view.OnViewCommand(CommandId::kHelpContents));
    ASSERT_TRUE(Shows(view, "::/contents_000.html"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(view).contains("Abbreviations"); }, kWait))
        << "the contents list the pages";
    view.ShowHelpId(HelpTopics::kAbbreviations);
    ASSERT_TRUE(Shows(view, "::/abbreviations.htm"));
    EXPECT_TRUE(Enabled(view, CommandId::kHelpBack));
    EXPECT_FALSE(Enabled(view, CommandId::kHelpForward));
    ASSERT_TRUE(view.OnViewCommand(CommandId::kHelpBack));
    ASSERT_TRUE(Shows(view, "::/contents_000.html"));
    EXPECT_TRUE(Enabled(view, CommandId::kHelpForward));
    ASSERT_TRUE(view.OnViewCommand(CommandId::kHelpForward));
    ASSERT_TRUE(Shows(view, "::/abbreviations.htm"));
    EXPECT_FALSE(view.OnViewCommand(CommandId::kPrint)) << "the help view prints no recipe";
}

TEST_F(CSBHtmlViewHTest, FollowsTheLinksOfItsPagesAndNothingElse) {
    CSBHtmlViewH view(m_doc, CompiledHelpFile());
    view.show();
    view.OnInitialUpdate();
    view.ShowHelpId(HelpTopics::kFirstRun);
    ASSERT_TRUE(Shows(view, "::/getting_started.htm"));
    // A link relative to the current page resolves to a page inside the same help file's address.
    const QUrl linked = view.url().resolved(QUrl("keyboard.htm"));
    EXPECT_TRUE(linked.toString().endsWith("Savorbridge.chm::/keyboard.htm")) << linked.toString().toStdString();
    view.setUrl(linked);
    ASSERT_TRUE(Shows(view, "::/keyboard.htm"));
    // An address naming a different file is not loaded. After half a second the text must still
    // lack a word from that page.
    view.setUrl(QUrl("its:/etc/other.chm::/abbreviations.htm"));
    QTest::qWait(500);
    EXPECT_FALSE(Text(view).contains("teaspoon")) << "another file's address is refused";
}

// For a file that is not there, HelpFile is empty and the single page names the missing path.
// Later requests for the contents or a topic leave the address unchanged.
TEST_F(CSBHtmlViewHTest, AMissingFileShowsOnePageAndIgnoresRequests) {
    TempDir dir;
    const auto missing = dir.Path() / "Savorbridge.chm";
    CSBHtmlViewH view(m_doc, missing);
    view.show();
    view.OnInitialUpdate();
    EXPECT_TRUE(view.HelpFile().empty());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString text = Text(view);
            return text.contains("The help file could not be found:") &&
                   text.contains(QString::fromStdString(missing.string()));
        },
        kWait));
    const QUrl before = view.url();
    view.ShowContents();
    view.ShowHelpId(HelpTopics::kFirstRun);
    QTest::qWait(200);
    EXPECT_EQ(view.url(), before);
}

TEST_F(CSBHtmlViewHTest, ItsContextMenuGoesBackForwardAndToTheContents) {
    CSBHtmlViewH view(m_doc, CompiledHelpFile());
    view.OnInitialUpdate();
    // The view is never shown here. The context menu is built from the state after OnInitialUpdate
    // alone.
    EXPECT_EQ(view.GetContextSubMenu(), 4);
    const auto menu = view.ContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "helpContextMenu");
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    // Three entries in this order: Back, Forward, Contents. The checks below reach them by index 0
    // and 2.
    EXPECT_EQ(texts, QStringList({"Back", "Forward", "Contents"}));
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    EXPECT_TRUE(menu->actions().at(2)->isEnabled());
    // Triggering Contents loads the contents page, as the toolbar command does.
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(Shows(view, "::/contents_000.html"));
}
