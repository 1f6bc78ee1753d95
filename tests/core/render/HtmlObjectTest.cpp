// Tests of the smaller HTML objects: links, images, anchors, comments, rules and their children.
#include "core/render/CHComment.h"
#include "core/render/CHImg.h"
#include "core/render/CHLine.h"
#include "core/render/CHLink.h"
#include "core/render/CHTarget.h"
#include "core/render/CHText.h"

#include <gtest/gtest.h>

namespace {

// With an empty address the link points at the bare fragment "#top", and until m_underline is set
// it carries the style that removes the underline. The child's trailing line feed is dropped
// inside the anchor, and one line feed follows the closing tag.
TEST(CHLinkTest, WritesAnchorStyleAndTarget) {
    CHLink link("", "top");
    link.Emplace<CHText>("top\n");
    EXPECT_EQ(link.GetHtml(), "<a href=\"#top\" STYLE=\"text-decoration: none\">top</a>\n");
    link.m_underline = true;
    link.m_targetFrame = "SBData";
    link.m_address = "SBData.html";
    // The horizontal alignment set here leaves no mark on the anchor, as the next expectation
    // shows.
    link.m_attrs.m_hAlign = CHPos::Right;
    EXPECT_EQ(link.GetHtml(), "<a href=\"SBData.html#top\" target=\"SBData\">top</a>\n");
    EXPECT_EQ(link.GetType(), CHKind::Cell);
}

TEST(CHImgTest, WritesAttributesAltTextAndChildren) {
    CHImg image("recipe.gif", "");
    // With no alt text, alignment or children, the tag stands alone with no line feed after it.
    EXPECT_EQ(image.GetHtml(), "<img src=\"recipe.gif\" border=\"0\">");
    image.m_altText = "Recipe";
    image.m_attrs.m_vAlign = CHPos::Middle;
    image.Emplace<CHText>("Soup<br>");
    // Once a child exists, a line feed follows the tag and another follows the child's HTML. The
    // vertical alignment is written in lower case as valign, before alt.
    EXPECT_EQ(image.GetHtml(), "<img src=\"recipe.gif\" border=\"0\" valign=\"middle\" alt=\"Recipe\">\nSoup<br>\n");
}

TEST(CHTargetTest, WritesNamedAnchorThenChildren) {
    CHTarget target("Rec00000001_00000002");
    target.Emplace<CHText>("x");
    EXPECT_EQ(target.GetHtml(), "<a name=\"Rec00000001_00000002\"></a>\nx\n");
}

TEST(CHCommentTest, WritesMarkerThenChildren) {
    CHComment comment("V: 4.0");
    // A comment with no children ends right after its marker; each child adds its text and a line
    // feed.
    EXPECT_EQ(comment.GetHtml(), "<!--V: 4.0-->");
    comment.Emplace<CHText>("x");
    EXPECT_EQ(comment.GetHtml(), "<!--V: 4.0-->x\n");
}

TEST(CHLineTest, WritesHeightAsSizeAndShading) {
    CHLine line(true);
    line.m_attrs.SetHeight(1, CHUnit::Pixels);
    EXPECT_EQ(line.GetHtml(), "<hr size=\"1\">\n");
    CHLine flat(false);
    flat.m_attrs.m_extra = "height=3";
    EXPECT_EQ(flat.GetHtml(), "<hr size=3 noshade>\n");
}

TEST(CHObjTest, IgnoresNullChildren) {
    CHText text("x");
    // Adding an empty pointer returns null and adds nothing to the children.
    EXPECT_EQ(text.Add(std::unique_ptr<CHText>()), nullptr);
    EXPECT_TRUE(text.Children().empty());
}

TEST(CHObjTest, ChildHtmlEndsEachChildWithALineFeed) {
    CHText text;
    text.Emplace<CHText>("a");
    text.Emplace<CHText>("b");
    EXPECT_EQ(text.GetChildHtml(), "a\nb\n");
}

} // namespace
