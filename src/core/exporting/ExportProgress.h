// The progress of an export: a caption, steps of one recipe each, and the user's chance to cancel.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Thrown out of an export when the user cancelled it; the export has written
// nothing yet when it is thrown.
struct ExportCancelled {};

// The progress of an export as the status-bar bar shows it: a caption line
// ("Exporting recipes", …) and one step per recipe.
class ExportProgress {
public:
    // Told the caption, the steps done and the steps in all; returns false
    // when the user wants to stop.
    using Callback = std::function<bool(const std::string& caption, std::size_t done, std::size_t total)>;

    static constexpr const char* kSearching = "Searching recipes";
    static constexpr const char* kBuildingContents = "Building table of contents";
    static constexpr const char* kExporting = "Exporting recipes";

    ExportProgress() = default;
    explicit ExportProgress(Callback callback) : m_callback(std::move(callback)) {}

    // Throws ExportCancelled.
    void Begin(std::string caption, std::size_t total);
    // One recipe done. Throws ExportCancelled.
    void Step();

private:
    void Report();

    Callback m_callback;
    std::string m_caption;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
};
