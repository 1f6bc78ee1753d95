// savorbridge-cli with Palm databases: convert to and from ".pdb", pdb-info, refusals, and an independent reader.
#include "CliRun.h"
#include "support/TempDir.h"

#include "core/handheld/PalmDatabase.h"
#include "core/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

const std::string kSample = "'" SB_SHIPPED_DATA_DIR "/samples/sample.rcp'";

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string Hex(const std::string& bytes) {
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0xF];
    }
    return hex;
}

TEST(PalmDatabaseCommands, ABookConvertsToAPalmDatabaseAndBackWithItsRecipes) {
    const TempDir dir;
    const CliResult written = RunCli("convert " + kSample + " " + Quoted(dir / "Sample.pdb"));
    ASSERT_EQ(written.exitCode, 0) << written.output;
    EXPECT_NE(written.output.find("Palm database"), std::string::npos);
    const PalmDatabase database = PalmDatabase::Load(dir / "Sample.pdb");
    EXPECT_EQ(database.type, "SBBK");
    EXPECT_EQ(database.creator, "SBRK");

    ASSERT_EQ(RunCli("convert " + Quoted(dir / "Sample.pdb") + " " + Quoted(dir / "Back.rcp")).exitCode, 0);
    const CliResult before = RunCli("info " + kSample);
    const CliResult after = RunCli("info " + Quoted(dir / "Back.rcp"));
    for (const char* line : {"chapters: 2", "recipes: 5", "ingredients: 28"}) {
        EXPECT_NE(before.output.find(line), std::string::npos) << line;
        EXPECT_NE(after.output.find(line), std::string::npos) << line;
    }
    ASSERT_EQ(RunCli("convert " + Quoted(dir / "Back.rcp") + " " + Quoted(dir / "Again.pdb")).exitCode, 0);
    PalmDatabase again = PalmDatabase::Load(dir / "Again.pdb");
    EXPECT_EQ(again.records, database.records);
}

TEST(PalmDatabaseCommands, PdbInfoPrintsTheHeaderAndEveryRecordSize) {
    const TempDir dir;
    ASSERT_EQ(RunCli("convert " + kSample + " " + Quoted(dir / "Sample.pdb")).exitCode, 0);
    const CliResult info = RunCli("pdb-info " + Quoted(dir / "Sample.pdb"));
    ASSERT_EQ(info.exitCode, 0) << info.output;
    const auto json = nlohmann::json::parse(info.output);
    const PalmDatabase database = PalmDatabase::Load(dir / "Sample.pdb");
    EXPECT_EQ(json["name"], "Savorbridge Sample Recipes");
    EXPECT_EQ(json["type"], "SBBK");
    EXPECT_EQ(json["version"], 4);
    EXPECT_EQ(json["app_info_size"], 18);
    ASSERT_EQ(json["record_count"], database.records.size());
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        EXPECT_EQ(json["records"][i]["size"], database.records[i].data.size());
    }
}

TEST(PalmDatabaseCommands, RefusesWhatItCannotWriteOrRead) {
    const TempDir dir;
    const std::filesystem::path lying = dir.Write("lying.pdb", std::string(78, 'x') + "abc");
    const std::filesystem::path text = dir.Write("notes.pdb", "just some text");
    struct Case {
        std::string arguments;
        std::string says;
    };
    const Case cases[] = {
        {"convert " + kSample + " " + Quoted(dir / "out.html"), "nothing was written"},
        {"convert " + Quoted(lying) + " " + Quoted(dir / "out.rcp"), "lying.pdb"},
        {"convert " + Quoted(text) + " " + Quoted(dir / "out.rcp"), "notes.pdb"},
        {"pdb-info " + Quoted(lying), "not a sound Palm database"},
        {"pdb-info " + Quoted(dir / "missing.pdb"), "missing.pdb"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_NE(result.exitCode, 0) << c.arguments;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.arguments << "\n" << result.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out.html"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.rcp"));
}

// Palm::PDB (Debian's libpalm-pdb-perl) is a reader of the format written by
// others: it must see the same name, type, creator and records.
TEST(PalmDatabaseCommands, AnIndependentReaderSeesTheSameDatabase) {
    if (std::system("perl -MPalm::PDB -MPalm::Raw -e 1 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "perl with Palm::PDB (Debian package libpalm-pdb-perl) is not installed";
    }
    const TempDir dir;
    ASSERT_EQ(RunCli("convert " + kSample + " " + Quoted(dir / "Sample.pdb")).exitCode, 0);
    // Palm::Raw hands every block and record over as raw bytes.
    const std::string script =
        "use Palm::PDB; use Palm::Raw; my $p = Palm::PDB->new; $p->Load($ARGV[0]); "
        "print join(\"\\n\", $p->{name}, $p->{type}, $p->{creator}, unpack(\"H*\", $p->{appinfo}), "
        "scalar(@{$p->{records}}), map { unpack(\"H*\", $_->{data}) } @{$p->{records}}), \"\\n\";";
    const std::filesystem::path out = dir / "perl.txt";
    const std::string command = "perl -e '" + script + "' " + Quoted(dir / "Sample.pdb") + " > " + Quoted(out);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::istringstream lines(AtomicFile::Read(out));
    const PalmDatabase database = PalmDatabase::Load(dir / "Sample.pdb");
    std::string name, type, creator, appInfo, count;
    std::getline(lines, name);
    std::getline(lines, type);
    std::getline(lines, creator);
    std::getline(lines, appInfo);
    std::getline(lines, count);
    EXPECT_EQ(name, database.name);
    EXPECT_EQ(type, "SBBK");
    EXPECT_EQ(creator, "SBRK");
    EXPECT_EQ(appInfo, Hex(database.appInfo));
    ASSERT_EQ(count, std::to_string(database.records.size()));
    for (const PalmDatabase::Record& record : database.records) {
        std::string hex;
        std::getline(lines, hex);
        EXPECT_EQ(hex, Hex(record.data));
    }
}

} // namespace
