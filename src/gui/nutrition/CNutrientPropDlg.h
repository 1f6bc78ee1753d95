// The "Add Food Item" dialog: one food's description, category, portions and nutrient values.
#pragma once

#include "core/nutrition/FoodItem.h"
#include "core/nutrition/FoodItemInput.h"
#include "gui/dialogs/CGenericDlg.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class UserPrompts;

namespace Nutrient {
class Database;
}

// The "Add Food Item" dialog over one food. Portions and values change in
// the food at once and Cancel puts back the copies taken at opening; the
// description and the sub-group are taken on OK. A USDA food (id below
// 100,000) keeps its description, group and portions, and only its two user
// fields can be edited; a food the user made can be edited throughout.
// Anything typed that is not a number, or a weight not above 0, is refused
// with a message naming it, and OK refuses a food without a description.
class CNutrientPropDlg : public CGenericDlg {
    Q_OBJECT
public:
    static constexpr int kTemplate = 672;
    static constexpr int kFirstUserId = 100000;
    static constexpr const char* kAddUnit = "[Add Unit]";

    CNutrientPropDlg(Nutrient::Database& database, Nutrient::FoodItem& item, UserPrompts& prompts, Profile& profile,
                     QWidget* parent = nullptr);

    bool IsUsdaItem() const { return m_item.Id() < kFirstUserId; }

    QComboBox& Categories() const { return *m_category; }
    QComboBox& SubCategories() const { return *m_subCategory; }
    QLineEdit& Description() const { return *m_description; }
    QComboBox& Portions() const { return *m_portion; }
    QLineEdit& Weight() const { return *m_weight; }
    QTableWidget& Nutrients() const { return *m_nutrients; }
    QPushButton& OkButton() const { return *m_ok; }

    // What the controls do when the user leaves or changes them.
    void ChoosePortion(int entry);
    void TakeWeight();
    void RenamePortion();
    // Takes the amount typed into the row of a nutrient.
    void TakeAmount(int row);

    void accept() override;
    void reject() override;

private:
    void BuildControls();
    void FillNutrients();
    void FillCategories();
    void FillSubCategories();
    void FillPortions();
    void ShowAmounts();
    void ShowWeight();
    double SelectedGrams() const;
    Nutrient::Measure* SelectedMeasure();
    bool IsAddUnitEntry(int entry) const;
    // Tells the user why the input was refused; true when it was.
    bool Refused(const std::optional<Nutrient::FoodItemInput::Refusal>& refusal);
    void MoveToChosenSubGroup();

    Nutrient::Database& m_database;
    Nutrient::FoodItem& m_item;
    UserPrompts& m_prompts;
    std::vector<Nutrient::Measure> m_measureCopy;
    Nutrient::FoodItem::Values m_valueCopy;
    int m_lastEntry = -1;
    bool m_filling = false;

    QComboBox* m_category;
    QComboBox* m_subCategory;
    QLineEdit* m_description;
    QComboBox* m_portion;
    QLineEdit* m_weight;
    QTableWidget* m_nutrients;
    QPushButton* m_ok;
};
