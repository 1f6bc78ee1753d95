// Laying out the about box's picture, texts and Close button.
#include "gui/app/CAboutDlg.h"

#include "core/app/Version.h"
#include "core/platform/StringTable.h"
#include "gui/app/CSplashWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kUpdateTextId = 571;
constexpr int kMargin = 11;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("aboutDialog");
    setWindowTitle(QString("About Savorbridge version %1").arg(kVersionText));

    // The splash picture's width also fixes the notice's width, so the text wraps to the picture.
    auto* picture = new QLabel(this);
    picture->setObjectName("picture");
    const QPixmap pixmap = CSplashWnd::Picture();
    picture->setPixmap(pixmap);

    auto* notice = new QLabel(this);
    notice->setObjectName("notice");
    notice->setWordWrap(true);
    notice->setFixedWidth(pixmap.width());
    notice->setText("Savorbridge is free software: you may use, copy and share it. It comes with no warranty of "
                    "any kind. The food composition data is from the USDA National Nutrient Database for Standard "
                    "Reference, which is in the public domain.");

    // The text with this id in the string table is shown in a read-only field, so it can be
    // selected and copied but not edited.
    auto* updates = new QLineEdit(QString::fromStdString(StringTable::Get(kUpdateTextId)), this);
    updates->setObjectName("updates");
    updates->setReadOnly(true);

    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    // As the default button, Close is also pressed by Enter and ends the dialog through accept.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    // The stretch of 1 gives the field the spare width and keeps Close at the right.
    bottom->addWidget(updates, 1, Qt::AlignVCenter);
    bottom->addWidget(close, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(picture);
    layout->addWidget(notice);
    layout->addLayout(bottom);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
