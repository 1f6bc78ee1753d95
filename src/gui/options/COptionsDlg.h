// The Options dialog: a list of page names and the chosen page beside it, OK applying every page at once.
#pragma once

#include "gui/dialogs/CGenericDlg.h"
#include "gui/options/OptionsPage.h"

#include <vector>

class Profile;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The Options dialog: the page names in a list on the left, the chosen page
// on the right. The pages work on copies of the values; OK asks every page
// to accept its input and only then applies them all, in list order; Cancel
// leaves every value as it was. The page shown last is remembered
// ("OptionsPage") for the next opening without an explicit page.
class COptionsDlg : public CGenericDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 659;
    static constexpr int kPageListId = 2179;
    static constexpr int kSheetAreaId = 2118;
    static constexpr int kNoteId = 2180;

    COptionsDlg(Profile& profile, QWidget* parent = nullptr);

    void AddPage(OptionsPage page);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // The index of the page with the caption, or -1.
    int FindPage(const QString& caption) const;
    CGenericPP* Page(int index) const;

    // Shows the page; a negative index shows the page remembered from the
    // last opening. Loads every page's values the first time.
    void Open(int page);
    void SetActivePage(int index);
    int ActivePageIndex() const;

    // OK: true when every page accepted its input and all were applied.
    bool Accept();

protected:
    void done(int result) override;

private:
    void PlaceControls();
    void LoadPages();
    bool ValidatePage(int index);
    void OnPageChosen(int row);
    int RememberedPage() const;

    Profile& m_profile;
    QListWidget* m_list;
    QStackedWidget* m_area;
    QLabel* m_note;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
    std::vector<OptionsPage> m_pages;
    bool m_loaded = false;
};
