// Building the unit calculator's controls and keeping them in step with the core's calculator.
#include "gui/comments/UnitConversionGroup.h"

#include "core/commands/CommandIds.h"
#include "core/quantities/CUnit.h"
#include "gui/frame/ToolbarArt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Keeps the order, so a list position equals the calculator's index.
QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

QComboBox* MakeCombo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Sized to a minimum content length rather than the longest item, so long unit names do not
    // widen the group.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

QLabel* MakeUnitName(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Room for "fl.oz " keeps the label from changing width as the units change.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("fl.oz "));
    return label;
}

} // namespace

UnitConversionGroup::UnitConversionGroup(const UnitTables& units, QWidget* parent)
    : QGroupBox("Unit Conversions", parent), m_calculator(units) {
    setObjectName("unitConversions");
    BuildControls();
    // Filled before the connections, so adding the items does not call ChooseFamily; the explicit
    // call then shows the calculator's starting family.
    m_family->addItems(ToQt(m_calculator.FamilyNames()));
    ChooseFamily(m_calculator.Family());
    connect(m_family, &QComboBox::currentIndexChanged, this, &UnitConversionGroup::ChooseFamily);
    connect(m_unitFrom, &QComboBox::currentIndexChanged, this, [this](int position) {
        // Combo positions are the calculator's unit indexes, because both lists are filled from
        // UnitNames in order.
        m_calculator.SetFrom(static_cast<std::size_t>(position));
        ShowResult();
    });
    connect(m_unitTo, &QComboBox::currentIndexChanged, this, [this](int position) {
        m_calculator.SetTo(static_cast<std::size_t>(position));
        ShowResult();
    });
    connect(m_valueFrom, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The text goes over as typed, and each keystroke recomputes; reading the number is the
        // calculator's job.
        m_calculator.SetValue(text.toStdString());
        ShowResult();
    });
}

// Value, unit and the unit's short name side by side, the value to convert
// above its result with the calculator's picture between them.
void UnitConversionGroup::BuildControls() {
    auto* grid = new QGridLayout(this);
    auto* typeLabel = new QLabel("&Measurement Type:", this);
    m_family = MakeCombo("measurementType", this);
    typeLabel->setBuddy(m_family);
    grid->addWidget(typeLabel, 0, 0, 1, 2);
    grid->addWidget(m_family, 0, 2, 1, 2);

    m_valueFrom = new QLineEdit(this);
    m_valueFrom->setObjectName("valueFrom");
    m_valueFrom->setPlaceholderText("1-1/2");
    m_unitFrom = MakeCombo("unitFrom", this);
    m_nameFrom = MakeUnitName("unitNameFrom", this);
    grid->addWidget(m_valueFrom, 1, 0, 1, 2);
    grid->addWidget(m_unitFrom, 1, 2);
    grid->addWidget(m_nameFrom, 1, 3);

    auto* picture = new QLabel(this);
    picture->setObjectName("calculatorPicture");
    picture->setPixmap(ToolbarArt::Picture(CommandId::kUnitConversions));
    grid->addWidget(picture, 2, 0, 1, 4, Qt::AlignHCenter);

    m_valueTo = new QLineEdit(this);
    m_valueTo->setObjectName("valueTo");
    // Only ShowResult writes the converted value.
    m_valueTo->setReadOnly(true);
    m_unitTo = MakeCombo("unitTo", this);
    m_nameTo = MakeUnitName("unitNameTo", this);
    grid->addWidget(m_valueTo, 3, 0, 1, 2);
    grid->addWidget(m_unitTo, 3, 2);
    grid->addWidget(m_nameTo, 3, 3);

    // The controls keep their share of the width as the window widens.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 3);
    // The empty row below takes the extra height, so the controls stay at the top.
    grid->setRowStretch(4, 1);
}

void UnitConversionGroup::ChooseFamily(int family) {
    m_calculator.SetFamily(family);
    {
        const QSignalBlocker quiet(m_family);
        // The combo is set to the family the calculator reports, with signals blocked so that
        // setting it does not call ChooseFamily again.
        m_family->setCurrentIndex(m_calculator.Family());
    }
    // The unit lists depend on the family, so they are refilled before the result is read.
    FillUnitLists();
    ShowResult();
}

void UnitConversionGroup::FillUnitLists() {
    const QStringList names = ToQt(m_calculator.UnitNames());
    for (QComboBox* list : {m_unitFrom, m_unitTo}) {
        // Blocked while clearing and refilling, so the passing index changes do not reach SetFrom
        // or SetTo. Clearing sets the index to -1 and the first added item sets it to 0.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(names);
    }
    const QSignalBlocker quietFrom(m_unitFrom);
    const QSignalBlocker quietTo(m_unitTo);
    // The positions come from the calculator's From and To, also silently; the callers then call
    // ShowResult.
    m_unitFrom->setCurrentIndex(static_cast<int>(m_calculator.From()));
    m_unitTo->setCurrentIndex(static_cast<int>(m_calculator.To()));
}

void UnitConversionGroup::ShowResult() {
    // Both short names are read back along with the result on every change, so the labels follow a
    // unit change even when no value is typed.
    m_nameFrom->setText(QString::fromStdString(m_calculator.FromUnit().DisplayText()));
    m_nameTo->setText(QString::fromStdString(m_calculator.ToUnit().DisplayText()));
    m_valueTo->setText(QString::fromStdString(m_calculator.Result()));
}
