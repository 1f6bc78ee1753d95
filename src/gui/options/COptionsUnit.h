// The Options dialog's Units page: the unit each weight and volume converts to, and the name it is shown by.
#pragma once

#include "core/quantities/UnitChoices.h"
#include "gui/dialogs/CGenericPP.h"

#include <memory>

class CSBGridEx;
class UnitTables;
struct GridEditResult;

// The Units page: a grid of the weight and volume units with the unit each
// is converted to on display (chosen from its family, or none) and the name
// it is shown by (typed; empty shows the abbreviation).
class COptionsUnit : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1032;
    static constexpr int kUnitColumn = 0;
    static constexpr int kTargetColumn = 1;
    static constexpr int kDisplayColumn = 2;

    explicit COptionsUnit(QWidget* parent = nullptr);
    ~COptionsUnit() override;

    void Load(const UnitTables& tables);
    void Apply(UnitTables& tables) const;

    CSBGridEx& Grid() const { return *m_grid; }

private:
    void FillRows();
    void OnBeginEdit(int row, bool* refuse);
    void OnEditEnded(int row, const GridEditResult& result);

    CSBGridEx* m_grid;
    std::unique_ptr<UnitChoices> m_choices;
};
