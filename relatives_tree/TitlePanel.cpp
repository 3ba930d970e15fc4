/*
 * Reads the title panel's settings into a TitlePanel and draws it. Read converts the stored
 * lengths to points and collects texts and fonts; Draw then places the headers from the top down
 * and the print record and motto from the bottom up. The space left between them goes to
 * DrawPicture, so the texts have to be measured first. Positions are worked out relative to the
 * page's top-left corner, and x0 and y0 are subtracted only when something is drawn, through the
 * shared drawing session.
 */
#include "relatives_tree/TitlePanel.h"

#include <cmath>

#include "core/BlankText.h"
#include "core/FileBytes.h"
#include "core/ImageHelpers.h"
#include "relatives_tree/ChartFonts.h"
#include "relatives_tree/PdfDrawingSession.h"
#include "relatives_tree/TreeImages.h"
#include "relatives_tree/TreePrimitives.h"
#include "relatives_tree/TreeSettingsKeys.h"
#include "relatives_tree/VKDrzewoSettings.h"

namespace {

// An inch is 25.4 mm or 72 points, so 30 mm give about 85.04 points and 400 mm about 1133.86.
double MmToPoints(double mm) { return mm * 72 / 25.4; }

// A length key stored in tenths of a millimetre, in points.
double LengthKey(const VKDrzewoSettings& s, const char* key, double defaultMm) {
    return MmToPoints(s.GetNumber(QString::fromLatin1(key), defaultMm, 10));
}

struct TitleKeys {
    const char* text;
    const char* font;
    const char* defaultSize;  // of the default face (TreeDefaultFontSpec)
    const char* colour;
};
// The rows stand in the order of the kinds 1 to 4, because KeysOf uses kind - 1 as the index.
const TitleKeys kTitleKeys[] = {
    {"StartPageHeaderText", "StartPageHeaderFont", "36pt", "StartPageHeaderFontColor"},
    {"StartPageHeader2Text", "StartPageHeader2Font", "26pt", "StartPageHeader2FontColor"},
    {"StartPageOpis", "StartPageOpisFont", "10pt", "StartPageOpisFontColor"},
    {"StartPageSentencja", "StartPageSentencjaFont", "12pt", "StartPageSentencjaFontColor"},
};
// Gives null for a kind outside 1 to 4. The callers test for it and return an empty text or colour
// 0.
const TitleKeys* KeysOf(int kind) { return kind >= 1 && kind <= 4 ? &kTitleKeys[kind - 1] : nullptr; }

FontInfo TitleFont(const VKDrzewoSettings& s, int kind) {
    return ParseChartFont(GetStartPageFontSpec(s, kind), GetStartPageFontColor(s, kind));
}

// The separator is 0.5 mm wide in whole points.
const int kSeparatorWidth = int(MmToPoints(0.5));

}  // namespace

QString GetStartPageText(const VKDrzewoSettings& settings, int kind) {
    QString text;
    if (const TitleKeys* keys = KeysOf(kind))
        settings.GetTextTo(text, QString::fromLatin1(keys->text), QString());
    return text;
}

QString GetStartPageFontSpec(const VKDrzewoSettings& settings, int kind) {
    QString spec;
    // The default font depends on the key and on the kind's own size, so a missing first header
    // font falls back to 36pt and a missing motto font to 12pt.
    if (const TitleKeys* keys = KeysOf(kind))
        settings.GetTextTo(spec, QString::fromLatin1(keys->font),
                           TreeDefaultFontSpec(QString::fromLatin1(keys->font), QString::fromLatin1(keys->defaultSize)));
    return spec;
}

int GetStartPageFontColor(const VKDrzewoSettings& settings, int kind) {
    const TitleKeys* keys = KeysOf(kind);
    return keys ? settings.GetInt(QString::fromLatin1(keys->colour), 0) : 0;
}

