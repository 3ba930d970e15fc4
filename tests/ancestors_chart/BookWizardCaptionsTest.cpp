// The book wizard's captions: the translation editor offers a window's
// captions through their sections of the language table, so each needs
// one with the Polish text the window shows, and a named control.
#include <gtest/gtest.h>

#include "BookWizardFixture.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"

TEST_F(BookWindows, EveryCaptionOfTheWizardHasItsSectionInTheLanguageTable) {
    for (const char* program : {"orvalis", "nestoria"}) {
        Start(program);
        XJ_LangManager table;
        table.Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        const QStringList unkeyed = UnkeyedWindowCaptions(*wizard);
        EXPECT_TRUE(unkeyed.isEmpty()) << unkeyed.join(QStringLiteral("; ")).toStdString();
        for (const WindowCaption& caption : ListWindowCaptions(*wizard, QStringLiteral("TFormSzablonWybor"))) {
            const QString problem = CaptionSectionProblem(table, caption);
            EXPECT_TRUE(problem.isEmpty()) << program << " " << caption.Key.toStdString() << " "
                                           << CaptionTableValue(caption.Text).toStdString() << ": "
                                           << problem.toStdString();
        }
        TearDown();
    }
}
