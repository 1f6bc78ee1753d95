// Starting another program on its own, such as the handheld's install tool.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Starts a program that runs on after this one has handed it its arguments;
// tests record the start instead.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};
