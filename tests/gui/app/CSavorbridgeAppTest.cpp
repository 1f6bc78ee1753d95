// Tests of starting the program: first start, the upgrade question, recovery, placement, the splash and About windows.
#include "gui/app/CSavorbridgeApp.h"
#include "core/app/RecoveryStore.h"
#include "core/model/RecipeBookFile.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/TablePortionUnits.h"
#include "core/settings/CSettings.h"
#include "gui/app/CAboutDlg.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/app/CSplashWnd.h"
#include "gui/frame/CMainFrame.h"
#include "gui/platform/QtHttpClient.h"
#include "gui/platform/QtProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One start of the program against its own profile file and data folder.
class AppStart {
public:
    // The profile is the INI file Savorbridge.conf inside the temporary folder, the same file that
    // Ini and Preset open, so values preset before a start and values read after Exit meet in one
    // place. The program file is given as bin/Savorbridge inside that folder.
    AppStart(const TempDir& dir, const std::vector<std::string>& arguments = {})
        : m_profile(QString::fromStdString((dir / "Savorbridge.conf").string())),
          m_app({m_settings, m_profile, m_prompts, m_http}, arguments, dir / "bin" / "Savorbridge") {}

    // ASSERT_TRUE inside this void helper ends only the helper, so a test that calls Run carries
    // on after a failed start unless it checks again.
    void Run() { ASSERT_TRUE(m_app.InitInstance()); }
    // ExitInstance comes first so that the program writes its settings, then Sync puts the profile
    // on disk before a test reads it back through a separate QSettings.
    void Exit() {
        m_app.ExitInstance();
        m_profile.Sync();
    }

    // m_app is declared last because its constructor is handed the four members above it, and
    // members are constructed in declaration order, so all four exist before the application does.
    CSettings m_settings;
    QtProfile m_profile;
    ScriptedPrompts m_prompts;
    QtHttpClient m_http;
    CSavorbridgeApp m_app;
};

// A fresh QSettings on the same file shows what the program wrote, not a cached view of it.
QSettings Ini(const TempDir& dir) {
    return QSettings(QString::fromStdString((dir / "Savorbridge.conf").string()), QSettings::IniFormat);
}

// The value reaches the file when the local QSettings is destroyed at the end of the function, so
// it is on disk before any AppStart is constructed.
void Preset(const TempDir& dir, const QString& key, const QVariant& value) {
    auto ini = Ini(dir);
    ini.setValue(key, value);
}

} // namespace

class CSavorbridgeAppTest : public ::testing::Test {
protected:
    // Pointing XDG_DATA_HOME into the temporary folder makes the default data folder
    // xdg/Savorbridge there, as the first-start test checks. The splash is switched off because it
    // is static and would otherwise swallow input in later tests.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((m_dir / "xdg").string()));
        CSplashWnd::EnableSplash(false);
    }

    TempDir m_dir;
    TestHttpServer m_server;
};

// The web host is the local test server, so any upgrade request on a first start would be counted
// in Requests.
TEST_F(CSavorbridgeAppTest, FirstStartShowsTheWindowAsksNothingAndRemembersItRan) {
    Preset(m_dir, "SettingsV4/Web Host", QString::fromStdString(m_server.BaseUrl()));
    // The start is expected to leave a file of this name in the data folder, which is a different
    // folder from data next to bin.
    m_dir.Write("data/SBNutrient.csv", "NDB_No,Shrt_Desc\n");
    {
        AppStart start(m_dir);
        start.Run();
        EXPECT_TRUE(std::filesystem::exists(start.m_app.DataFolder() / "SBNutrient.csv"));
        ASSERT_NE(Nutrient::Database::Global(), nullptr);
        EXPECT_NE(dynamic_cast<const Nutrient::TablePortionUnits*>(&Nutrient::Database::Global()->GetPortionUnits()),
                  nullptr);
        CMainFrame* frame = start.m_app.MainFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->windowTitle(), "Savorbridge");
        EXPECT_EQ(start.m_app.DataFolder(), m_dir / "xdg" / "Savorbridge");
        EXPECT_TRUE(std::filesystem::is_directory(start.m_app.DataFolder()));
        // The 200 ms pause gives an upgrade request time to arrive, so zero requests means none
        // was sent and not merely that it had not arrived yet.
        QTest::qWait(200);
        EXPECT_EQ(m_server.Requests(), 0);
        start.Exit();
    }
    auto ini = Ini(m_dir);
    EXPECT_EQ(ini.value("SettingsV4/First Run Full").toInt(), 0);
    EXPECT_EQ(ini.value("SettingsV4/Tabs").toString(), "0.500000 0.750000 1.250000");
    EXPECT_EQ(ini.value("SettingsV4/Font21/Size").toInt(), 300);
}

