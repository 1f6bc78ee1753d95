// The common face of every import and export wizard page: heading, picture, choice buttons, path and summary.
#pragma once

#include "gui/dialogs/CGenericPP.h"

#include <QString>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// Which wizard a page belongs to; the two differ in colour and picture so the
// user sees at once whether data is coming in or going out.
enum class WizardKind { Import, Export };

// One of the four large choice buttons of a What? or Where? page: the picture
// keyword of the button and the text beside it.
struct ChoiceButtonText {
    QString keyword;
    QString caption;
};

// The common face of every wizard page: a coloured heading over the page, a
// picture at its left, and under the heading the page's own controls. What?
// and Where? pages add four choice buttons that stay pressed when chosen;
// Finished pages add the path with its Browse button and the summary.
class CWizardPage : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kHeadingId = 2080;
    static constexpr int kPictureId = 2055;
    static constexpr int kFirstChoiceId = 1159;
    static constexpr int kPathId = 2032;
    static constexpr int kBrowseId = 2043;
    static constexpr int kSummaryId = 2147;
    static constexpr int kChoiceCount = 4;

    CWizardPage(int templateId, WizardKind kind, const QString& heading, QWidget* parent = nullptr);

    WizardKind Kind() const { return m_kind; }
    QLabel* Heading() const { return m_heading; }
    void SetHeading(const QString& heading);
    // Where the page puts its own controls, under the heading.
    QWidget* ContentArea() const { return m_content; }

    void AddChoiceButtons(const std::array<ChoiceButtonText, kChoiceCount>& choices);
    QPushButton* ChoiceButton(int index) const;
    QLabel* ChoiceCaption(int index) const;
    // The pressed choice button, or -1 when none is.
    int Choice() const;
    void SetChoice(int index);

    void AddFinishedControls();
    QLabel* PathLabel() const { return m_pathLabel; }
    QLineEdit* PathEdit() const { return m_pathEdit; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPlainTextEdit* Summary() const { return m_summary; }

signals:
    // The user pressed a choice button; it is already shown pressed.
    void choiceMade(int index);
    void browseRequested();
    // The user typed in the path edit (not a change made by the program).
    void pathEdited(const QString& path);

private:
    QVBoxLayout* ContentLayout() const;

    WizardKind m_kind;
    QLabel* m_heading;
    QWidget* m_content;
    QButtonGroup* m_choices = nullptr;
    std::array<QPushButton*, kChoiceCount> m_choiceButtons{};
    std::array<QLabel*, kChoiceCount> m_choiceCaptions{};
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_browse = nullptr;
    QPlainTextEdit* m_summary = nullptr;
};
