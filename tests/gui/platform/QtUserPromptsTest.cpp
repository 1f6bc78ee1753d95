// Tests of the real question boxes: a careful question's buttons say what they do and Enter picks the safe one.
#include "gui/platform/QtUserPrompts.h"
#include "gui/platform/QtUserFolders.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses a key in the question box as soon as it shows, noting its buttons.
class BoxWatcher {
public:
    // The zero-delay timer fires once the box's modal event loop is running, so activeModalWidget
    // is the box by then. Create the watcher just before the call that shows the box, and keep it
    // alive until that call returns, because the lambda captures this.
    explicit BoxWatcher(Qt::Key key) {
        QTimer::singleShot(0, [this, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no message box is showing when the timer fires, no key is pressed and m_captions
            // stays empty.
            if (box == nullptr) {
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                m_captions.push_back(button->text());
            }
            QTest::keyClick(box, key);
        });
    }
    // Holds the button texts in the order the box lists them; the test only checks that each one
    // is present.
    QStringList m_captions;
};

} // namespace

// In each case the custom labels replace the standard captions, and the YesNo case leaves its
// third label empty because it has no third button.
TEST(QtUserPrompts, EnterOnACarefulQuestionTakesTheSafeAnswer) {
    const struct {
        PromptButtons buttons;
        PromptLabels labels;
        PromptAnswer safe;
        QStringList captions;
    } cases[] = {
        {PromptButtons::YesNo, {"Delete", "Cancel", {}}, PromptAnswer::No, {"Delete", "Cancel"}},
        {PromptButtons::YesNoCancel,
         {"Save", "Don't Save", "Cancel"},
         PromptAnswer::Cancel,
         {"Save", "Don't Save", "Cancel"}},
    };
    QtUserPrompts prompts;
    for (const auto& c : cases) {
        // Return presses the box's default button, so getting the safe answer shows that the
        // careful question makes the safe button the default.
        BoxWatcher enter(Qt::Key_Return);
        EXPECT_EQ(prompts.AskCarefully("Delete the chapter 'Suppers' and its 12 recipes?", c.buttons,
                                       PromptIcon::Warning, c.labels),
                  c.safe);
        for (const QString& caption : c.captions) {
            EXPECT_TRUE(enter.m_captions.contains(caption)) << caption.toStdString();
        }
        // Escape on a second question must give the same safe answer as Enter for both button
        // sets.
        BoxWatcher escape(Qt::Key_Escape);
        EXPECT_EQ(prompts.AskCarefully("Again?", c.buttons, PromptIcon::Warning, c.labels), c.safe);
    }
}

TEST(QtUserPrompts, FileDialogsStartInTheDocumentsFolderThenWhereTheUserLastWas) {
    QtUserPrompts prompts;
    // With no name the start is the Documents folder, a bare name is placed in that folder, and an
    // absolute path is kept as it is.
    EXPECT_EQ(prompts.StartPath({}), QtUserFolders::Documents());
    EXPECT_EQ(prompts.StartPath("Recipes.rcp"), QtUserFolders::Documents() / "Recipes.rcp");
    EXPECT_EQ(prompts.StartPath("/srv/books/Soups.rcp"), "/srv/books/Soups.rcp");
    // After Remember, the remembered file's folder replaces Documents: "/home/cook/Books/Pies.rcp"
    // gives "/home/cook/Books", and a bare name is joined to that folder.
    prompts.Remember("/home/cook/Books/Pies.rcp");
    EXPECT_EQ(prompts.StartPath({}), "/home/cook/Books");
    EXPECT_EQ(prompts.StartPath("Recipes.rcp"), "/home/cook/Books/Recipes.rcp");
}
