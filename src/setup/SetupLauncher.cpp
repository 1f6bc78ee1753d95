// Reading "setup.ini" beside the launcher, finding the manager or installer, and starting it.
#include "setup/SetupLauncher.h"

#include "setup/AppManagerLocator.h"
#include "setup/ErrorBox.h"
#include "setup/LauncherCommandLine.h"
#include "setup/SetupPlatform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kInstallFileMissing = "Unable to find the 'setup.ini' install file. \nRe-install and try again.";
constexpr const char* kManagerMissing = "Unable to find Application Manager for PocketPC Applications";
constexpr const char* kManagerFailed = "Unable to Launch Application Manager for PocketPC Applications";
constexpr const char* kInstallerFailed =
    "Unable to launch the Windows Installer. \nPlease see the ReadMe.txt file for instructions on downloading the "
    "Windows Installer Redistributable.";
constexpr const char* kNoInstaller = "The second line of the 'setup.ini' install file does not name an installer "
                                     "(key=path). \nRe-install and try again.";
// A first line that contains this text switches the launcher from the application manager to the
// installer named on line two.
constexpr std::string_view kInstallerMarker = "MSILoader";

} // namespace

// The steps run in this order: the launcher's folder, then setup.ini, then the manager. Each step
// returns an exit code after showing its error, or nothing to continue.
int SetupLauncher::Run(const std::optional<std::string>& commandLine) {
    if (const auto failed = TakeDirectory(commandLine)) {
        return *failed;
    }
    if (const auto failed = ReadInstallFile()) {
        return *failed;
    }
    // No program yet means that setup.ini named no installer, so the application manager is
    // started with setup.ini.
    if (m_program.empty()) {
        if (const auto failed = FindManager()) {
            return *failed;
        }
    }
    // The parameters are shown quoted, as ParametersText builds them.
    SetupPlatform::Trace("Launching " + m_program + " " + ParametersText() + "\n");
    if (SetupPlatform::Start(m_program, m_parameters)) {
        return kStarted;
    }
    return ReportStartFailure();
}

// The command line is checked for length before its folder is taken; when it names no folder, the
// platform's executable folder is used instead.
std::optional<int> SetupLauncher::TakeDirectory(const std::optional<std::string>& commandLine) {
    if (commandLine) {
        if (const auto failed = RefuseLongPath(*commandLine)) {
            return failed;
        }
    }
    auto directory = commandLine ? LauncherCommandLine::Directory(*commandLine) : std::nullopt;
    if (!directory) {
        directory = SetupPlatform::ExecutableDirectory();
    }
    if (!directory) {
        return Fail(kInstallFileMissing, kInstallFileUnusable);
    }
    // An absolute folder keeps the later joins independent of the current directory.
    m_directory = SetupPlatform::AbsoluteDirectory(*directory);
    return std::nullopt;
}

std::optional<int> SetupLauncher::ReadInstallFile() {
    const auto path = LauncherCommandLine::Join(m_directory, "setup.ini");
    // The quoted form is what the trace shows, so that is what has to fit.
    if (const auto failed = RefuseLongPath("\"" + path + "\"")) {
        return failed;
    }
    std::error_code error;
    std::ifstream file;
    // A directory called setup.ini is left unopened and reported as a missing file; the error code
    // keeps is_directory from throwing.
    if (!std::filesystem::is_directory(path, error)) {
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        return Fail(kInstallFileMissing, kInstallFileUnusable);
    }
    // The setup.ini path is the manager's only parameter; the installer branch clears it.
    m_parameters = {path};
    std::string firstLine;
    // On an empty file firstLine stays empty, which has no marker and so selects manager mode.
    std::getline(file, firstLine);
    if (const auto failed = RefuseLongLine(firstLine, 1)) {
        return failed;
    }
    // Without the marker the rest of the file is not read.
    if (firstLine.find(kInstallerMarker) == std::string::npos) {
        return std::nullopt;
    }
    return TakeInstaller(file);
}