QString TitlePictureNoRoomText() {
    return QStringLiteral(
        "Brak miejsca na wstawienie zdjęcia na stronie tytułowej. Prawdopodobnie podano zbyt duży opis.\r\n\r\n"
        "Zmniejsz opis lub zwiększ margines górny i/lub dolny strony.");
}

TitlePanel TitlePanel::Read(const VKDrzewoSettings& s) {
    TitlePanel p;
    p.Pokaz = s.GetBool(QStringLiteral("StartPageShow"), true);
    p.Szerokosc = LengthKey(s, "StartPagePageWidth", 400);
    p.MarginesLR = LengthKey(s, "StartPagePageMarginLR", 30);
    p.MarginesTB = LengthKey(s, "StartPagePageMarginTB", 30);
    p.NaglowekTop = LengthKey(s, "StartPageHeaderTop", 20);
    p.Naglowek2Top = LengthKey(s, "StartPageHeader2Top", 20);
    p.OdstepZdjecie = LengthKey(s, "StartPageSpacePictureOpis", 20);
    p.OdstepSentencjaMetryka = LengthKey(s, "StartPageSpaceSentencjaMetryka", 10);
    p.MaxWysokoscZdjecia = LengthKey(s, "StartPagePictureH", 300);
    s.GetTextTo(p.Logo, QStringLiteral("StartPageLogo"), QString());
    p.SentencjaWyrownanie = s.GetInt(QStringLiteral("SentencjaWyrownanie"), 1);
    p.MetrykaWyrownanie = s.GetInt(QStringLiteral("MetrykaWyrownanie"), 0);
    p.LiniaOddzielajaca = s.GetBool(QStringLiteral("StartPageShowLineSeparation"), true);
    // These three texts come from the settings' run fields, not from the stored keys, so the run
    // must have filled them before Read is called. The motto is taken straight from its key.
    p.Naglowek1 = s.TekstNaglowka1;
    p.Naglowek2 = s.TekstNaglowka2;
    p.Opis = s.TekstOpisu;
    p.Sentencja = GetStartPageText(s, 4);
    p.CzcionkaNaglowka1 = TitleFont(s, 1);
    p.CzcionkaNaglowka2 = TitleFont(s, 2);
    p.CzcionkaOpisu = TitleFont(s, 3);
    p.CzcionkaSentencji = TitleFont(s, 4);
    return p;
}

