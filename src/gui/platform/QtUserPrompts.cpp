// Asking the user through QMessageBox, and choosing files and folders through QFileDialog.
#include "gui/platform/QtUserPrompts.h"

#include "gui/platform/QtUserFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// PromptButtons::Ok, and any value outside the listed ones, falls through to a single OK button.
QMessageBox::StandardButtons ButtonsFor(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// PromptIcon::None, and any value outside the listed ones, gives a box without an icon.
QMessageBox::Icon IconFor(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The box returns the standard button pressed; anything that is not Yes, No or Ok, Cancel
// included, counts as Cancel.
PromptAnswer AnswerFor(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace

PromptAnswer QtUserPrompts::Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) {
    // The box is titled with the application's display name and sits over the active window, or
    // has no parent when none is active.
    QMessageBox box(IconFor(icon), QApplication::applicationDisplayName(), ToQString(text), ButtonsFor(buttons),
                    QApplication::activeWindow());
    return AnswerFor(box.exec());
}

PromptAnswer QtUserPrompts::AskCarefully(std::string_view text, PromptButtons buttons, PromptIcon icon,
                                         const PromptLabels& labels) {
    QMessageBox box(IconFor(icon), QApplication::applicationDisplayName(), ToQString(text), ButtonsFor(buttons),
                    QApplication::activeWindow());
    // Only buttons the box actually has are relabelled, and only with a non-empty caption, so an
    // empty label keeps the standard text.
    const auto label = [&](QMessageBox::StandardButton which, const std::string& caption) {
        if (QAbstractButton* button = box.button(which); button != nullptr && !caption.empty()) {
            button->setText(ToQString(caption));
        }
    };
    label(QMessageBox::Yes, labels.yes);
    // The yes label covers Ok too, because ButtonsFor gives a box either Yes or Ok, never both.
    label(QMessageBox::Ok, labels.yes);
    label(QMessageBox::No, labels.no);
    label(QMessageBox::Cancel, labels.cancel);
    const bool hasCancel = buttons == PromptButtons::YesNoCancel || buttons == PromptButtons::OkCancel;
    // Enter and Escape both pick Cancel when the box has it and No otherwise, so a hasty key press
    // lands on the declining button rather than the confirming one.
    const QMessageBox::StandardButton safe = hasCancel ? QMessageBox::Cancel : QMessageBox::No;
    box.setDefaultButton(safe);
    box.setEscapeButton(safe);
    return AnswerFor(box.exec());
}

std::vector<std::filesystem::path> QtUserPrompts::ChooseFilesToOpen(std::string_view title, const FileFilter& filter,
                                                                    const std::filesystem::path& folder,
                                                                    bool allowMany) {
    QWidget* parent = QApplication::activeWindow();
    QStringList chosen;
    // A cancelled single-file dialog returns an empty name, which adds nothing, so cancelling
    // either dialog yields an empty vector.
    if (allowMany) {
        chosen = QFileDialog::getOpenFileNames(parent, ToQString(title), PathToQString(StartPath(folder)),
                                               ToQString(filter.text));
    } else if (const QString one = QFileDialog::getOpenFileName(
                   parent, ToQString(title), PathToQString(StartPath(folder)), ToQString(filter.text));
               !one.isEmpty()) {
        chosen << one;
    }
    std::vector<std::filesystem::path> paths;
    for (const QString& file : chosen) {
        paths.emplace_back(file.toStdString());
    }
    // The folder of the first chosen file becomes the start of the next dialog that is not given
    // an absolute path.
    if (!paths.empty()) {
        Remember(paths.front());
    }
    return paths;
}

std::optional<std::filesystem::path> QtUserPrompts::ChooseFileToSave(std::string_view title, const FileFilter& filter,
                                                                     const std::filesystem::path& suggested) {
    const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(), ToQString(title),
                                                      PathToQString(StartPath(suggested)), ToQString(filter.text));
    // An empty name means the dialog was cancelled; the remembered folder then stays as it was.
    if (file.isEmpty()) {
        return std::nullopt;
    }
    Remember(file.toStdString());
    return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path> QtUserPrompts::ChooseFolder(std::string_view title,
                                                                 const std::filesystem::path& start) {
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), ToQString(title),
                                                             PathToQString(StartPath(start)));
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    // The chosen folder itself is remembered, not its parent as for files, so the next dialog
    // opens inside it.
    m_lastFolder = folder.toStdString();
    return std::filesystem::path(folder.toStdString());
}

// An absolute path is used as given. A relative one is placed in the last folder chosen this run,
// or in the documents folder before any choice. For example, "menu.txt" after a file was chosen in
// "/data/books" starts at "/data/books/menu.txt", and an empty path starts at the folder itself.
std::filesystem::path QtUserPrompts::StartPath(const std::filesystem::path& given) const {
    if (given.is_absolute()) {
        return given;
    }
    const std::filesystem::path folder = m_lastFolder.empty() ? QtUserFolders::Documents() : m_lastFolder;
    return given.empty() ? folder : folder / given;
}

void QtUserPrompts::Remember(const std::filesystem::path& chosen) {
    // A bare file name has no parent path and leaves the remembered folder unchanged.
    if (chosen.has_parent_path()) {
        m_lastFolder = chosen.parent_path();
    }
}
