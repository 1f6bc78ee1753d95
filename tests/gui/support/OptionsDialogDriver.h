// Finding the Options dialog's controls by name and pressing its buttons, for the tests of its pages.
#pragma once

#include "gui/options/COptionsDlg.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

template <typename T>
T* Find(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The dialog's result after the click: accepted, rejected, or still open (0).
inline int Press(COptionsDlg& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    return dialog.result();
}
