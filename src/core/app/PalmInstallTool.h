// Finding the Palm install tool, asking the user for it when it is missing, and handing it databases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Profile;
class ProgramStarter;
class UserPrompts;

// The Palm desktop's install tool, which queues databases and handheld
// applications for the next synchronisation. Its place is the setting
// "PalmInstallPath"; when that names no file the user is asked to find the
// tool, and the choice is kept. The path found stays for the rest of the run.
class PalmInstallTool {
public:
    static constexpr const char* kPathKey = "PalmInstallPath";
    static constexpr const char* kNotFound = "Savorbridge cannot find the Palm Install Tool. Please locate the "
                                             "Install Tool executable in the following dialog.";
    static constexpr const char* kNotExecutable = "The file '%s' is not a program that can be started.";
    static constexpr const char* kCannotStart = "The Palm Install Tool '%s' could not be started.";
    static constexpr const char* kFilter = "Executable Files (*)";

    PalmInstallTool(Profile& profile, UserPrompts& prompts, ProgramStarter& starter)
        : m_profile(profile), m_prompts(prompts), m_starter(starter) {}

    // Starts the tool once with every file as one argument each (so a path
    // with spaces stays one path). False when the user cancelled the search
    // or the tool could not be started; the files stay where they are.
    bool RunInstallTool(const std::vector<std::filesystem::path>& files);

    const std::filesystem::path& ToolPath() const { return m_toolPath; }

private:
    bool FindTool();
    bool AskForTool();

    Profile& m_profile;
    UserPrompts& m_prompts;
    ProgramStarter& m_starter;
    std::filesystem::path m_toolPath;
};
