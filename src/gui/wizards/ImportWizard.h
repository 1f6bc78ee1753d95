// The import wizard: its pages on a wizard sheet, the choices kept for the next run, the file to import.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

struct ImportOptions;
class CSavorbridgeDoc;
class Profile;
class QDialog;
class QWidget;

// The import wizard, "Savorbridge Import Wizard": What?, Where?, Finished and,
// for a handheld's data changed on both sides, Merge on a wizard sheet. Its choices live for the whole run of the
// program, so it opens with the last ones.
class ImportWizard {
public:
    using Runner = std::function<int(QDialog&)>;

    static constexpr const char* kTitle = "Savorbridge Import Wizard";

    ImportWizard(CSavorbridgeDoc& doc, Profile& profile, QWidget* parent, Runner runner);

    // The file to import when the user pressed Import; none when cancelled.
    std::optional<std::filesystem::path> Run();

    static ImportOptions& Options();

private:
    std::filesystem::path PalmBackupFolder() const;

    CSavorbridgeDoc& m_doc;
    Profile& m_profile;
    QWidget* m_parent;
    Runner m_runner;
};
