// Running the print or print preview dialog and handing the chosen printer to the view.
#include "gui/display/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintDialogs {

void Run(QWidget& parent, bool preview, const std::function<void(QPrinter&)>& print) {
    QPrinter printer;
    if (preview) {
        QPrintPreviewDialog dialog(&printer, &parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &parent,
                         [&print](QPrinter* target) { print(*target); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, &parent);
    if (dialog.exec() == QDialog::Accepted) {
        print(printer);
    }
}

} // namespace PrintDialogs
