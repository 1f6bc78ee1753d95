// The comment window below the navigation pane: the comments of the item on display, or the unit calculator.
#pragma once

#include "core/commands/CommandTarget.h"

#include <QWidget>

class CObject;
class CSavorbridgeDoc;
class QTextEdit;
class UnitConversionGroup;

// The comment window below the navigation pane. It shows the comments of the
// item last displayed or, in their place, the unit calculator; "&Comments"
// and "&Unit Conversions..." switch between the two, and the choice is kept
// as "View comments". While the calculator covers the comments, the
// comments of each item displayed go to the status bar instead.
class CInfoView : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    // The help topic of the calculator, shown each time the user turns to it.
    static constexpr int kCalculatorHelpTopic = 132072;

    explicit CInfoView(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    // Takes "View comments" from the preferences, which are read after the
    // window is made.
    void OnInitialUpdate();

    // Sets the comments shown; while the calculator is shown they go to the status bar.
    void ShowComments(const QString& text);
    bool CalculatorShown() const;
    // The height the calculator needs, margins included.
    int CalculatorHeight() const;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

signals:
    void helpRequested(int contextId);
    void statusText(const QString& text);
    // The calculator needs more height than the window has: the frame
    // shortens the navigation pane above when it can.
    void heightWanted(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCommentsPage();
    void ShowCalculatorPage();
    void AskForCalculatorHeight();
    void FollowDisplay(CObject* item);

    CSavorbridgeDoc& m_doc;
    QTextEdit* m_comments = nullptr;
    UnitConversionGroup* m_calculator = nullptr;
};
