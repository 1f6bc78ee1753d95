// savorbridge-cli with Palm databases: convert to and from ".pdb", pdb-info, refusals, and an independent reader.
#include "CliRun.h"
#include "support/IndependentPalmReader.h"
#include "support/TempDir.h"

#include "core/handheld/PalmDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Unlike the other files, this path is already wrapped in single quotes, so it is pasted into
// command lines as it stands.
const std::string kSample = "'" SB_SHIPPED_DATA_DIR "/samples/sample.rcp'";

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Converts rcp to pdb to rcp to pdb. The counts from info must match before and after, and the
// second database's records must equal the first's byte for byte.
TEST(PalmDatabaseCommands, ABookConvertsToAPalmDatabaseAndBackWithItsRecipes) {
    const TempDir dir;
    const CliResult written = RunCli("convert " + kSample + " " + Quoted(dir / "Sample.pdb"));
    ASSERT_EQ(written.exitCode, 0) << written.output;
    EXPECT_NE(written.output.find("Palm database"), std::string::npos);
    // Loads the written file directly rather than through the CLI, so the type and creator are
    // checked on the database itself.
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
    // Equal records show that a book read back from a pdb writes out the same database again.
    EXPECT_EQ(again.records, database.records);
}

// The JSON from pdb-info must agree with PalmDatabase::Load on the record count and on every
// record's size.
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
    // This is an ASSERT, so the per-record loop below never indexes past the end of either list.
    ASSERT_EQ(json["record_count"], database.records.size());
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        EXPECT_EQ(json["records"][i]["size"], database.records[i].data.size());
    }
}

TEST(PalmDatabaseCommands, RefusesWhatItCannotWriteOrRead) {
    const TempDir dir;
    // Filler bytes that pdb-info refuses as "not a sound Palm database". The second file is plain
    // text with a .pdb name.
    const std::filesystem::path lying = dir.Write("lying.pdb", std::string(78, 'x') + "abc");
    const std::filesystem::path text = dir.Write("notes.pdb", "just some text");
    struct Case {
        std::string arguments;
        std::string says;
    };
    // An unknown output extension writes nothing. Each unreadable input is named in the message,
    // and no exit code is pinned beyond being nonzero.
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
    // No refused conversion leaves a partly written output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.html"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.rcp"));
}

// Palm::PDB (Debian's libpalm-pdb-perl) is a reader of the format written by
// others: it must see the same name, type, creator and records.
TEST(PalmDatabaseCommands, AnIndependentReaderSeesTheSameDatabase) {
    // The external reader is optional, so the test is skipped rather than failed when it is not
    // installed.
    if (!IndependentPalmReaderInstalled()) {
        GTEST_SKIP() << "perl with Palm::PDB (Debian package libpalm-pdb-perl) is not installed";
    }
    const TempDir dir;
    ASSERT_EQ(RunCli("convert " + kSample + " " + Quoted(dir / "Sample.pdb")).exitCode, 0);
    const PalmDatabase database = PalmDatabase::Load(dir / "Sample.pdb");
    EXPECT_EQ(database.type, "SBBK");
    EXPECT_EQ(database.creator, "SBRK");
    ExpectIndependentReaderAgrees(dir / "Sample.pdb", database);
}

} // namespace
