#pragma once
#include <QString>

#include "relatives_tree/FontSpec.h"

class VKDrzewoSettings;

// The title panel at the chart's left edge: two centred headers at the top,
// the picture ("logo") in the middle, the motto and the chart's print record
// (metryka) at the bottom and a separator line between panel and tree.
// Lengths are in chart points.
struct TitlePanel {
    bool Pokaz = true;                 // "StartPageShow"
    double Szerokosc = 0;              // panel width Wp ("StartPagePageWidth")
    double MarginesLR = 0;             // "StartPagePageMarginLR"
    double MarginesTB = 0;             // "StartPagePageMarginTB"
    double NaglowekTop = 0;            // "StartPageHeaderTop"
    double Naglowek2Top = 0;           // "StartPageHeader2Top"
    double OdstepZdjecie = 0;          // "StartPageSpacePictureOpis"
    double OdstepSentencjaMetryka = 0; // "StartPageSpaceSentencjaMetryka"
    double MaxWysokoscZdjecia = 0;     // "StartPagePictureH"
    QString Logo;                      // "StartPageLogo"
    int SentencjaWyrownanie = 1;
    int MetrykaWyrownanie = 0;
    bool LiniaOddzielajaca = true;     // "StartPageShowLineSeparation"

    QString Naglowek1;   // the run's filled header texts
    QString Naglowek2;
    QString Opis;        // the filled print record
    QString Sentencja;   // the motto as stored
    FontInfo CzcionkaNaglowka1, CzcionkaNaglowka2, CzcionkaOpisu, CzcionkaSentencji;

    // The panel's keys, with their defaults, and the texts the run filled.
    static TitlePanel Read(const VKDrzewoSettings& settings);

    // Draws the panel with (x0, y0) the chart position of the page's
    // top-left corner; pageHeight places the bottom texts, chartHeight ends
    // the separator. No room for the picture: a warning of the session, and
    // no picture.
    void Draw(int x0, int y0, double pageHeight, double chartHeight) const;

private:
    // The picture between the headers and the bottom texts.
    void DrawPicture(int x0, int y0, double headersBottom, double textTop) const;
};

// Stored title texts by kind: 1 header, 2 second header, 3 print record,
// 4 motto; "" for any other kind or an absent key.
QString GetStartPageText(const VKDrzewoSettings& settings, int kind);
// Font spec text and colour of the title text of a kind (1 to 4).
QString GetStartPageFontSpec(const VKDrzewoSettings& settings, int kind);
int GetStartPageFontColor(const VKDrzewoSettings& settings, int kind);

// The message of a title panel whose print record leaves no room for the picture.
QString TitlePictureNoRoomText();
