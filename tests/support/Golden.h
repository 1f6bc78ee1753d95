// Comparing what a test wrote with a golden file below tests/data.
#pragma once

#include <string>
#include <string_view>

// Compares text with the golden file tests/data/<relativePath>; with
// SB_UPDATE_GOLDEN set in the environment it rewrites the file instead.
void ExpectGoldenFile(std::string_view relativePath, const std::string& text);
