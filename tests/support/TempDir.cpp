// Temporary folders for tests, and the fixtures below tests/data.
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why a writable string is passed
    // through data().
    std::string pattern = (std::filesystem::temp_directory_path() / "sbtest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_path = pattern;
}

// The error_code overload keeps the destructor from throwing when removal fails.
TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::filesystem::path TempDir::Write(std::string_view name, std::string_view bytes) const {
    auto path = m_path / name;
    // Names with folders such as "a/b.txt" get their folders made; an existing file is truncated.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::filesystem::path FixturePath(std::string_view relativePath) {
    return std::filesystem::path(SB_TEST_DATA_DIR) / relativePath;
}

std::string ReadFixture(std::string_view relativePath) {
    std::ifstream in(FixturePath(relativePath), std::ios::binary);
    // The message names the fixture by the relative path given.
    if (!in) {
        throw std::runtime_error("missing fixture " + std::string(relativePath));
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Moving the stream yields its string without a copy.
    return std::move(content).str();
}
