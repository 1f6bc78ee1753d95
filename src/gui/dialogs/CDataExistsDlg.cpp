// Asks what to do when the data folder moves to a place that already holds a data file.
#include "gui/dialogs/CDataExistsDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Each choice button ends the dialog with done(id), so exec() returns kMerge, kOverwrite or kOpen.
CDataExistsDlg::CDataExistsDlg(const QString& path, const QString& label, QWidget* parent)
    : QDialog(parent), m_choices(new QWidget(this)) {
    setObjectName("dataExistsDlg");
    setWindowTitle("Savorbridge");
    auto* icon = new QLabel(this);
    // The icon takes the style's message-box size, so it matches standard question boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size, size));
    auto* where = new QLineEdit(path, this);
    where->setObjectName(QString::number(kPathId));
    where->setReadOnly(true);
    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 to 2 of column 0, beside the three text rows.
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(QString("A %1 file already exists at:").arg(label), this), 0, 1);
    layout->addWidget(where, 1, 1);
    layout->addWidget(new QLabel("What do you want to do?", this), 2, 1);
    layout->addWidget(m_choices, 3, 1);
    // The layout is installed on m_choices by its constructor. It must exist before the first
    // AddChoice, which casts m_choices->layout() to QGridLayout.
    new QGridLayout(m_choices);
    AddChoice(kMerge, "&Merge", "Combine the data from both locations and save it in the new location.");
    AddChoice(kOverwrite, "&Overwrite", "Overwrite the data in the new location with the current data.");
    AddChoice(kOpen, "O&pen", "Remove the current data and then open the data in the new location.");
}

QPushButton* CDataExistsDlg::AddChoice(int id, const QString& caption, const QString& explanation) {
    auto* grid = static_cast<QGridLayout*>(m_choices->layout());
    // Each choice takes the next free row, with the button in column 0 and its explanation beside
    // it.
    const int row = grid->rowCount();
    auto* button = new QPushButton(caption, m_choices);
    button->setObjectName(QString::number(id));
    auto* text = new QLabel(explanation, m_choices);
    text->setWordWrap(true);
    grid->addWidget(button, row, 0);
    grid->addWidget(text, row, 1);
    connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    return button;
}

// Finds the button by the object name AddChoice gave it, the id as a number. Returns null for an
// unknown id.
QPushButton* CDataExistsDlg::Button(int id) const {
    return m_choices->findChild<QPushButton*>(QString::number(id));
}
