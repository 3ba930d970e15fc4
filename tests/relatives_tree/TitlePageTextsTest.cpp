// Title-panel texts of the settings window: default print record,
// placeholder insertion, bold-first-line rule, frame fill visibility and
// the person-box preview.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "database/ChartLabels.h"
#include "relatives_tree/TitlePageTexts.h"

// Splitting on CRLF gives one piece more than there are breaks, so 21 lines mean exactly 20
// breaks. A break after the author line would add an empty 22nd piece and fail the count.
TEST(TitlePageTexts, DefaultPrintRecordHasItsTwentyOneLines) {
    const QStringList lines = DefaultPrintRecord().split("\r\n");
    // The count is asserted rather than expected because the checks below index up to lines[20],
    // which must exist.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], "Metryka wydruku:");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[12], "Zakres danych: #LICZBA_POKOLEN# od roku #NAJWCZESNIESZY_ROK_URODZENIA#");
    EXPECT_EQ(lines[20], "Autor: #AUTOR#");
}

TEST(TitlePageTexts, PlaceholdersAreInsertedAsTheMenuSays) {
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    const QString savedCode = ProductCode;
    ProductCode = "ZT";  // the title placeholders are texts of the edition
    EXPECT_EQ(PlaceholderInsertText(5), "#LICZBA_OSOB#");
    EXPECT_EQ(PlaceholderInsertText(1), "#IMIE_NAZWISKO_PROBANTA#");
    EXPECT_EQ(PlaceholderInsertText(kPlaceholderClear), "");
    // The combined text is split on the same CRLF as the print record, so 16 placeholders need 15
    // breaks between them.
    const QStringList all = PlaceholderInsertText(kPlaceholderAll).split("\r\n");
    ASSERT_EQ(all.size(), 16);  // trimmed: no empty line after the last
    EXPECT_EQ(all.first(), "#IMIE_NAZWISKO_PROBANTA#");
    EXPECT_EQ(all.last(), "#DATA#");

    // The joining space appears only when both sides have text; an empty title or an empty
    // insertion leaves the other side unchanged.
    EXPECT_EQ(AppendToTitle("Drzewo", "#LICZBA_OSOB#"), "Drzewo #LICZBA_OSOB#");
    EXPECT_EQ(AppendToTitle("", "#LICZBA_OSOB#"), "#LICZBA_OSOB#");
    EXPECT_EQ(AppendToTitle("Drzewo", ""), "Drzewo");
    ProductCode = savedCode;
}

TEST(TitlePageTexts, BoldFirstLineNeedsABoldBoxFont) {
    EXPECT_FALSE(BoldFirstLineAllowed("Arial, 10pt"));
    // Bold is recognised by the Polish word in the font description, and the next check requires
    // that its capitalisation makes no difference.
    EXPECT_TRUE(BoldFirstLineAllowed("Arial, 10pt, pogrubienie"));
    EXPECT_TRUE(BoldFirstLineAllowed("Arial, 10pt, Pogrubienie"));
}

TEST(TitlePageTexts, FrameControlsFollowTheFillStyle) {
    const FrameFillVisibility colour = FrameFillVisibilityFor(0);
    const FrameFillVisibility gradient = FrameFillVisibilityFor(1);
    const FrameFillVisibility none = FrameFillVisibilityFor(2);
    // Only the gradient, style 1, uses the second colour; a plain fill must hide it while keeping
    // the border.
    EXPECT_TRUE(colour.Colour1 && colour.Border && !colour.Colour2);
    EXPECT_TRUE(gradient.Colour1 && gradient.Colour2 && gradient.Border);
    EXPECT_FALSE(none.Colour1 || none.Colour2 || none.Border);
}

TEST(TitlePageTexts, PreviewShowsTheSampleInTheStyle) {
    DaneOsobyDisplayStyle style;
    style.PokazDaneOsobyTytul = true;
    style.PokazID = true;
    style.PokazIDUser = true;
    const QString html = PersonPreviewHtml(style);
    EXPECT_TRUE(html.startsWith("<p align=\"center\">"));
    EXPECT_TRUE(html.contains("<br>"));
    EXPECT_TRUE(html.contains("dr"));
    EXPECT_TRUE(html.contains("345"));  // the user identifier stands for the ID

    // Only this flag changes on the same style object, so any difference from the earlier HTML
    // comes from hiding the data. The check doesn't fix what the hidden form looks like.
    style.PokazDaneOsobyUkryjDane = true;
    EXPECT_NE(PersonPreviewHtml(style), html);
}
