// Tests of the wizard page's face: choice buttons that stay pressed alone, the Finished-page controls.
#include "gui/wizards/CWizardPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each entry pairs a keyword with the caption shown under its button, and the array index is the
// choice number that Choice() and choiceMade report. So index 3 must caption "Inventory", and
// index 1's keyword must load a non-null icon.
const std::array<ChoiceButtonText, CWizardPage::kChoiceCount> kWhat = {{
    {"WIZ_RECIPE", "Recipes"},
    {"WIZ_MENU", "Menu Planning"},
    {"WIZ_SHOP", "Shopping List"},
    {"WIZ_INV", "Inventory"},
}};

} // namespace

TEST(CWizardPageTest, APressedChoiceStaysPressedAloneAndIsReported) {
    CWizardPage page(1048, WizardKind::Import, " What type of data do you want to import?");
    page.AddChoiceButtons(kWhat);
    page.show();
    QSignalSpy made(&page, &CWizardPage::choiceMade);
    // A fresh page has no button pressed, which Choice() reports as -1.
    EXPECT_EQ(page.Choice(), -1);

    // Pressing 2 and then 0 proves the buttons are exclusive: button 2 pops up, two signals
    // arrive, and the second carries 0.
    QTest::mouseClick(page.ChoiceButton(2), Qt::LeftButton);
    QTest::mouseClick(page.ChoiceButton(0), Qt::LeftButton);
    EXPECT_EQ(page.Choice(), 0);
    EXPECT_FALSE(page.ChoiceButton(2)->isChecked());
    ASSERT_EQ(made.count(), 2);
    EXPECT_EQ(made.at(1).at(0).toInt(), 0);

    // A second press on the chosen button must not uncheck it, or Choice() would fall back to -1.
    QTest::mouseClick(page.ChoiceButton(0), Qt::LeftButton);
    EXPECT_EQ(page.Choice(), 0) << "pressing the chosen button again keeps it chosen";

    // SetChoice(-1) lets the program clear the selection that a click made.
    page.SetChoice(-1);
    EXPECT_EQ(page.Choice(), -1);
    EXPECT_EQ(page.ChoiceCaption(3)->text(), "Inventory");
    EXPECT_FALSE(page.ChoiceButton(1)->icon().isNull()) << "the keyword shows its picture";
}

TEST(CWizardPageTest, FinishedControlsReportTypingAndBrowsingButNotTheProgramsOwnChanges) {
    CWizardPage page(1044, WizardKind::Export, " Ready to export the data.");
    page.AddFinishedControls();
    page.show();
    QSignalSpy edited(&page, &CWizardPage::pathEdited);
    QSignalSpy browse(&page, &CWizardPage::browseRequested);

    // setText is the program's own change, so pathEdited stays silent. The single typed "x" below
    // is user input and must emit exactly once.
    page.PathEdit()->setText("/home/cook/Recipes.rtf");
    EXPECT_EQ(edited.count(), 0);
    QTest::keyClicks(page.PathEdit(), "x");
    EXPECT_EQ(edited.count(), 1);
    QTest::mouseClick(page.BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(browse.count(), 1);

    EXPECT_TRUE(page.Summary()->isReadOnly());
    EXPECT_EQ(page.BrowseButton()->toolTip(), "Browse for a file");
    EXPECT_EQ(page.PathLabel()->text(), "Filename:");
}

TEST(CWizardPageTest, TheHeadingTellsImportFromExportByColour) {
    CWizardPage in(1048, WizardKind::Import, "In");
    CWizardPage out(1035, WizardKind::Export, "Out");
    // Import pages paint the heading background blue and export pages dark red. The heading text
    // colour is checked on the import page only.
    EXPECT_EQ(in.Heading()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(out.Heading()->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(in.Heading()->palette().color(QPalette::WindowText), QColor(220, 255, 100));
}
