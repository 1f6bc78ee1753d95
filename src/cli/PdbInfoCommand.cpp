// savorbridge-cli pdb-info: prints the header, application block and record sizes of a Palm database as JSON.
#include "cli/CliCommand.h"
#include "core/handheld/PalmDatabase.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace {

using Json = nlohmann::ordered_json;

// Gives one entry per record, in file order: the byte size of its data, its attributes and its
// unique id. The record contents themselves are not printed.
Json RecordsJson(const PalmDatabase& database) {
    Json records = Json::array();
    for (const PalmDatabase::Record& record : database.records) {
        records.push_back(
            {{"size", record.data.size()}, {"attributes", record.attributes}, {"unique_id", record.uniqueId}});
    }
    return records;
}

// Type and creator are four bytes of any value; JSON strings must be UTF-8.
std::string Code(const std::string& bytes) {
    // Each byte outside printable ASCII (0x20 to 0x7E) becomes '?', so the code keeps its length
    // and the output stays valid UTF-8.
    std::string code;
    for (const unsigned char c : bytes) {
        code += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return code;
}

// Needs exactly one argument. A FileError while loading ends the command with the path and the
// reason.
int PdbInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "Usage: savorbridge-cli pdb-info FILE.pdb\n";
        return kExitUsage;
    }
    PalmDatabase database;
    try {
        database = PalmDatabase::Load(args[0]);
    } catch (const FileError& error) {
        err << "savorbridge-cli pdb-info: cannot read '" << args[0] << "': " << error.what() << '\n';
        return kExitFailure;
    }
    // The dates are printed as the numbers the database holds. The application block is shown only
    // by its size.
    const Json json = {{"name", database.name},
                       {"type", Code(database.type)},
                       {"creator", Code(database.creator)},
                       {"version", database.version},
                       {"attributes", database.attributes},
                       {"creation_date", database.creationDate},
                       {"modification_date", database.modificationDate},
                       {"backup_date", database.backupDate},
                       {"modification_number", database.modificationNumber},
                       {"app_info_size", database.appInfo.size()},
                       {"record_count", database.records.size()},
                       {"records", RecordsJson(database)}};
    out << json.dump(2) << '\n';
    return kExitOk;
}

const CliRegistrar registrar({"pdb-info", "FILE.pdb",
                              "Show the header fields and the record sizes of a Palm database (.pdb) as JSON.",
                              &PdbInfo});

} // namespace
