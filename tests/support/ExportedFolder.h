// Reading back what an export wrote into a folder: its files and the links of its pages.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The names of the files in folder.
std::set<std::string> FilesIn(const std::filesystem::path& folder);

// Every address of every HTML page in folder that does not lead to a file of
// the folder or to an anchor of that file, and every address that leaves the
// folder; empty when all links resolve.
std::vector<std::string> BrokenLinks(const std::filesystem::path& folder);
