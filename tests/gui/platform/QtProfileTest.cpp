// Tests of the settings kept in the profile's INI file, damaged and missing files included.
#include "gui/platform/QtProfile.h"
#include "core/settings/CSettings.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

QString IniPath(const TempDir& dir) {
    return QString::fromStdString((dir / "Savorbridge.conf").string());
}

} // namespace

// The values are chosen to test the INI format: commas in a font name and in a book path, a
// non-ASCII user name, a stored zero and a list of tab stops.
TEST(QtProfile, SettingsRoundTripThroughTheIniFile) {
    TempDir dir;
    CSettings changed;
    changed.m_leftPaneWidth = 333;
    changed.m_linkUser1 = 0;
    changed.m_tabs = {1.0, 2.0, 3.5};
    changed.TextStyle(CSettings::ShoppingListItem).Name = "DejaVu Sans, Bold";
    changed.SetBook("/home/cook/Soups, Stews.rcp", 1);
    changed.m_palmUser = "Zoë";
    {
        // The inner scope ends the first profile before a second one opens the same path, so the
        // loaded values must have come through the file.
        QtProfile profile(IniPath(dir));
        changed.Save(profile);
    }
    QtProfile profile(IniPath(dir));
    CSettings loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded.m_leftPaneWidth, 333);
    // A stored 0 must come back as 0, not as the default.
    EXPECT_EQ(loaded.m_linkUser1, 0);
    EXPECT_EQ(loaded.m_tabs, changed.m_tabs);
    EXPECT_EQ(loaded.TextStyle(CSettings::ShoppingListItem).Name, "DejaVu Sans, Bold");
    EXPECT_EQ(loaded.m_books, changed.m_books);
    EXPECT_EQ(loaded.m_palmUser, "Zoë");
}

TEST(QtProfile, GarbageFileGivesDefaults) {
    TempDir dir;
    // The file holds stray bytes, a broken section header and loose brackets, and loading must
    // still give every default.
    dir.Write("Savorbridge.conf", "\x01\x02[SettingsV4\nFrame%20width=wide\n[[[\n\xff\xfe garbage = = =\n");
    QtProfile profile(IniPath(dir));
    CSettings settings;
    settings.Load(profile);
    // 280 is the default left pane width, so nothing from the damaged file was taken.
    EXPECT_EQ(settings.m_leftPaneWidth, 280);
    // A key that looks present in the damaged file still reads back as the caller's fallback of 7.
    EXPECT_EQ(profile.GetInt("SettingsV4", "Frame width", 7), 7);
    EXPECT_EQ(profile.GetString("SettingsV4", "Missing", "fallback"), "fallback");
}

TEST(QtProfile, MissingFileGivesDefaults) {
    TempDir dir;
    // Neither the folder nor the file exists, and loading must still give every default.
    QtProfile profile(QString::fromStdString((dir / "none" / "x.conf").string()));
    CSettings settings;
    settings.Load(profile);
    EXPECT_EQ(settings.m_singleClickDisplay, 1);
    // The default book list is empty.
    EXPECT_EQ(settings.m_books.size(), 0U);
}

TEST(QtProfile, TheUsersProfileIsTheConfFileAndTakesOverAnEarlierIniFile) {
    TempDir dir;
    // The old value is kept and put back at the end; because EXPECT does not stop the test, the
    // restore still runs after a failed check.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.Path().string()));
    // Only the older .ini file exists, and the default-constructed profile must read its values.
    dir.Write("Savorbridge/Savorbridge.ini", "[SettingsV4]\nLeft Pane Width=321\n");
    {
        QtProfile profile;
        EXPECT_EQ(profile.GetInt("SettingsV4", "Left Pane Width", 0), 321);
        // After this write and the profile's end, the test expects the .conf file to be present
        // and the .ini file to be gone.
        profile.WriteInt("SettingsV4", "Tool Bar", 1);
    }
    EXPECT_EQ(QtProfile::UserProfilePath().toStdString(), (dir / "Savorbridge" / "Savorbridge.conf").string());
    EXPECT_TRUE(std::filesystem::exists(dir / "Savorbridge" / "Savorbridge.conf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Savorbridge" / "Savorbridge.ini"));
    qputenv("XDG_CONFIG_HOME", saved);
}