void TitlePanel::Draw(int x0, int y0, double pageHeight, double chartHeight) const {
    PdfDrawingSession& session = DrawingSession();
    const double H = pageHeight;
    const int left = int(MarginesLR);
    // The right edge is truncated before left is subtracted: with a width of 1133.86 and margins
    // of 85.04, left is 85 and the column is 1048 - 85 = 963 points wide.
    const int columnWidth = int(Szerokosc - MarginesLR) - left;
    const int x = left - x0;
    // Takes y on the page and returns the height of the text block. With draw false it only
    // measures, so the position passed then does not matter.
    auto text = [&](double y, int hAlign, const FontInfo& font, const QString& t, int boxHeight, bool draw) {
        return session.DrawTextBlock(x, int(y) - y0, hAlign, 0, font.GetStyle(), font.Kolor, font.Rozmiar, t,
                                     font.Nazwa, columnWidth, boxHeight, draw);
    };

    // Headers at the top, centred.
    const double h1 = text(MarginesTB + NaglowekTop, 1, CzcionkaNaglowka1, Naglowek1, columnWidth, true);
    // Starts below the measured height of the first header, so a first header that wraps onto more
    // lines pushes the second one down.
    const double h2 =
        text(MarginesTB + NaglowekTop + h1 + Naglowek2Top, 1, CzcionkaNaglowka2, Naglowek2, columnWidth, true);
    // The gap Naglowek2Top counts even when the second header is empty. With a margin of 85, gaps
    // of 57 and 57 and heights of 40 and 30 the headers end at 269.
    const double headersBottom = MarginesTB + NaglowekTop + h1 + h2 + Naglowek2Top;

    // The print record ends at the bottom margin; the motto stands above it.
    const int tallBox = 100 * columnWidth;
    // Measuring and drawing must get the same font, alignment and box, or the record would not end
    // at the bottom margin.
    const double hD = text(0, MetrykaWyrownanie, CzcionkaOpisu, Opis, tallBox, false);
    double textTop = H - MarginesTB - hD;
    text(textTop, MetrykaWyrownanie, CzcionkaOpisu, Opis, tallBox, true);
    // A blank motto takes neither height nor gap, and textTop stays at the top of the print
    // record. For example, with H 2000, margin 85 and a record of 400, textTop is 1515; a motto of
    // 60 with a gap of 28 moves it to 1427.
    if (!IsBlankText(Sentencja)) {
        const double hS = text(0, SentencjaWyrownanie, CzcionkaSentencji, Sentencja, tallBox, false);
        textTop = textTop - hS - OdstepSentencjaMetryka;
        text(textTop, SentencjaWyrownanie, CzcionkaSentencji, Sentencja, tallBox, true);
    }

    // A logo that is no regular picture file (a folder, a pipe, a device)
    // is told and left out.
    if (!Logo.isEmpty() && NamedFileReadable(Logo, kLargestPictureFile))
        DrawPicture(x0, y0, headersBottom, textTop);

    // Stands on the panel's right edge and uses chartHeight, not pageHeight, so its length follows
    // the whole chart even where the page height differs.
    if (LiniaOddzielajaca)
        DrawLine(Szerokosc - x0, MarginesTB - y0, Szerokosc - x0, chartHeight - MarginesTB - y0, 0, kSeparatorWidth,
                 kLineNoMarkers, false, false);
}

void TitlePanel::DrawPicture(int x0, int y0, double headersBottom, double textTop) const {
    const double top = headersBottom + OdstepZdjecie;
    const double bottom = textTop - OdstepZdjecie;
    // The same gap is kept above and below the picture. When they don't fit, only the picture is
    // dropped: the texts are already drawn, and Draw goes on to the separator.
    if (bottom < top) {
        DrawingSession().ReportWarning(TitlePictureNoRoomText());
        return;
    }
    TreeRect r{int(MarginesLR), int(top), int(Szerokosc - MarginesLR), int(bottom)};
    // Only the bottom edge moves, so a height cut to the maximum keeps the picture area directly
    // under the headers. A top of 300 and a bottom of 1400 with a maximum of 850.39 become 300 to
    // 1150.
    if (r.Height() > MaxWysokoscZdjecia)
        r.Bottom = r.Top + int(MaxWysokoscZdjecia);
    // At most 4 pixels per point (288 dpi): a larger picture gets a smaller
    // rectangle around the same centre, so it is not shown beyond that.
    int pw = 0, ph = 0;
    double ratio = 0;
    // If the picture's size can't be read, the rectangle keeps its full area.
    if (GetImageSizeAndRatio(Logo, pw, ph, ratio)) {
        // A picture 1200 pixels high may take 300 points. In a rectangle of 850 points dy is 550,
        // so 275 go from each end. A negative dy means that the picture has pixels enough for the
        // area, and nothing is cut.
        const int dy = r.Height() - ph / 4;
        if (dy > 0) {
            r.Top += dy / 2;
            r.Bottom -= dy / 2;
        }
        const int dx = r.Width() - pw / 4;
        if (dx > 0) {
            r.Left += dx / 2;
            r.Right -= dx / 2;
        }
    }
    // The shift to chart coordinates comes last, since the limits above were all worked out on the
    // page.
    r.Left -= x0;
    r.Right -= x0;
    r.Top -= y0;
    r.Bottom -= y0;
    DrawImage(Logo, r, 1, 1, 0, 0x808080, false);
}
