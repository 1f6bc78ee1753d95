// Matching only the name part of a typed ingredient line, and putting the line together again.
#include "gui/sheets/IngredientCompleter.h"

#include "core/quantities/IngredientText.h"

#include <QStringListModel>

// The model is owned by the parent. Matching ignores case and shows a popup. UnsortedModel makes
// QCompleter search the names in their list order.
IngredientCompleter::IngredientCompleter(const QStringList& names, const UnitTables& units, QObject* parent)
    : QCompleter(new QStringListModel(names, parent), parent), m_units(units) {
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);
    setModelSorting(QCompleter::UnsortedModel);
}

void IngredientCompleter::SetNames(const QStringList& names) {
    static_cast<QStringListModel*>(model())->setStringList(names);
}

// Only when the text parses into exactly one line whose description ends the typed text is that
// description matched. The text before it is kept: in "1 c fl", "fl" is matched and "1 c " kept.
// In every other case the whole text is matched and the kept prefix is cleared.
QStringList IngredientCompleter::splitPath(const QString& path) const {
    std::vector<IngredientParts> lines;
    ParseIngredientText(path.toStdString(), m_units, lines);
    const QString name = lines.size() == 1 ? QString::fromStdString(lines.front().description) : QString();
    if (name.isEmpty() || !path.endsWith(name)) {
        m_typedBefore.clear();
        return {path};
    }
    m_typedBefore = path.left(path.size() - name.size());
    return {name};
}

// The kept prefix from the last splitPath goes back in front, so choosing "flour" yields "1 c
// flour".
QString IngredientCompleter::pathFromIndex(const QModelIndex& index) const {
    return m_typedBefore + QCompleter::pathFromIndex(index);
}
