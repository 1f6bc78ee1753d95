// Looking a button's caption up among the registered pictures and showing the picture it names.
#include "gui/controls/CMappedBitmapButton.h"

#include "core/layout/ButtonImageTable.h"
#include "gui/controls/ButtonArt.h"

CMappedBitmapButton::CMappedBitmapButton(const QString& caption, QWidget* parent)
    : CMappedBitmapButton(caption, ButtonImageTable::Global(), parent) {}

CMappedBitmapButton::CMappedBitmapButton(const QString& caption, const ButtonImageTable& table, QWidget* parent)
    : QPushButton(caption, parent) {
    if (!table.Find(caption.toStdString())) {
        return;
    }
    const QPixmap picture = ButtonArt::Picture(caption);
    if (picture.isNull()) {
        return;
    }
    m_keyword = caption;
    setText({});
    setIcon(QIcon(picture));
    setIconSize(picture.size());
    setAccessibleName(caption);
}
