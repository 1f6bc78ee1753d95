// Tests of buttons whose caption names a picture: the table of pictures and the buttons that show them.
#include "gui/controls/CMappedBitmapButton.h"

#include "core/layout/ButtonImageTable.h"
#include "gui/controls/ButtonArt.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A keyword and the three-number entry that Find must return for it.
struct EntryCase {
    const char* keyword;
    ButtonImageTable::Entry entry;
};

} // namespace

TEST(ButtonImageTable, HoldsTheCommonButtonsAndTheProgramsOwnOnceRegistered) {
    ButtonImageTable table;
    // A fresh table knows only the common keywords. Program keywords such as NEW_MEAL are found
    // only after RegisterProgramButtons.
    EXPECT_FALSE(table.Find("NEW_MEAL"));
    table.RegisterProgramButtons();
    const EntryCase cases[] = {
        {"MOVEDOWN", {0, 0, 0}},     {"WHATMAKE", {0, 16, 0}},      {"SHOWHIDE", {675, 0, 683}},
        {"NEW_MEAL", {675, 6, 683}}, {"WIZ_RECIPE", {643, 0, 682}}, {"WIZ_PPC", {643, 7, 682}},
        {"FMT_WORD", {645, 0, 0}},   {"FMT_TEXT", {645, 2, 0}},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(table.Find(c.keyword), c.entry) << c.keyword;
    }
    // 35 entries in all, written as four groups (17+7+8+3). Adding or removing a registered
    // keyword changes this sum.
    EXPECT_EQ(table.Entries().size(), 17u + 7u + 8u + 3u);
}

TEST(ButtonArt, EveryRegisteredKeywordHasItsOwnPicture) {
    ButtonImageTable table;
    table.RegisterProgramButtons();
    QSet<QByteArray> seen;
    for (const auto& [keyword, entry] : table.Entries()) {
        const QPixmap picture = ButtonArt::Picture(QString::fromStdString(keyword));
        ASSERT_FALSE(picture.isNull()) << keyword;
        const QImage image = picture.toImage();
        // Two pictures count as the same when their raw pixel bytes match. A different size or
        // format already makes the bytes differ.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << keyword << " looks like another button";
        seen.insert(bytes);
    }
}

TEST(CMappedBitmapButton, AKeywordCaptionBecomesItsPictureAndOtherCaptionsStayText) {
    ButtonImageTable table;
    // This table never had RegisterProgramButtons called, yet DELETE is still found, as a common
    // keyword. The caption moves into the accessible name, and the text is cleared.
    CMappedBitmapButton picture("DELETE", table);
    EXPECT_TRUE(picture.HasPicture());
    EXPECT_EQ(picture.text(), "");
    EXPECT_FALSE(picture.icon().isNull());
    EXPECT_EQ(picture.accessibleName(), "DELETE");

    // A caption that looks like a keyword but is missing from this table stays as plain text.
    CMappedBitmapButton unregistered("FMT_RTF", table);
    EXPECT_FALSE(unregistered.HasPicture());
    EXPECT_EQ(unregistered.text(), "FMT_RTF");

    CMappedBitmapButton text("Close", table);
    EXPECT_EQ(text.text(), "Close");
    // An ordinary caption gets no icon at all.
    EXPECT_TRUE(text.icon().isNull());
}
