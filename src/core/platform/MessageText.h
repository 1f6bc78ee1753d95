// Filling the places a message keeps for titles and file names.
#pragma once

#include <initializer_list>
#include <string>

// The message with its "%s" places filled in order; places beyond the values stay as they are.
std::string FormatMessage(std::string text, std::initializer_list<std::string> values);
