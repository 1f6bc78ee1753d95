// Tests of the running program's document: books opened at start, saving on close, the commands it claims.
#include "gui/app/CSavorbridgeDoc.h"
#include "core/commands/CommandIds.h"
#include "core/menus/MenuFile.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeApp.h"
#include "gui/app/CSplashWnd.h"
#include "gui/frame/CMainFrame.h"
#include "gui/platform/QtHttpClient.h"
#include "gui/platform/QtProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAction>
#include <QDialog>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Saves an empty book titled with the file name into the folder and returns its path. Each caller
// passes its own id.
std::filesystem::path WriteBook(const TempDir& dir, const std::string& name, std::uint32_t id) {
    CRecipeBook book(id);
    book.SetTitle(name);
    auto path = dir / name;
    RecipeBookFile::Save(book, path, {});
    return path;
}

// The same start as in the application tests, but InitInstance is left to each test. m_app is
// declared last so that the members it is handed already exist.
class DocStart {
public:
    DocStart(const TempDir& dir, const std::vector<std::string>& arguments)
        : m_profile(QString::fromStdString((dir / "Savorbridge.conf").string())),
          m_app({m_settings, m_profile, m_prompts, m_http}, arguments, dir / "bin" / "Savorbridge") {}

    CSettings m_settings;
    QtProfile m_profile;
    ScriptedPrompts m_prompts;
    QtHttpClient m_http;
    CSavorbridgeApp m_app;
};

// Actions are found by object name. The ASSERT ends only this helper when the action is missing.
void Trigger(CMainFrame& frame, const char* name) {
    auto* action = frame.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

} // namespace

class CSavorbridgeDocTest : public ::testing::Test {
protected:
    // The profile lists two books: listed.rcp with flag 1 and resting.rcp with flag 0. The tests
    // expect only the flagged one to open. The web host is port 9 on the local machine.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((m_dir / "xdg").string()));
        CSplashWnd::EnableSplash(false);
        QSettings ini(QString::fromStdString((m_dir / "Savorbridge.conf").string()), QSettings::IniFormat);
        ini.setValue("SettingsV4/First Run Full", 0);
        ini.setValue("SettingsV4/Web Host", "http://127.0.0.1:9");
        ini.setValue("SettingsV4/Books/Number of books", 2);
        ini.setValue("SettingsV4/Books/BookName1", QString::fromStdString(WriteBook(m_dir, "listed.rcp", 1).string()));
        ini.setValue("SettingsV4/Books/BookFlag1", 1);
        ini.setValue("SettingsV4/Books/BookName2", QString::fromStdString(WriteBook(m_dir, "resting.rcp", 2).string()));
        ini.setValue("SettingsV4/Books/BookFlag2", 0);
    }

    TempDir m_dir;
};

// A menu file with one menu of id 4 is written into the data folder before the start. The book
// named on the command line is expected after the listed one, resting.rcp is not opened, and no
// question is asked.
TEST_F(CSavorbridgeDocTest, StartOpensListedAndCommandLineBooksAndTheMenuFile) {
    const auto dataFolder = m_dir / "xdg" / "Savorbridge";
    std::filesystem::create_directories(dataFolder);
    std::vector<std::unique_ptr<CSBMenu>> menus;
    menus.push_back(std::make_unique<CSBMenu>());
    menus.back()->SetId(4);
    AtomicFile::Write(dataFolder / MenuFile::kFileName, MenuFile::ToBytes({}, 4, menus));
    const auto extra = WriteBook(m_dir, "extra.rcp", 3);

    DocStart start(m_dir, {extra.string()});
    ASSERT_TRUE(start.m_app.InitInstance());
    CSavorbridgeDoc* doc = start.m_app.Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(CSavorbridgeDoc::Instance(), doc);
    ASSERT_EQ(doc->Books().All().size(), 2U);
    EXPECT_EQ(doc->Books().All()[0]->Path(), m_dir / "listed.rcp");
    EXPECT_EQ(doc->Books().All()[1]->Path(), extra);
    ASSERT_EQ(doc->Menus().All().size(), 1U);
    EXPECT_EQ(doc->Menus().All()[0]->Id(), 4);
    EXPECT_TRUE(start.m_prompts.Questions().empty());
    // After ExitInstance the document has been released, and the command-line book has been added
    // last to the stored book list.
    start.m_app.ExitInstance();
    EXPECT_EQ(CSavorbridgeDoc::Instance(), nullptr);
    EXPECT_EQ(start.m_settings.m_books.back().path, extra.string());
}

