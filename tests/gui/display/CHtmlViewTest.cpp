// Tests of the HTML view: setting the body, links and edit requests, and keeping hostile text harmless.
#include "gui/display/CHtmlView.h"

#include "core/display/LocalFilePolicy.h"
#include "gui/display/PageRequestFilter.h"
#include "gui/display/SkeletonPage.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include "gui/support/QtViewBody.h"
#include <QImage>
#include <QSignalSpy>

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Milliseconds each wait may take; loading and scripting in the web view run asynchronously.
constexpr int kWait = 20000;

QString FileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString();
}

// The 8 by 6 size is what the hostile-text test later reads back as naturalWidth 8 for the allowed
// picture.
void WritePicture(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

class CHtmlViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_view.resize(640, 480);
        m_view.show();
        // The spy is made before navigating so the completion signal cannot be missed.
        QSignalSpy complete(&m_view, &CHtmlView::documentComplete);
        // Appending an empty path gives the folder a trailing separator, so its URL ends in a
        // slash and relative names in bodies resolve inside the temporary folder.
        m_view.NavigateSkeleton(QUrl::fromLocalFile(QString::fromStdString((m_dir / "").string())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
    }

    QVariant Eval(const QString& code) { return EvaluateScript(m_view, code, kWait); }

    QString Body() { return WaitForBodyHtml(m_view, kWait); }

    // Writes a body and waits until its pictures have had their chance to load.
    void Show(const QString& html) {
        m_view.SetBodyHtml(html);
        // readyState reaching "complete" shows the new body has loaded; the short wait after it
        // gives late picture loads and events their chance before anything is checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Eval("document.readyState").toString() == "complete"; }, kWait));
        QTest::qWait(300);
    }

    TempDir m_dir;
    CHtmlView m_view;
};

TEST_F(CHtmlViewTest, SetsAndReadsBackTheBody) {
    Show("<p id=\"x\">Apple <b>pie</b></p>");
    EXPECT_EQ(Body(), "<p id=\"x\">Apple <b>pie</b></p>");
    m_view.SetBackgroundColor(QColor(0x12, 0xab, 0xff));
    // The colour is read back in lower-case #rrggbb form.
    EXPECT_EQ(Eval("document.bgColor").toString(), "#12abff");
}

TEST_F(CHtmlViewTest, KeepsOnlyTheNewestBodyUntilTheSkeletonHasLoaded) {
    // This view is never navigated before the two bodies are set, so both arrive before its
    // skeleton page exists and only the newer one must show once it loads.
    CHtmlView view;
    QSignalSpy complete(&view, &CHtmlView::documentComplete);
    view.SetBodyHtml("<p>old</p>");
    view.SetBodyHtml("<p>new</p>");
    view.NavigateSkeleton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
    QString body;
    view.GetBodyHtml([&](const QString& html) { body = html; });
    // GetBodyHtml answers through its callback later, so the test waits until the body has been
    // filled in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !body.isEmpty(); }, kWait));
    EXPECT_EQ(body, "<p>new</p>");
}

TEST_F(CHtmlViewTest, ReportsFragmentLinksAndEditRequestsWhileThePageStaysPut) {
    QSignalSpy links(&m_view, &CHtmlView::beforeNavigate);
    Show("<a id=\"view\" href=\"#VIEW#Rec0000000a_00000003\">Soup</a>"
         "<p><span id=\"SBTitle\" ondblclick=\"editItem('SBTitle')\">Soup title</span></p>");
    // Kept so the test can show that reporting links never moved the page itself.
    const QUrl before = m_view.url();

    Eval("document.getElementById('view').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return links.count() == 1; }, kWait));
    EXPECT_TRUE(links.at(0).at(0).toString().endsWith("#VIEW#Rec0000000a_00000003"));
    Eval("document.getElementById('view').click()");
    // The same link is reported again on a second click, not only the first time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return links.count() == 2; }, kWait)) << "a second click reports again";

    Eval("document.getElementById('SBTitle').dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
    ASSERT_TRUE(QTest::qWaitFor([&] { return links.count() == 3; }, kWait));
    // A double click on an editable element is reported as a modify link carrying four whole
    // numbers, the element's rectangle.
    EXPECT_TRUE(links.at(2).at(0).toString().contains(QRegularExpression("#modify_SBTitle\\(\\d+,\\d+,\\d+,\\d+\\)$")))
        << links.at(2).at(0).toString().toStdString();

    EXPECT_EQ(m_view.url(), before);
    EXPECT_TRUE(Body().contains("Soup title"));
}

// Every pwned title is set by a script, an event handler or a javascript: link, so an empty title
// afterwards shows none of them ran.
TEST_F(CHtmlViewTest, HostileTextRunsNoScriptLoadsNothingRemoteAndReadsNoOtherLocalFile) {
    TestHttpServer server;
    const auto secret = m_dir.Write("secret.html", "<p>SECRET-MARKER</p>");
    const auto inside = m_dir / "pictures" / "inside.png";
    const auto outside = m_dir / "elsewhere" / "outside.png";
    WritePicture(inside);
    WritePicture(outside);
    // Only the picture inside the folder is listed, so the outside picture and the secret page
    // must stay unloaded.
    m_view.FilePolicy().SetAllowedFiles({inside});
    QSignalSpy links(&m_view, &CHtmlView::beforeNavigate);
    QSignalSpy blocked(m_view.Page(), &SkeletonPage::navigationBlocked);

    const QString remote = QString::fromStdString(server.BaseUrl()) + "/remote.png";
    Show("<script>document.title = 'pwned-script';</script>"
         "<img src=\"nothing.png\" onerror=\"document.title = 'pwned-onerror'\">"
         "<svg onload=\"document.title = 'pwned-onload'\"></svg>"
         "<a id=\"js\" href=\"javascript:document.title = 'pwned-link'\">run</a>"
         "<img id=\"remote\" src=\"" +
         remote +
         "\">"
         "<div style=\"background-image: url(" +
         remote +
         "?css)\">x</div>"
         "<iframe id=\"frame\" src=\"" +
         FileUrl(secret) +
         "\"></iframe>"
         "<img id=\"outside\" src=\"" +
         FileUrl(outside) +
         "\">"
         "<img id=\"inside\" src=\"" +
         FileUrl(inside) + "\">");
    Eval("document.getElementById('js').click()");
    QTest::qWait(300);

    EXPECT_EQ(Eval("document.title").toString(), "");
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(Eval("document.getElementById('remote').naturalWidth").toInt(), 0);
    EXPECT_EQ(Eval("document.getElementById('outside').naturalWidth").toInt(), 0);
    EXPECT_EQ(Eval("document.getElementById('inside').naturalWidth").toInt(), 8) << "the book's picture still shows";
    // Reading a frame's document can throw; the catch turns that into 'refused', which also lacks
    // the marker.
    const QString frameText = Eval("(function() { try { return document.getElementById('frame')"
                                   ".contentDocument.body.innerText; } catch (e) { return 'refused'; } })()")
                                  .toString();
    EXPECT_FALSE(frameText.contains("SECRET-MARKER"));
    EXPECT_FALSE(PageRequestFilter::Allows(QUrl(FileUrl(secret)), m_view.FilePolicy()));
    EXPECT_EQ(links.count(), 0) << "a javascript: link is no command";

    // Sending the page itself to the remote address must be blocked before any request reaches the
    // server.
    Eval("location.href = '" + remote + "?navigate'");
    QTest::qWait(300);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_GE(blocked.count(), 1);
}

// The cases show the paths are normalised before matching. "./" still names the listed file. ".."
// leaving the folder is refused. A folder only matches as a whole path part, so "imagesX" is not
// "images". A relative name is refused.
TEST(LocalFilePolicy, AllowsTheListedPicturesAndFoldersOnly) {
    LocalFilePolicy policy;
    policy.AllowFolder("/opt/sb/images");
    policy.SetAllowedFiles({"/home/cook/pie.jpg"});
    EXPECT_TRUE(policy.Allows("/home/cook/pie.jpg"));
    EXPECT_TRUE(policy.Allows("/home/cook/./pie.jpg"));
    EXPECT_TRUE(policy.Allows("/opt/sb/images/book.gif"));
    EXPECT_FALSE(policy.Allows("/opt/sb/images/../secret.txt"));
    EXPECT_FALSE(policy.Allows("/opt/sb/imagesX/book.gif"));
    EXPECT_FALSE(policy.Allows("/home/cook/other.jpg"));
    EXPECT_FALSE(policy.Allows("pie.jpg"));
}

} // namespace
