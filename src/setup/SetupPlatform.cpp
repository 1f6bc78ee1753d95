// The launcher's executable folder, profile path and PATH, and starting programs without waiting.
#include "setup/SetupPlatform.h"

#include "setup/LauncherCommandLine.h"

#include <cstdlib>
#include <iostream>
#include <spawn.h>

// The process environment, handed unchanged to every program that Start spawns.
extern char** environ;

// Reads the /proc/self/exe link and returns its parent folder; nothing when the link cannot be
// read, so the caller must handle a missing answer.
std::optional<std::string> SetupPlatform::ExecutableDirectory() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return executable.parent_path().string();
}

// Absolute input comes back untouched. A relative folder is joined to the current directory and
// normalised, then one trailing slash is dropped unless the result is just "/". For example, "."
// in /home/u becomes "/home/u/." then "/home/u/" then "/home/u". If absolute() reports an error,
// the original text is returned.
std::string SetupPlatform::AbsoluteDirectory(const std::string& directory) {
    const std::filesystem::path path(directory);
    if (path.is_absolute()) {
        return directory;
    }
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error).lexically_normal().string();
    if (absolute.size() > 1 && absolute.ends_with('/')) {
        absolute.pop_back();
    }
    return error ? directory : absolute;
}

std::optional<std::filesystem::path> SetupPlatform::ProfilePath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    // Only an absolute XDG_CONFIG_HOME counts; a relative or empty value falls through to HOME.
    if (configHome != nullptr && configHome[0] == '/') {
        folder = configHome;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return folder / "Savorbridge" / "Savorbridge.conf";
}

std::string SetupPlatform::SearchPath() {
    const char* path = std::getenv("PATH");
    // An unset PATH gives an empty string rather than nothing.
    return path != nullptr ? path : "";
}

bool SetupPlatform::Start(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty()) {
        return false;
    }
    // texts owns the strings that argv points into, so it must outlive the spawn call. argv[0] is
    // the program itself, and the list ends with the null pointer that posix_spawnp requires.
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (auto& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // The child's id is dropped and never waited for. Success means only that the spawn call
    // returned 0.
    return ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

bool SetupPlatform::OpenWithDesktop(const std::string& path) {
    return Start("xdg-open", {path});
}

void SetupPlatform::Trace(std::string_view text) {
    // Flushing makes the line appear even if the launcher exits straight afterwards.
    std::cerr << text << std::flush;
}
