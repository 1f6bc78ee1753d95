// The base of every property sheet: tabbed pages with OK, Cancel and "Help >>", or a wizard of pages.
#pragma once

#include <QDialog>
#include <QIcon>
#include <vector>

class CGenericPP;
class DialogSupport;
class Profile;
class QPushButton;
class QTabWidget;

// The base of every property sheet: a resizable dialog of tabbed pages with
// OK, Cancel and "Help >>", which shows the help of the page on top. In
// wizard mode it shows one page at a time without tabs, with Back, Next,
// Finish and Cancel; the pages decide where Back and Next lead.
class CGenericPS : public QDialog {
    Q_OBJECT
public:
    enum WizardButton : unsigned { WizardBack = 1, WizardNext = 2, WizardFinish = 4 };

    CGenericPS(int templateId, const QString& caption, Profile& profile, QWidget* parent = nullptr);

    // Adds a page; the sheet grows so that the largest page fits.
    void AddPage(CGenericPP* page, const QString& caption, const QIcon& image = {});
    // The size of the tab images, 20 x 16 or 16 x 16 as the sheet prefers.
    void SetTabImageSize(QSize size);
    // The page shown first, by index.
    void SetActivePage(int index);
    int ActivePageIndex() const;
    CGenericPP* Page(int index) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // Makes the sheet a wizard; call before the first AddPage.
    void SetWizardMode();
    bool IsWizard() const { return m_wizard; }
    // Which of Back, Next and Finish the page offers: Back and Next are
    // greyed without their flag, Finish shows in Next's place with its flag.
    void SetWizardButtons(unsigned buttons);
    unsigned WizardButtons() const { return m_wizardButtons; }
    // The caption of the Finish button, such as "Import" on a last page.
    void SetFinishText(const QString& text);
    // Moves on as the Next button would, when Next is offered.
    void PressNext();
    void PressBack();
    void PressFinish();
    // The index of the page made with the template, or -1.
    int FindPage(int templateId) const;

    int TemplateId() const;
    bool RectangleRestored() const;
    bool HelpShown() const;

signals:
    void helpRequested(int contextId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AcceptPages();
    int ActivePageTemplate() const;
    void ActivatePage(int index);
    void GoTo(int answer, int step);
    void PlaceButtons();
    void FocusFirstControl();

    DialogSupport* m_support;
    QTabWidget* m_tabs;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_finish = nullptr;
    std::vector<CGenericPP*> m_pages;
    bool m_wizard = false;
    unsigned m_wizardButtons = WizardNext;
};