// All six starts share one profile, so UpgradeInformed carries over from one start to the next.
// Traced: 401 asks nothing and leaves 0; "402\r\n" asks and stores 402; a second "402" does not
// ask again; a 404 status with body 403 and a "garbage" body ask nothing and keep 402; a 200 with
// 403 asks and stores 403. Each question is answered No, yet the number is still stored.
TEST_F(CSavorbridgeAppTest, UpgradeQuestionAppearsOncePerNewerReleaseOverHttp) {
    Preset(m_dir, "SettingsV4/First Run Full", 0);
    Preset(m_dir, "SettingsV4/Web Host", QString::fromStdString(m_server.BaseUrl()));
    const struct {
        int status;
        std::string body;
        bool asks;
        int informed;
    } starts[] = {
        {200, "401\n", false, 0}, {200, "402\r\n", true, 402},  {200, "402", false, 402},
        {404, "403", false, 402}, {200, "garbage", false, 402}, {200, "403", true, 403},
    };
    // The request is made asynchronously, so each start waits until the server has counted exactly
    // one more request before the prompts are checked.
    int expectedRequests = 0;
    for (const auto& s : starts) {
        m_server.Respond(s.status, s.body);
        AppStart start(m_dir);
        start.m_prompts.QueueAnswer(PromptAnswer::No);
        start.Run();
        ++expectedRequests;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_server.Requests() == expectedRequests; }, 5000));
        // The short extra wait gives the reply time to be handled after the request has been
        // counted.
        QTest::qWait(100);
        EXPECT_EQ(start.m_prompts.Questions().size(), s.asks ? 1U : 0U) << s.body;
        start.Exit();
        EXPECT_EQ(Ini(m_dir).value("SettingsV4/UpgradeInformed", 0).toInt(), s.informed) << s.body;
    }
    EXPECT_EQ(m_server.LastPath(), "/SB/version.txt");
}

// No server listens on the unused port. Even after half a second no question has appeared, and
// UpgradeInformed is never written.
TEST_F(CSavorbridgeAppTest, RefusedConnectionIsSilent) {
    Preset(m_dir, "SettingsV4/First Run Full", 0);
    Preset(m_dir, "SettingsV4/Web Host", QString("http://127.0.0.1:%1").arg(TestHttpServer::UnusedPort()));
    AppStart start(m_dir);
    start.Run();
    QTest::qWait(500);
    EXPECT_TRUE(start.m_prompts.Questions().empty());
    start.Exit();
    EXPECT_FALSE(Ini(m_dir).contains("SettingsV4/UpgradeInformed"));
}

// A stored Maximized of 0 keeps the frame unmaximized, and the stored data folder is used in place
// of the XDG default. The -Embedding argument turns the splash off. After exit the stored folder
// path is still the same string.
TEST_F(CSavorbridgeAppTest, RestoredPlacementAndStoredDataFolderAreHonoured) {
    Preset(m_dir, "SettingsV4/Frame/Maximized", 0);
    Preset(m_dir, "SettingsV4/dataStoragePath", QString::fromStdString((m_dir / "kitchen").string()));
    AppStart start(m_dir, {"-Embedding"});
    start.Run();
    EXPECT_FALSE(start.m_app.MainFrame()->isMaximized());
    EXPECT_EQ(start.m_app.DataFolder(), m_dir / "kitchen");
    EXPECT_FALSE(start.m_app.CommandLine().splash);
    start.Exit();
    EXPECT_EQ(Ini(m_dir).value("SettingsV4/dataStoragePath").toString().toStdString(), (m_dir / "kitchen").string());
}

// The first call finds no launcher and shows one message. The second call runs a shell script
// written at data/PocketPC/setup; the marker file it touches proves that it ran, and the question
// count staying at one proves that no new message appeared.
TEST_F(CSavorbridgeAppTest, PocketPcCommandStartsTheLauncherOrSaysItIsMissing) {
    AppStart start(m_dir);
    start.Run();
    start.m_app.InstallToPocketPc();
    ASSERT_EQ(start.m_prompts.Questions().size(), 1U);
    EXPECT_NE(start.m_prompts.Questions()[0].text.find("'setup.exe' PocketPC install program could not be found"),
              std::string::npos);

    const auto marker = m_dir / "started";
    const auto launcher = m_dir.Write("data/PocketPC/setup", "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    // Without the execute bit the script could not be started.
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    start.m_app.InstallToPocketPc();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(marker); }, 5000));
    EXPECT_EQ(start.m_prompts.Questions().size(), 1U);
    start.Exit();
}

// Keys typed while the splash shows never reach the edit. The first Ready leaves the splash in
// place and the second hides it, and only then does typing land.
TEST(CSplashWnd, HidesOnTheSecondKeyAndSwallowsInputMeanwhile) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    edit->setFocus();
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(&window);
    ASSERT_NE(CSplashWnd::Current(), nullptr);

    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(edit->text(), "");

    CSplashWnd::Ready();
    EXPECT_NE(CSplashWnd::Current(), nullptr);
    CSplashWnd::Ready();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(edit->text(), "abc");
    // The splash switch is static, so it is turned off again for the tests that follow.
    CSplashWnd::EnableSplash(false);
}