// The installer line is "key=path", the path relative to the launcher's
// folder and possibly written with backslashes by a Windows tool.
std::optional<int> SetupLauncher::TakeInstaller(std::istream& file) {
    std::string line;
    // A marker with no second line counts as naming no installer.
    if (!std::getline(file, line)) {
        return Fail(kNoInstaller, kInstallFileUnusable);
    }
    // Strips the carriage return of a line ending written on Windows.
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    if (const auto failed = RefuseLongLine(line, 2)) {
        return failed;
    }
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
        return Fail(kNoInstaller, kInstallFileUnusable);
    }
    // The key is ignored; for example "x=sub\inst" with folder "/a" gives "/a/sub/inst".
    auto relative = line.substr(equals + 1);
    std::ranges::replace(relative, '\\', '/');
    const auto program = LauncherCommandLine::Join(m_directory, relative);
    if (const auto failed = RefuseLongPath(program)) {
        return failed;
    }
    m_program = program;
    // The installer is started without parameters, and the mode makes a start failure report the
    // installer's message.
    m_parameters.clear();
    m_mode = Mode::Installer;
    return std::nullopt;
}

std::optional<int> SetupLauncher::FindManager() {
    const auto lookup = AppManagerLocator::Locate(SetupPlatform::ProfilePath(), SetupPlatform::SearchPath());
    switch (lookup.status) {
    case ManagerLookup::Status::NotRegistered:
        return Fail(kManagerMissing, kManagerNotRegistered);
    case ManagerLookup::Status::Unreadable:
        return Fail(kManagerMissing, kManagerPathUnreadable);
    case ManagerLookup::Status::Found:
        break;
    }
    // The manager path must also fit below kBufferSize, like every other path; a longer one counts
    // as unreadable.
    if (lookup.path.size() >= kBufferSize) {
        return Fail(kManagerMissing, kManagerPathUnreadable);
    }
    m_program = lookup.path;
    return std::nullopt;
}

int SetupLauncher::ReportStartFailure() {
    // A manager that fails to start gets one message; a failed installer also gets the read-me
    // opened.
    if (m_mode == Mode::Manager) {
        return Fail(kManagerFailed, kStartFailed);
    }
    ErrorBox::Show(kInstallerFailed);
    // The read-me only helps; the launcher has failed either way.
    SetupPlatform::OpenWithDesktop(LauncherCommandLine::Join(m_directory, "ReadMe.txt"));
    return kStartFailed;
}

std::string SetupLauncher::ParametersText() const {
    std::string text;
    for (const auto& parameter : m_parameters) {
        // Each parameter is quoted and separated by a space, so {"/a/setup.ini"} gives
        // "\"/a/setup.ini\"".
        text += (text.empty() ? "\"" : " \"") + parameter + "\"";
    }
    return text;
}

std::optional<int> SetupLauncher::RefuseLongPath(std::string_view path) {
    // A path fits when it has at most kBufferSize - 1 characters, the number the message gives.
    if (path.size() < kBufferSize) {
        return std::nullopt;
    }
    return Fail("The path '" + std::string(path) + "' is longer than " + std::to_string(kBufferSize - 1) +
                    " characters.\nMove the PocketPC folder to a shorter path and try again.",
                kInstallFileUnusable);
}

std::optional<int> SetupLauncher::RefuseLongLine(std::string_view line, int number) {
    if (line.size() < kBufferSize) {
        return std::nullopt;
    }
    // number is the line's 1-based position in setup.ini, as it appears in the message.
    return Fail("Line " + std::to_string(number) + " of the 'setup.ini' install file is longer than " +
                    std::to_string(kBufferSize - 1) + " characters. \nRe-install and try again.",
                kInstallFileUnusable);
}

// Shows the message and passes the code back, so each caller can return the result in one step.
int SetupLauncher::Fail(const std::string& message, int exitCode) {
    ErrorBox::Show(message);
    return exitCode;
}
