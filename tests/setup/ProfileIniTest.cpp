// Tests of the setup launcher's reading of the profile the main program writes with QSettings.
#include "setup/ProfileIni.h"

#include "support/TempDir.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The manager key in QSettings form, separated by slashes and containing a literal space.
// ProfileIni has to match it against every form in which the key can appear on disk.
constexpr const char* kManagerKey = "software/Microsoft/Windows/CurrentVersion/App Paths/CEAppMgr.exe/Default";

// One case: a name used as the test's label, the key to write and the value expected back.
struct WrittenValue {
    const char* name;
    const char* key;
    const char* value;
};

// Lets gtest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const WrittenValue& written) {
    return out << written.name;
}

class ProfileIniReadsQSettings : public testing::TestWithParam<WrittenValue> {};

// The main program writes its profile with QSettings, so whatever QSettings
// writes must read back unchanged.
TEST_P(ProfileIniReadsQSettings, ValueWrittenByQSettings) {
    const TempDir temp;
    const auto file = temp / "Savorbridge.conf";
    {
        // Leaving the inner block destroys the QSettings object, which writes the file before
        // ProfileIni reads it.
        QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
        // An unrelated key is written first, so the file holds more than the one entry being read.
        settings.setValue("SettingsV4/Other", 1);
        settings.setValue(GetParam().key, QString::fromUtf8(GetParam().value));
    }
    EXPECT_EQ(ProfileIni::Value(file, GetParam().key), GetParam().value);
}

// The values include commas, surrounding spaces, a semicolon, quotes and a backslash, which need
// quoting or escaping in the file. A key with no section is also covered.
INSTANTIATE_TEST_SUITE_P(Values, ProfileIniReadsQSettings,
                         testing::Values(WrittenValue{"PlainPath", kManagerKey, "/opt/ceappmgr/CEAppMgr"},
                                         WrittenValue{"SpacesAndComma", kManagerKey, "/opt/ce app mgr/CEAppMgr, v2"},
                                         WrittenValue{"OuterSpacesQuotesAndBackslash", kManagerKey,
                                                      " /opt/padded;odd\\name\"quoted\" "},
                                         WrittenValue{"TopLevelKey", "TopLevel", "/usr/bin/x"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ProfileIni, ReadsTheKeyWrittenAsOneSectionPerFolder) {
    const TempDir temp;
    // The hand-written form puts every folder but the last into the section name, with a literal
    // space. It also uses CRLF endings and has spaces around '=' and after the value, all of which
    // must be trimmed.
    const auto file = temp.Write("a.conf", "[General]\nx=1\n\n[software\\Microsoft\\Windows\\CurrentVersion\\App "
                                           "Paths\\CEAppMgr.exe]\r\nDefault = /opt/mgr \r\n");
    EXPECT_EQ(ProfileIni::Value(file, kManagerKey), "/opt/mgr");
}

TEST(ProfileIni, ComparesKeysIgnoringCaseLikeTheRegistry) {
    const TempDir temp;
    // The section and key differ in case from kManagerKey and must still match.
    const auto file = temp.Write("a.conf", "[SOFTWARE]\nmicrosoft\\windows\\currentversion\\app%20paths\\"
                                           "ceappmgr.exe\\default=/opt/mgr\n");
    EXPECT_EQ(ProfileIni::Value(file, kManagerKey), "/opt/mgr");
}

TEST(ProfileIni, MissingFileOrKeyGivesNothing) {
    const TempDir temp;
    // A similar key under another folder, a comment and a line without '=' all give nothing rather
    // than an error. A missing file gives nothing as well.
    const auto file = temp.Write("a.conf", "[software]\nMicrosoft\\Other\\Default=/opt/mgr\n; comment\nbroken line\n");
    EXPECT_EQ(ProfileIni::Value(file, kManagerKey), std::nullopt);
    EXPECT_EQ(ProfileIni::Value(temp / "missing.conf", kManagerKey), std::nullopt);
}

} // namespace
