#pragma once
#include <QString>
#include <array>

#include "platform/Fonts.h"

// The style of one entry of a view's title block.
struct TMetrykaItem {
    QString Czcionka;         // font text such as "Tahoma, 36pt"
    int Kolor = 0;            // colour used when the font text names none
    double OdstepPrzed = 0;   // space before the entry, cm
    int Wyrownanie = 0;       // alignment
    double Wysokosc = 0;      // height, cm (the picture entry)

    // Reads "font#colour#space#alignment#height". False (nothing changed)
    // unless there are exactly five parts; when the colour or the alignment
    // is not an integer, the entry keeps all its values and the result is
    // still true.
    bool Parse(const QString& text);
};

// The five title-block styles with the block's line and width.
struct TMetrykaSettings {
    TMetrykaSettings();
    std::array<TMetrykaItem, 5> Pozycje;  // title, subtitle, motto, text, picture
    int MetrykaLS = 1;         // line style
    int MetrykaLC = 8421504;   // line colour (grey)
    double MetrykaPW = 30.0;   // width, cm

    TMetrykaItem& Tytul() { return Pozycje[0]; }
    TMetrykaItem& Podtytul() { return Pozycje[1]; }
    TMetrykaItem& Sentencja() { return Pozycje[2]; }
    TMetrykaItem& Tekst() { return Pozycje[3]; }
    TMetrykaItem& Zdjecie() { return Pozycje[4]; }
};

// A decimal number in the user's format or with either separator; the
// default for an empty or unreadable text.
double StrToFloatAnySeparator(const QString& text, double def);

// The settings block of a chart view. The relatives tree uses a handful of
// its fields (view kind, draw-all flag, header and footer, drawing scale,
// work area); the rest is kept from the stored views of a database file.
class TUstawiniaWidoku {
public:
    TUstawiniaWidoku() = default;

    int Szerokosc = 250;  // SzerokoscOrg rounded up to an even number
    int IDZestaw = -1;
    int MarginesDrzewaX = 40;
    int MarginesDrzewaXOrg = 40;
    int MarginesDrzewaYTop = 30;
    int MarginesDrzewaYOrgTop = 30;
    int MarginesDrzewaYBot = 30;
    int MarginesDrzewaYOrgBot = 30;
    int Skala = 100;
    int OrientacjaGrafuDrzewa = 1;
    int PokazRodzenstwo = 0;
    int RozwijajAdopcje = 0;
    int Tryb = 1;  // 5: the Graphviz relatives tree, the only kind drawn here
    int TrybDolaczWspl = 0;
    int WidokLustrzany = 0;
    int UkladPionowoPoziomy = 0;
    int UkladPionowoPoziomySingle = 0;
    int Zdjecia = 1;
    int OdstepOsoby = 40;
    int OdstepPokolenia = 80;
    int OdstepOsobyOrg = 40;
    int OdstepPokoleniaOrg = 80;
    int WysNag = 16;
    int WysWiersz = 14;
    int SzerokoscOrg = 250;
    int SzerokoscOrgPicture = 100;
    int OpisZwLiczbaLinii = 1;
    int WysNagAkt = 16;
    int WysWierszAkt = 14;
    int SzerokoscPicture = 100;
    int WysWierszOpisZ = 16;
    double SkalaRysowania = 1.0;
    bool RysujGraniceStron = false;
    QString StopkaT;
    int SzerokoscLini = 1000;
    QString NaglowekT;
    int NaglowekWY = 0;  // 0 left, 1 centred, 2 right
    int StopkaWY = 0;
    bool NaglowekR = false;
    bool MetrykaPokaz = false;
    QString MetrykaTytul;
    QString MetrykaTytulSub;
    QString MetrykaZdjecie;
    QString MetrykaSentencja;
    QString MetrykaText;
    TMetrykaSettings Metryka;
    QString NaglowekFN = Fonts::TextFace();
    int NaglowekFS = 1;
    int NaglowekFK = 0;
    int NagSize = 14;
    bool StopkaDa = true;
    bool StopkaR = false;
    QString StopkaFN = Fonts::TextFace();
    int StopkaFS = 1;
    int StopkaFK = 0;
    int StopkaSize = 12;
    bool WidokZdjec = false;
    bool CentrujOpisy = true;
    int RodzOsoby = 0;
    int PokazPotomkiNaWidoku = 1;
    int PokazWspOsoby = 1;
    int RodzWsp = 0;
    int UkryjNN = 0;
    int PowielajZw = 0;
    int PokazLinieZycia = 1;
    int SzerokoscObszaru = 0;
    int WysokoscObszaru = 0;
    bool RysujWszystko = false;

    bool IsGraphvizView() const { return Tryb == 5; }
    // Stores the value, plus one when it is odd.
    void SetSzerokosc(int value) { Szerokosc = value % 2 != 0 ? value + 1 : value; }
};
