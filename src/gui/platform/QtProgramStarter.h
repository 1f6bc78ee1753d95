// The Qt adapter of the program starter: a detached process.
#pragma once

#include "core/platform/ProgramStarter.h"

// Starts the program as a process of its own that outlives this one.
class QtProgramStarter : public ProgramStarter {
public:
    bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;
};
