// Filling the place a message keeps for a title or a file name.
#pragma once

#include <filesystem>
#include <string>

// The message with its "%s" place filled with the value.
std::string WithText(const std::string& text, const std::string& value);
std::string WithPath(const std::string& text, const std::filesystem::path& path);
