#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "TestSupport.h"
#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "projects/FontSpecText.h"
#include "projects/windows/FormSelectFont.h"

namespace {
class FontChooser : public ::testing::Test {
protected:
    void SetUp() override { LangManager().Load(BuiltInLanguageTable(), "PL"); }
    void TearDown() override { LangManager().Language = "PL"; }
    TFormSelectFont form;
};
}  // namespace

TEST_F(FontChooser, SpecRoundTripsUnchanged) {
    form.SetFontSpec(QStringLiteral("Segoe Print, 36pt, pogrubienie"), true);
    EXPECT_EQ(form.AdvEditFontName->text(), "Segoe Print");
    EXPECT_EQ(form.AdvComboBoxFontSize->currentText(), "36");
    EXPECT_TRUE(form.AdvOfficeCheckBoxPogrubienie->isChecked());
    EXPECT_FALSE(form.AdvOfficeCheckBoxPochylenie->isChecked());
    EXPECT_FALSE(form.AdvOfficeCheckBoxPodkreslenie->isChecked());
    EXPECT_EQ(form.GetFontSpec(), QStringLiteral("Segoe Print, 36pt, pogrubienie"));
    EXPECT_EQ(form.GetFontNameWithStyles(), QStringLiteral("Segoe Print, pogrubienie"));

    // The hidden underline box is read and written like the others.
    form.SetFontSpec(QStringLiteral("Tahoma, 10pt, pochylenie, podkreślenie"), true);
    EXPECT_EQ(form.GetFontSpec(), QStringLiteral("Tahoma, 10pt, pochylenie, podkreślenie"));
    EXPECT_FALSE(form.AdvOfficeCheckBoxPodkreslenie->isVisible());
}

TEST_F(FontChooser, PartsMissingFromTheSpecKeepThePreviousUse) {
    struct Case {
        QString spec;
        QString expected;
    } cases[] = {
        // starting each time from "Arial, 20pt, pogrubienie"
        {"Tahoma, 10pt", "Tahoma, 10pt"},         // two parts: bold goes off
        {"Tahoma", "Tahoma, 20pt, pogrubienie"},  // one part: size and styles stay
        {"Tahoma, 10.5pt", "Tahoma, 10pt"},
        {"Tahoma, pt", "Tahoma, 0pt"},
        {"Tahoma, 12PT", "Tahoma, 20pt"},         // "pt" is looked for in lower case
        {"Tahoma, 12pt, bold", "Tahoma, 12pt"},   // English words while Polish is current
        {"", ", 20pt, pogrubienie"},
    };
    for (const Case& c : cases) {
        FontSpecParts parts;
        ReadFontSpec("Arial, 20pt, pogrubienie", parts);
        ReadFontSpec(c.spec, parts);
        EXPECT_EQ(WriteFontSpec(parts, true), c.expected) << c.spec.toStdString();
    }
}

// A publication reads the size itself: only the digits at the start of the
// size part, kept within the chooser's range, 0 or none drawn at 10 pt.
TEST_F(FontChooser, SpecsAsPublicationsDrawThem) {
    struct Case {
        QString spec;
        QString name;
        int size;
        bool bold, italic, underline;
    } cases[] = {
        {"Tahoma, 10pt", "Tahoma", 10, false, false, false},
        {"Segoe Print, 36pt, pogrubienie", "Segoe Print", 36, true, false, false},
        {"Segoe Print, 18pt, pochylenie, pogrubienie", "Segoe Print", 18, true, true, false},
        {"Tahoma, 10pt, podkreślenie", "Tahoma", 10, false, false, true},
        {"Arial pochylenie", "Arial pochylenie", 10, false, false, false},  // one part: no styles
        {"  Arial  , 12pt", "Arial", 12, false, false, false},
        {"Arial, 12", "Arial", 10, false, false, false},   // no "pt": no size
        {"Arial, pt", "Arial", 10, false, false, false},   // no digits
        {"Arial, 0pt", "Arial", 10, false, false, false},
        {"Arial, +12pt", "Arial", 10, false, false, false},  // a sign is no digit
        // Beyond the font chooser's range: its largest size.
        {"Tahoma, 2147483647pt", "Tahoma", 400, false, false, false},
        {"Tahoma, 99999999999pt", "Tahoma", 400, false, false, false},
        {"Tahoma, 400pt", "Tahoma", 400, false, false, false},
        {"Arial, 12PT", "Arial", 10, false, false, false},  // "pt" is case-sensitive
        {"", Fonts::TextFace(), 10, false, false, false},   // the text face of the defaults
    };
    for (const Case& c : cases) {
        const FontSpecParts parts = DrawnFontSpec(c.spec);
        EXPECT_EQ(parts.Nazwa, c.name) << c.spec.toStdString();
        EXPECT_EQ(parts.Points(), c.size) << c.spec.toStdString();
        EXPECT_EQ(parts.Pogrubienie, c.bold) << c.spec.toStdString();
        EXPECT_EQ(parts.Pochylenie, c.italic) << c.spec.toStdString();
        EXPECT_EQ(parts.Podkreslenie, c.underline) << c.spec.toStdString();
    }
}

