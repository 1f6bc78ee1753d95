// Checking output against golden files, and rewriting them on request.
#include "support/Golden.h"

#include "core/platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

void ExpectGoldenFile(std::string_view relativePath, const std::string& text) {
    const std::filesystem::path path = FixturePath(relativePath);
    if (std::getenv("SB_UPDATE_GOLDEN") != nullptr) {
        AtomicFile::Write(path, text);
        return;
    }
    EXPECT_EQ(text, AtomicFile::Read(path)) << "golden file " << path;
}
