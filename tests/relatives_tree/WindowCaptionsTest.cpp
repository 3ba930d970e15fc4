#include <gtest/gtest.h>

#include <QHash>

#include "CaptionWindowChecks.h"
#include "TestSupport.h"
#include "relatives_tree/windows/CaptionWindows.h"

TEST(WindowCaptions, EveryCaptionOfEveryWindowHasItsSectionInTheLanguageTable) {
    TempHome home;
    RegisterRelativesTreeCaptionWindows();
    ExpectEveryRegisteredCaptionInTheLanguageTable();
}

// Captions once shown with a slip read as they should: the diacritics and
// letters, no stray full stop, a GEDCOM path not called a VK format, and
// the title page's space around its picture saying where it lies.
TEST(WindowCaptions, CaptionsReadRight) {
    TempHome home;
    const std::pair<const char*, const char*> expected[] = {
        {"FormUtawieniaAffinor_FrameMarginY_LabelCaption", "przesunięcie tekstu"},
        {"FormUstawienia_AdvComboBoxPrefiksDataZw_LabelCaption", "daty związku"},
        {"FormListaOsobGQ_AdvEditPlikDane_LabelCaption", "Plik VK lub GEDCOM"},
        {"FormListaOsobGQ_CheckBoxMezczyzni_Caption", "Mężczyźni"},
        {"FormUtawieniaAffinor_GroupBoxRamkaM_Caption", "Ramka dla mężczyzn"},
        {"FormUtawieniaAffinor_PokazZwTylkoRok_Caption", "Pokaż tylko rok zawarcia i zakończenia"},
        {"FormUtawieniaAffinor_StartPageSpacePictureOpis_LabelCaption", "Odstęp nad i pod zdjęciem"},
    };
    RegisterRelativesTreeCaptionWindows();
    QHash<QString, QString> shown;
    for (const CaptionWindow& window : CaptionWindows()) {
        const std::unique_ptr<QWidget> widget = window.Build();
        for (const WindowCaption& caption : ListWindowCaptions(*widget, window.FormName))
            shown.insert(caption.Key, caption.Text);
    }
    for (const auto& [key, text] : expected)
        EXPECT_EQ(shown.value(QString::fromLatin1(key)).toStdString(), text) << key;
}