// Cancel keeps the window open and close returns false; No closes it without saving. Both attempts
// show the same string 522.
TEST_F(CSavorbridgeDocTest, ClosingTheWindowOffersToSaveModifiedBooks) {
    DocStart start(m_dir, {});
    ASSERT_TRUE(start.m_app.InitInstance());
    CMainFrame* frame = start.m_app.MainFrame();
    CSavorbridgeDoc* doc = start.m_app.Document();
    ASSERT_EQ(doc->Books().All().size(), 1U);
    doc->Books().All()[0]->SetModified(true);
    start.m_prompts.QueueAnswer(PromptAnswer::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    start.m_prompts.QueueAnswer(PromptAnswer::No);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(start.m_prompts.Texts(), std::vector<std::string>(2, StringTable::Get(522)));
    start.m_app.ExitInstance();
}

// The first group of actions must be enabled. Print Setup must be disabled, and triggering it
// anyway must show no message.
TEST_F(CSavorbridgeDocTest, CommandsOfPartsStillMissingAreDisabled) {
    DocStart start(m_dir, {});
    ASSERT_TRUE(start.m_app.InitInstance());
    CMainFrame& frame = *start.m_app.MainFrame();
    CSavorbridgeDoc& doc = *start.m_app.Document();
    for (const char* name :
         {"actionImport", "actionExport", "actionOptions", "actionNewMenu", "actionNutrientDatabase"}) {
        auto* built = frame.findChild<QAction*>(name);
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(built->isEnabled()) << name << " is built";
    }
    for (const char* name : {"actionPrintSetup"}) {
        auto* action = frame.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
        action->trigger();
    }
    EXPECT_TRUE(start.m_prompts.Texts().empty());
    EXPECT_TRUE(frame.findChild<QAction*>("actionExport")->isEnabled());
    auto* save = frame.findChild<QAction*>("actionSave");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    // Deleting the only book takes away what Save and Save As act on. New Recipe and New Chapter
    // then answer with their own need-a-book messages.
    doc.DeleteBook(*doc.Books().All()[0]);
    // The toolbar buttons follow the state on the window's next update.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !save->isEnabled(); }, 2000));
    EXPECT_FALSE(frame.findChild<QAction*>("actionSaveAs")->isEnabled());
    Trigger(frame, "actionNewRecipe");
    EXPECT_EQ(start.m_prompts.Texts().back(), StringTable::Get(CSavorbridgeDoc::kNeedBookForRecipe));
    Trigger(frame, "actionNewChapter");
    EXPECT_EQ(start.m_prompts.Texts().back(), StringTable::Get(CSavorbridgeDoc::kNeedBookForChapter));
    start.m_app.ExitInstance();
}

// The two cases marked claimed but not enabled are still answered by the document, just greyed out
// in this start.
TEST_F(CSavorbridgeDocTest, ClaimsOnlyTheCommandsItCarriesOut) {
    DocStart start(m_dir, {});
    ASSERT_TRUE(start.m_app.InitInstance());
    CSavorbridgeDoc& doc = *start.m_app.Document();
    const struct {
        int id;
        bool claimed;
        bool enabled;
    } cases[] = {
        {CommandId::kNew, true, true},
        {CommandId::kNewBook, true, true},
        {CommandId::kNewChapter, true, true},
        {CommandId::kNewRecipe, true, true},
        {CommandId::kOpen, true, true},
        {CommandId::kSave, true, true},
        {CommandId::kSaveAs, true, true},
        {CommandId::kTimer, true, true},
        {CommandId::kHome, true, true},
        {CommandId::kNutrientInformation, true, true},
        {CommandId::kImport, true, true},
        {CommandId::kExport, true, true},
        {CommandId::kNewMenu, true, true},
        {CommandId::kViewMenu, true, false},
        {CommandId::kOptions, true, true},
        {CommandId::kPalmExportBook, true, true},
        {CommandId::kPalmExportMenus, true, false},
        {CommandId::kPocketPcExportInventory, true, true},
    };
    // OnUpdateCommand returns whether the document claims the id, and fills state only for the
    // cases checked here.
    for (const auto& c : cases) {
        CommandState state;
        EXPECT_EQ(doc.OnUpdateCommand(c.id, state), c.claimed) << c.id;
        EXPECT_EQ(state.enabled, c.enabled) << c.id;
    }

    // The setting is read before the toggle. Traced: a stored 0 becomes shown, so the item is then
    // checked; a nonzero value becomes unchecked.
    CommandState nutrition;
    const int shown = start.m_settings.m_showNutrientInfo;
    EXPECT_TRUE(doc.OnCommand(CommandId::kNutrientInformation));
    doc.OnUpdateCommand(CommandId::kNutrientInformation, nutrition);
    EXPECT_EQ(nutrition.checked, shown == 0);
    int optionsShown = 0;
    // The runner stands in place of running the dialog modally. It counts dialogs named optionsDlg
    // and returns Rejected, as if the dialog had been cancelled, so the test never blocks.
    doc.SetOptionsDialogRunner([&](QDialog& dialog) {
        optionsShown += dialog.objectName() == "optionsDlg" ? 1 : 0;
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(doc.OnCommand(CommandId::kOptions));
    EXPECT_EQ(optionsShown, 1);
    start.m_app.ExitInstance();
}
