// The bar above a web page that holds a recipe, offering to import it.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above a web page that holds a recipe: it names the recipe and
// offers to import it into the open books. Hidden while the page holds none.
class CRecipeImportBar : public QFrame {
    Q_OBJECT
public:
    static constexpr const char* kImportText = "Import this recipe";

    explicit CRecipeImportBar(QWidget* parent = nullptr);

    // Shows the bar for the recipe of that title.
    void Offer(const QString& title);
    // The button waits while the import runs.
    void SetBusy(bool busy);

signals:
    void importRequested();

private:
    QLabel* m_label;
    QPushButton* m_import;
};
