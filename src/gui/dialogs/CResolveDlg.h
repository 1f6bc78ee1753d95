// The general chooser: a list of texts to pick one from, or to tick, with an optional "for all" box.
#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;

// The general chooser: a list of texts from which the user picks one (a
// double click or OK), or a check list whose ticks the user sets. The import
// asks with it which open book receives recipes ("Select Recipe") and what
// becomes of a recipe the book holds already, with a box that applies the
// answer to every later one.
class CResolveDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1024;
    static constexpr int kListId = 2049;
    static constexpr int kCheckListId = 2051;
    static constexpr const char* kCaption = "Select Recipe";

    // An empty caption keeps "Select Recipe".
    CResolveDlg(const QString& caption, const QStringList& texts, int selected, QWidget* parent = nullptr);

    // Shows the texts with tick boxes, ticked as given (ticked when not given).
    void SetCheckList(const std::vector<bool>& checks);
    void SetPrompt(const QString& prompt);
    void ShowApplyToAll(const QString& text);
    // Puts the dialog at (20, 100) on the screen rather than over its parent.
    void MoveToCorner();

    int SelectedIndex() const;
    QString SelectedText() const;
    std::vector<bool> CheckStates() const;
    bool ApplyToAll() const;
    QListWidget* List() const { return m_list; }
    QCheckBox* ApplyToAllBox() const { return m_applyToAll; }

private:
    QLabel* m_prompt;
    QListWidget* m_list;
    QCheckBox* m_applyToAll;
};
