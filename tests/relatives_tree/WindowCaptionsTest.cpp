#include <gtest/gtest.h>

#include <QHash>

#include "TestSupport.h"
#include "core/LangManager.h"
#include "core/WindowCaptions.h"
#include "relatives_tree/CaptionWindows.h"

// The translation editor offers a window's captions only through their
// sections of the language table: every caption of every window needs one,
// holding the Polish text the window shows, and every caption needs a
// named control to be keyed by.
TEST(WindowCaptions, EveryCaptionOfEveryWindowHasItsSectionInTheLanguageTable) {
    TempHome home;
    XJ_LangManager table;
    table.Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    for (const CaptionWindow& window : CaptionWindows()) {
        SCOPED_TRACE(window.FormName.toStdString());
        const std::unique_ptr<QWidget> widget = window.Build();
        const QStringList unkeyed = UnkeyedWindowCaptions(*widget);
        EXPECT_TRUE(unkeyed.isEmpty()) << unkeyed.join(QStringLiteral("; ")).toStdString();
        for (const WindowCaption& caption : ListWindowCaptions(*widget, window.FormName)) {
            const QString problem = CaptionSectionProblem(table, caption);
            EXPECT_TRUE(problem.isEmpty())
                << caption.Key.toStdString() << " " << CaptionTableValue(caption.Text).toStdString() << ": "
                << problem.toStdString();
        }
    }
}

// Captions once shown with a slip read as they should: the diacritics and
// letters, no stray full stop, and a GEDCOM path not called a VK format.
TEST(WindowCaptions, CaptionsReadRight) {
    TempHome home;
    const std::pair<const char*, const char*> expected[] = {
        {"FormUtawieniaAffinor_FrameMarginY_LabelCaption", "przesunięcie tekstu"},
        {"FormUstawienia_AdvComboBoxPrefiksDataZw_LabelCaption", "daty związku"},
        {"FormListaOsobGQ_AdvEditPlikDane_LabelCaption", "Plik VK lub GEDCOM"},
        {"FormListaOsobGQ_CheckBoxMezczyzni_Caption", "Mężczyźni"},
        {"FormUtawieniaAffinor_GroupBoxRamkaM_Caption", "Ramka dla mężczyzn"},
        {"FormUtawieniaAffinor_PokazZwTylkoRok_Caption", "Pokaż tylko rok zawarcia i zakończenia"},
    };
    QHash<QString, QString> shown;
    for (const CaptionWindow& window : CaptionWindows()) {
        const std::unique_ptr<QWidget> widget = window.Build();
        for (const WindowCaption& caption : ListWindowCaptions(*widget, window.FormName))
            shown.insert(caption.Key, caption.Text);
    }
    for (const auto& [key, text] : expected)
        EXPECT_EQ(shown.value(QString::fromLatin1(key)).toStdString(), text) << key;
}
