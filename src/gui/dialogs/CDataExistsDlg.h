// Asks what to do when the data folder moves to a place that already holds a data file.
#pragma once

#include <QDialog>

class QPushButton;

// Asked when the data folder moves to a place that already holds a file of
// the same data: combine the two, overwrite the file there, or give up the
// current data and open that file. Each button closes the dialog with its id.
class CDataExistsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1034;
    static constexpr int kPathId = 2133;
    static constexpr int kMerge = 2130;
    static constexpr int kOverwrite = 2131;
    static constexpr int kOpen = 2132;

    // label names the data: "Menu Data", "Shopping List", "Default Shopping List", "Inventory".
    CDataExistsDlg(const QString& path, const QString& label, QWidget* parent = nullptr);

    QPushButton* Button(int id) const;

private:
    QPushButton* AddChoice(int id, const QString& caption, const QString& explanation);

    QWidget* m_choices;
};
