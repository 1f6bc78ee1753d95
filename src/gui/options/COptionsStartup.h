// The Options dialog's Startup page: the books opened at start and the folder of the data files.
#pragma once

#include "core/settings/CSettings.h"
#include "gui/dialogs/CGenericPP.h"

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class UserPrompts;

// The Startup page: whether the known books are opened at start, which of
// them (ticked), books added or removed from that list, and the data folder.
class COptionsStartup : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1033;
    static constexpr const char* kFolderTitle = "Savorbridge Data Location";
    static constexpr const char* kNoFolder = "Enter the folder for the data files.";

    COptionsStartup(UserPrompts& prompts, QWidget* parent = nullptr);

    void Load(const CSettings& settings);
    // The known books, "Open books on start up" and the data folder.
    void Apply(CSettings& settings) const;

    // False, after telling the user, when the data folder is empty or is a
    // new place that cannot take the data files.
    bool Validate();

    // What NEW and BROWSE do, for the buttons and for tests.
    void AddBook();
    void DeleteSelectedBook();
    void BrowseForFolder();

private:
    void AddBookPath(const std::string& path);
    // Ticked: opened at start.
    void AddBookItem(const QString& path, bool openAtStart);
    void EnableBookList();

    UserPrompts& m_prompts;
    QCheckBox* m_openBooks;
    QListWidget* m_books;
    QPushButton* m_new;
    QPushButton* m_delete;
    QLineEdit* m_dataFolder;
    std::string m_loadedFolder;
};