TEST_F(FontChooser, StyleWordsFollowTheLanguage) {
    LangManager().Language = "EN";
    form.SetFontSpec(QStringLiteral("Tahoma, 10pt, bold, italic"), false);
    EXPECT_EQ(form.GetFontSpec(), QStringLiteral("Tahoma, 10pt, bold, italic"));
    EXPECT_FALSE(form.AdvComboBoxFontSize->isVisibleTo(&form));
}

TEST_F(FontChooser, TypingAndArrowsWalkTheInstalledFonts) {
    const QStringList families = QFontDatabase::families();
    ASSERT_GE(families.size(), 2);
    const QString first = families.first();
    form.show();

    // An installed name selects its entry and shows the preview.
    form.SetFontSpec(first.toUpper() + ", 12pt", true);
    ASSERT_EQ(form.ListBoxChcionki->selectedItems().size(), 1);
    EXPECT_EQ(form.ListBoxChcionki->selectedItems().first()->text(), first);
    EXPECT_TRUE(form.LabelPodglad->isVisible());

    // A name that is not installed: no selection, still written.
    form.SetFontSpec(QStringLiteral("Nieistniejąca Czcionka, 12pt"), true);
    EXPECT_TRUE(form.ListBoxChcionki->selectedItems().isEmpty());
    EXPECT_EQ(form.GetFontSpec(), QStringLiteral("Nieistniejąca Czcionka, 12pt"));

    // Typing the first letters finds the font but selects nothing until the
    // whole name is there.
    QString target;
    for (const QString& family : families) {
        const QString prefix = family.left(family.size() - 1);
        if (family.size() > 1 && !families.contains(prefix, Qt::CaseInsensitive)) {
            target = family;
            break;
        }
    }
    ASSERT_FALSE(target.isEmpty());
    form.AdvEditFontName->clear();
    QTest::keyClicks(form.AdvEditFontName, target.left(target.size() - 1));
    EXPECT_TRUE(form.ListBoxChcionki->selectedItems().isEmpty());
    QTest::keyClicks(form.AdvEditFontName, target.right(1));
    ASSERT_EQ(form.ListBoxChcionki->selectedItems().size(), 1);
    EXPECT_EQ(form.ListBoxChcionki->selectedItems().first()->text(), target);

    // Up on the first entry stays there; Down moves on; Down on the last changes nothing.
    form.SetFontSpec(first + ", 12pt", true);
    QTest::keyClick(form.AdvEditFontName, Qt::Key_Up);
    EXPECT_EQ(form.ListBoxChcionki->currentRow(), 0);
    QTest::keyClick(form.AdvEditFontName, Qt::Key_Down);
    EXPECT_EQ(form.ListBoxChcionki->currentRow(), 1);
    EXPECT_EQ(form.AdvEditFontName->text(), families.at(1));
    form.SetFontSpec(families.last() + ", 12pt", true);
    QTest::keyClick(form.AdvEditFontName, Qt::Key_Down);
    EXPECT_EQ(form.AdvEditFontName->text(), families.last());
}

// A project naming a face this system lacks keeps the name; the chooser
// previews the face that draws it and names that face, so that the preview
// is what the publication shows.
TEST_F(FontChooser, AFaceNotInstalledIsPreviewedInTheFaceThatDrawsIt) {
    form.show();
    const struct {
        const char* spec;
        QString face;      // the face of the preview
        bool substituted;  // the line naming the face is shown
    } cases[] = {
        {"Segoe Print, 36pt, pogrubienie", Fonts::TitleFace(), true},
        {"Tahoma, 10pt, pochylenie", Fonts::TextFace(), true},
        {"Nieistniejąca Czcionka, 12pt", Fonts::TextFace(), true},
        {"Open Sans, 14pt, pogrubienie", QStringLiteral("Open Sans"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        const QString spec = QString::fromUtf8(c.spec);
        form.SetFontSpec(spec, true);
        EXPECT_EQ(form.GetFontSpec(), spec);
        ASSERT_TRUE(form.LabelPodglad->isVisible());
        const QFontInfo shown(form.LabelPodglad->font());
        EXPECT_EQ(shown.family(), c.face);
        EXPECT_EQ(shown.bold(), spec.contains("pogrubienie"));
        EXPECT_EQ(shown.italic(), spec.contains("pochylenie"));
        EXPECT_EQ(form.LabelCzcionkaZastepcza->isVisible(), c.substituted);
        if (c.substituted) {
            EXPECT_EQ(form.LabelCzcionkaZastepcza->text(),
                      LangManager().FormatText(QStringLiteral("MSG_CZCIONKA_ZASTEPCZA"), c.face));
        }
    }
}

TEST_F(FontChooser, ButtonsAndEscapeGiveTheResult) {
    form.show();
    form.AdvGlowButtonOK->click();
    EXPECT_EQ(form.result(), 1);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), 2);
    EXPECT_FALSE(form.isVisible());
}
