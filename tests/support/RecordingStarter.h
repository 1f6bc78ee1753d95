// A program starter that records what would have been started, for tests.
#pragma once

#include "core/platform/ProgramStarter.h"

#include <filesystem>
#include <string>
#include <vector>

// Records each start instead of starting anything; refuses when told to.
class RecordingStarter : public ProgramStarter {
public:
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> arguments;
    };

    bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        return !refuse;
    }

    std::vector<Start> starts;
    bool refuse = false;
};