// The zero-delay timer fires inside the event loop that exec starts, so the Return key is sent
// while the question is modal above the splash. answered records whether that key closed the box.
TEST(CSplashWnd, StepsAsideForAQuestionSoThatItCanBeAnswered) {
    QWidget window;
    window.show();
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(&window);
    ASSERT_NE(CSplashWnd::Current(), nullptr);

    QMessageBox question(QMessageBox::Warning, "Savorbridge", "The file could not be opened.", QMessageBox::Ok,
                         &window);
    bool answered = false;
    QTimer::singleShot(0, &question, [&] {
        QTest::keyClick(&question, Qt::Key_Return);
        answered = !question.isVisible();
    });
    // Should the key be swallowed, the test fails instead of waiting for good.
    QTimer::singleShot(3000, &question, &QMessageBox::reject);
    question.exec();
    EXPECT_TRUE(answered) << "Enter reached the question";
    // Pending deferred deletions are run so that the check on Current does not depend on when the
    // event loop would get to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    CSplashWnd::Ready();
    CSplashWnd::EnableSplash(false);
}

namespace {

// Both books get id 5; only the title tells the saved file, the recovery copy and the other
// program's version apart.
void SaveBookTitled(const std::filesystem::path& path, const std::string& title) {
    CRecipeBook book(5);
    book.SetTitle(title);
    RecipeBookFile::Save(book, path, {});
}

} // namespace

// A run that died left a recovery copy of its unsaved book; later another
// program changes the file of the book while it is open without changes.
TEST_F(CSavorbridgeAppTest, OffersACrashedRunsWorkAtStartAndAChangedBookWhenComingBack) {
    // The unreachable web host keeps upgrade questions out, so the only prompts counted are the
    // restore and reload questions.
    Preset(m_dir, "SettingsV4/First Run Full", 0);
    Preset(m_dir, "SettingsV4/Web Host", QString("http://127.0.0.1:%1").arg(TestHttpServer::UnusedPort()));
    const auto book = m_dir / "book.rcp";
    SaveBookTitled(book, "Saved");
    // The recovery copy sits in a run folder under the data folder, and copy.path names the book
    // file that the copy belongs to.
    const auto crashedRun = m_dir / "xdg" / "Savorbridge" / RecoveryStore::kFolderName / "2000000000";
    std::filesystem::create_directories(crashedRun);
    SaveBookTitled(crashedRun / "copy.rcp", "Unsaved");
    m_dir.Write("xdg/Savorbridge/Recovery/2000000000/copy.path", book.string());
    std::filesystem::last_write_time(book, std::filesystem::last_write_time(book) - std::chrono::hours(1));

    AppStart start(m_dir, {book.string()});
    // Yes to the question labelled Restore opens the unsaved copy in place of the file on disk,
    // and the book stays modified until SaveBooks writes it.
    start.m_prompts.QueueAnswer(PromptAnswer::Yes);
    start.Run();
    ASSERT_EQ(start.m_prompts.Questions().size(), 1U);
    EXPECT_EQ(start.m_prompts.Questions()[0].labels.yes, "Restore");
    CSavorbridgeDoc& doc = *start.m_app.Document();
    ASSERT_EQ(doc.Books().All().size(), 1U);
    CRecipeBook& restored = *doc.Books().All()[0];
    EXPECT_EQ(restored.Title(), "Unsaved");
    EXPECT_TRUE(restored.Modified());
    ASSERT_TRUE(doc.Books().SaveBooks());

    // Another program now writes the book while it is open without changes.
    SaveBookTitled(book, "Theirs");
    start.m_prompts.QueueAnswer(PromptAnswer::Yes);
    // The signal is emitted directly, as when the program becomes the active application again,
    // which is when the changed file is detected and the Reload question is asked.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_EQ(start.m_prompts.Questions().size(), 2U);
    EXPECT_EQ(start.m_prompts.Questions()[1].labels.yes, "Reload");
    EXPECT_EQ(doc.Books().All()[0]->Title(), "Theirs");
    start.Exit();
    // After a clean exit the recovery folder holds no run folder.
    EXPECT_TRUE(std::filesystem::is_empty(crashedRun.parent_path())) << "no copy is left after a clean exit";
}

// Only one Ready is given, and the splash is still expected to disappear within three seconds.
TEST(CSplashWnd, TimerIsOneOfTheTwoKeys) {
    QWidget window;
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(&window);
    CSplashWnd::Ready();
    EXPECT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() == nullptr; }, 3000));
    CSplashWnd::EnableSplash(false);
}

// The updates field is a read-only QLineEdit found by its object name, and its text must not be
// empty.
TEST(CAboutDlg, ShowsVersionAndWhereToFindUpdates) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Savorbridge version 4.0a");
    auto* updates = about.findChild<QLineEdit*>("updates");
    ASSERT_NE(updates, nullptr);
    EXPECT_TRUE(updates->isReadOnly());
    EXPECT_FALSE(updates->text().isEmpty());
}
