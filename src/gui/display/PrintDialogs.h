// The platform's print and print preview dialogs around a view's own printing.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The platform's print dialog, or its preview, around a view's own printing.
namespace PrintDialogs {

// Prints through print once the user chose a printer, or shows the preview
// that print draws; parent owns the dialogs.
void Run(QWidget& parent, bool preview, const std::function<void(QPrinter&)>& print);

} // namespace PrintDialogs
