// A Palm database as read by Palm::PDB (Debian's libpalm-pdb-perl), a reader of the format written by others.
#include "support/IndependentPalmReader.h"

#include "core/platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Two hex digits make one byte, so "4142" gives "AB"; a trailing odd digit is dropped and an empty
// line gives an empty string.
std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

} // namespace

// Exits with 0 only when perl runs and both modules load; all output is discarded.
bool IndependentPalmReaderInstalled() {
    return std::system("perl -MPalm::PDB -MPalm::Raw -e 1 >/dev/null 2>&1") == 0;
}

// Palm::Raw hands every block and record over as raw bytes; they travel as
// hexadecimal lines so that no byte is lost on the way.
std::optional<IndependentPalmView> ReadWithIndependentReader(const std::filesystem::path& path) {
    // Prints name, type, creator, the block in hex, the record count, then one hex line per
    // record, each on a line of its own.
    const std::string script =
        "use Palm::PDB; use Palm::Raw; my $p = Palm::PDB->new; $p->Load($ARGV[0]); "
        "print join(\"\\n\", $p->{name}, $p->{type}, $p->{creator}, unpack(\"H*\", $p->{appinfo}), "
        "scalar(@{$p->{records}}), map { unpack(\"H*\", $_->{data}) } @{$p->{records}}), \"\\n\";";
    const TempDir dir;
    const std::filesystem::path out = dir / "perl.txt";
    // The script goes to perl -e in single quotes and the database path arrives as $ARGV[0];
    // output lands in a file of a TempDir removed when this function returns.
    const std::string command = "perl -e '" + script + "' '" + path.string() + "' > '" + out.string() + "'";
    // A failing Load makes perl exit nonzero, and the caller gets none.
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    std::istringstream lines(AtomicFile::Read(out));
    IndependentPalmView view;
    std::string appInfo, count;
    std::getline(lines, view.name);
    std::getline(lines, view.type);
    std::getline(lines, view.creator);
    std::getline(lines, appInfo);
    std::getline(lines, count);
    view.appInfo = Unhex(appInfo);
    for (std::string hex; std::getline(lines, hex);) {
        view.records.push_back(Unhex(hex));
    }
    // The printed count guards against lost or extra lines: seven lines read for a count of eight
    // yields none; a missing count line is read as zero.
    if (view.records.size() != std::stoul(count.empty() ? "0" : count)) {
        return std::nullopt;
    }
    return view;
}

void ExpectIndependentReaderAgrees(const std::filesystem::path& path, const PalmDatabase& database) {
    const std::optional<IndependentPalmView> view = ReadWithIndependentReader(path);
    // ASSERT_TRUE returns from this function on failure, so nothing below dereferences an empty
    // view.
    ASSERT_TRUE(view.has_value()) << path;
    EXPECT_EQ(view->name, database.name);
    EXPECT_EQ(view->type, database.type);
    EXPECT_EQ(view->creator, database.creator);
    EXPECT_EQ(view->appInfo, database.appInfo);
    // Stops here on a size mismatch so the loop never indexes past the view's records.
    ASSERT_EQ(view->records.size(), database.records.size());
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        EXPECT_EQ(view->records[i], database.records[i].data) << "record " << i;
    }
}
