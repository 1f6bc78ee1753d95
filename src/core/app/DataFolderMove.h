// Moving the data folder: the data files copied, merged or opened at the new place, the old place kept on failure.
#pragma once

#include "core/app/DataFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class UserPrompts;

// Moves the data folder to a new place. Every data file whose data is
// written to the new place (it is not there yet, or the user chose to
// overwrite it) is first written in full beside its target; only when all
// are complete do they replace anything, and only then does the new place
// come into use. The old folder and its files are never touched, so a
// failure leaves the program working from the old folder as before.
class DataFolderMove {
public:
    // The answer of the data-exists dialog for a file already at the new place.
    enum class Answer { Merge, Overwrite, Open };
    using AskDataExists = std::function<Answer(const std::filesystem::path& file, const std::string& label)>;

    static constexpr const char* kCannotCreate =
        "The folder '%s' could not be created.\nThe data files stay in their present folder.";
    static constexpr const char* kNotWritable =
        "The folder '%s' cannot be written to.\nChoose another folder for the data files.";
    static constexpr const char* kCannotCopy =
        "The file '%s' could not be written.\nThe data files stay in their present folder.";

    DataFolderMove(std::vector<DataFile> files, AskDataExists ask, UserPrompts& prompts);

    // Moves the data to the folder; true when the folder is now in use (the
    // caller stores it as the data folder). False leaves everything as it
    // was: the user was told why.
    bool MoveTo(const std::filesystem::path& folder);

    // Whether the folder can take the data files: an existing folder that can
    // be written, or one that can be made in the nearest folder that exists.
    static bool Usable(const std::filesystem::path& folder);

    // Whether two folder texts name the same place.
    static bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

private:
    enum class Step { Write, Merge, Open };
    struct Plan {
        const DataFile* file;
        std::filesystem::path target;
        Step step;
    };

    static bool CanWriteTo(const std::filesystem::path& folder);
    bool RefuseForeignEntries(const std::filesystem::path& folder);
    std::vector<Plan> Decide(const std::filesystem::path& folder) const;
    Step Decide(const DataFile& file, const std::filesystem::path& target) const;
    bool WriteCopies(const std::vector<Plan>& plans);
    static void TakeOver(const std::vector<Plan>& plans);

    std::vector<DataFile> m_files;
    AskDataExists m_ask;
    UserPrompts& m_prompts;
};
