// The comment window's "Unit Conversions" group: a family, two units and a value converted as it is typed.
#pragma once

#include "core/quantities/UnitCalculator.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class UnitTables;

// The "Unit Conversions" group of the comment window. The user picks a
// measurement type, a unit to convert from and one to convert to, and types
// a value; the converted value follows every change. The arithmetic is the
// core's UnitCalculator; the group only mirrors it.
class UnitConversionGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit UnitConversionGroup(const UnitTables& units, QWidget* parent = nullptr);

    const UnitCalculator& Calculator() const { return m_calculator; }

private:
    void BuildControls();
    void ChooseFamily(int family);
    void FillUnitLists();
    void ShowResult();

    UnitCalculator m_calculator;
    QComboBox* m_family = nullptr;
    QLineEdit* m_valueFrom = nullptr;
    QLineEdit* m_valueTo = nullptr;
    QComboBox* m_unitFrom = nullptr;
    QComboBox* m_unitTo = nullptr;
    QLabel* m_nameFrom = nullptr;
    QLabel* m_nameTo = nullptr;
};
