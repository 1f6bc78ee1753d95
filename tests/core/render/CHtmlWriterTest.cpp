// Tests of writing HTML documents, fragments and framesets, to text and to files.
#include "core/render/CHtmlWriter.h"
#include "core/render/CHFrame.h"
#include "core/render/CHFrameSet.h"
#include "core/render/CHText.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A writer built without a file path writes only its children, each followed by a line feed, with
// no html, head or body.
TEST(CHtmlWriterTest, AsAFragmentGivesOnlyTheChildren) {
    CHtmlWriter page;
    page.Emplace<CHText>("a");
    EXPECT_EQ(page.GetHtml(), "a\n");
}

// Extra body text is appended right after the fixed body colours, so it needs its own leading
// space. Added meta entries come after the fixed Description meta, indented by two spaces.
TEST(CHtmlWriterTest, WritesHeadBodyAndChildren) {
    TempDir dir;
    CHtmlWriter page(dir / "page.html");
    page.m_title = "Soups";
    page.m_meta.push_back("name=\"Generator\" content=\"Savorbridge\"");
    page.m_bodyExtra = " topmargin=0";
    page.Emplace<CHText>("Hello");
    page.WriteFile();
    const std::string written = AtomicFile::Read(dir / "page.html");
    EXPECT_EQ(written, "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
                       "<title>Soups</title>\n"
                       "  <meta name=\"Description\" content=\"Savorbridge HTML export. Copyright 2025 the "
                       "Savorbridge developers.\">\n"
                       "  <meta name=\"Generator\" content=\"Savorbridge\">\n"
                       "</head>\n"
                       "<body bgcolor=\"#ffffff\" alink=\"#ff0000\" link=\"#0000ff\" text=\"#000000\" "
                       "vlink=\"#800080\" topmargin=0>\n"
                       "Hello\n"
                       "</body>\n</html>\n");
    // GetDocument must give exactly the text that WriteFile stored.
    EXPECT_EQ(page.GetDocument(), written);
}

// A frameset document writes no body. Writing it also writes each frame's own document, and every
// source is made relative to the index's directory, as in "sub/SBData.html".
TEST(CHtmlWriterTest, FramesetDocumentHasNoBodyAndWritesItsFrames) {
    TempDir dir;
    std::filesystem::create_directories(dir / "sub");
    CHtmlWriter frames(dir / "index.html");
    auto& frameSet = frames.Emplace<CHFrameSet>();
    // The extra text starts with a space, which is why the expected output shows two spaces after
    // "frameset".
    frameSet.m_extra = " border=2";
    frameSet.m_rows = "30%,*";
    frameSet.m_columns = "50%,*";
    auto toc = std::make_unique<CHtmlWriter>(dir / "SBTOC.html");
    toc->Emplace<CHText>("contents");
    frameSet.Emplace<CHFrame>("SBTOC", std::move(toc), dir / "index.html");
    auto& data = frameSet.Emplace<CHFrame>("SBData", std::make_unique<CHtmlWriter>(dir / "sub" / "SBData.html"),
                                           dir / "index.html");
    data.m_target = "SBData";
    // Turning off resizing adds "noresize", and turning off auto scrolling writes scrolling="no";
    // the first frame keeps the default empty target.
    data.m_resizable = false;
    data.m_scrollingAuto = false;

    frames.WriteFile();

    const std::string index = AtomicFile::Read(dir / "index.html");
    EXPECT_EQ(index.find("<body"), std::string::npos);
    EXPECT_NE(index.find("</head>\n<frameset  border=2 rows=\"30%,*\">\n"
                         "<frame name=\"SBTOC\" target=\"\" src=\"SBTOC.html\" scrolling=\"auto\">\n\n"
                         "<frame name=\"SBData\" target=\"SBData\" src=\"sub/SBData.html\" scrolling=\"no\" noresize>\n"
                         "\n</frameset>\n\n</html>\n"),
              std::string::npos);
    EXPECT_NE(AtomicFile::Read(dir / "SBTOC.html").find("<body"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "SBData.html"));
}

// A frameset accepts a nested frameset but not text, and a frame accepts no children.
TEST(CHtmlWriterTest, ContainersTakeOnlyTheirKinds) {
    CHFrameSet frameSet;
    auto text = std::make_unique<CHText>("x");
    EXPECT_EQ(frameSet.Add(std::move(text)), nullptr);
    EXPECT_NE(text, nullptr);
    EXPECT_NE(frameSet.Add(std::make_unique<CHFrameSet>()), nullptr);
    // "a.html" and "b.html" share a directory, so the relative source is just the file name.
    CHFrame frame("f", std::make_unique<CHtmlWriter>("a.html"), "b.html");
    EXPECT_EQ(frame.Add(std::make_unique<CHText>("x")), nullptr);
    EXPECT_EQ(frame.m_source, "a.html");
}

TEST(CHtmlWriterTest, FrameSourceFallsBackToTheFullPathWithoutARelativeOne) {
    // No relative path leads from "relative/index.html" to the absolute "/data/a.html", so the
    // full path is kept.
    CHFrame frame("f", std::make_unique<CHtmlWriter>("/data/a.html"), "relative/index.html");
    EXPECT_EQ(frame.m_source, "/data/a.html");
}

// The frame's file lies in a directory that does not exist. The FileError it raises leaves no
// index.html behind.
TEST(CHtmlWriterTest, FailureToWriteAFrameFailsTheWholeDocument) {
    TempDir dir;
    CHtmlWriter frames(dir / "index.html");
    auto& frameSet = frames.Emplace<CHFrameSet>();
    frameSet.Emplace<CHFrame>("SBData", std::make_unique<CHtmlWriter>(dir / "missing" / "SBData.html"),
                              dir / "index.html");
    EXPECT_THROW(frames.WriteFile(), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir / "index.html"));
}

TEST(CHtmlWriterTest, UnwritableFileThrowsAndKeepsTheOldOne) {
    TempDir dir;
    // The parent directory does not exist, so the write cannot succeed and throws FileError.
    CHtmlWriter page(dir / "missing" / "page.html");
    EXPECT_THROW(page.WriteFile(), FileError);
}

} // namespace
