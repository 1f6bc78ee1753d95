// Tests of turning the HTML in recipe values into plain text.
#include "core/webpage/HtmlPlainText.h"

#include <gtest/gtest.h>

// Each case pairs HTML with the text expected back. A reference with an unknown name, a code of
// zero or one past the Unicode range stays as written, as do lone angle brackets and an unfinished
// tag at the end. The body of a script or style is dropped, and a script never closed drops the
// rest of the page with it.
TEST(HtmlPlainText, DropsTagsDecodesReferencesAndTidiesBlanks) {
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"plain text", "plain text"},
        {"  two   spaces\t and\ttabs  ", "two spaces and tabs"},
        {"<p>Heat the oven.</p><p>Bake   <b>well</b>.</p>", "Heat the oven.\nBake well."},
        {"One<br>two<BR/>three", "One\ntwo\nthree"},
        {"<ul><li>a</li><li>b</li></ul>", "a\nb"},
        {"Salt &amp; pepper, &frac12; cup, 180&deg;C", "Salt & pepper, \xC2\xBD cup, 180\xC2\xB0"
                                                       "C"},
        {"&#189; and &#xBD; and &#x1F34B;", "\xC2\xBD and \xC2\xBD and \xF0\x9F\x8D\x8B"},
        {"a&nbsp;b", "a b"},
        {"&lt;b&gt;shown&lt;/b&gt;", "<b>shown</b>"},
        {"fish &chips; AT&T &#0; &#x110000; &unknown;", "fish &chips; AT&T &#0; &#x110000; &unknown;"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<script>alert(1)</script>Safe<style>p{}</style> text", "Safe text"},
        {"<script>never closed", ""},
        {"cut <b", "cut <b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The HTML goes into the message, so a failure names its case.
        EXPECT_EQ(HtmlPlainText::From(c.html), c.text) << c.html;
    }
}
