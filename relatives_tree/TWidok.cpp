/*
 * Fills a chart view from stored attributes, gives it a work bitmap and registers the factory that
 * makes views for the loader. A view gets its values in layers: the member initialisers, then the
 * constructor, then the factory's two markers, and last one SetField call per stored attribute. An
 * attribute for which no call comes therefore keeps the value of the earlier layers.
 */
#include "relatives_tree/TWidok.h"

#include <cmath>

#include "core/TextConversion.h"
#include "core/TextHelpers.h"

// Replaces three of the settings' own initial values (Skala 100, OrientacjaGrafuDrzewa 1, Tryb 1)
// for a chart view. SetField may replace them again.
TWidok::TWidok() {
    Ustawienia.Skala = 75;
    Ustawienia.OrientacjaGrafuDrzewa = 5;
    Ustawienia.Tryb = 3;
    Statystyka.Reset();
}

TWidok::~TWidok() = default;

namespace {
int intOr(const QString& text, int def) { return StrToIntInRange(text, def, kNoBound, kNoBound); }
// The minimum is applied after the default, so with def 30 and minimum 30 the text "12" gives 30,
// "45" gives 45 and unreadable text gives 30.
int atLeast(const QString& text, int def, int minimum) { return std::max(minimum, intOr(text, def)); }
bool flagOr(const QString& text, int def) { return intOr(text, def) != 0; }
// A text of the title block keeps its line breaks as CR LF: one stored with
// bare LFs gets them turned into CR LF; one holding CR LF already is kept.
QString withCrLf(const QString& text) {
    // Replacing LF in a text that already has CR LF would double its CR, so one such pair is
    // enough to keep the whole text as it is, even if it also holds bare LFs.
    if (text.contains(QStringLiteral("\r\n")))
        return text;
    QString converted = text;
    return converted.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
}  // namespace

// The default passed in each case is for a text that is present but unreadable, and it can differ
// from the member's initial value: an unreadable field 300 gives a width of 20, while a view that
// never gets field 300 keeps 30. Fields with an Org twin set both members, so the working value
// starts equal to the stored one.
void TWidok::SetField(int fieldId, const QString& text) {
    TUstawiniaWidoku& u = Ustawienia;
    switch (fieldId) {
    case 1: Nazwa = text; break;
    case 160: Rodzina = text; break;
    case 6: {
        // The fraction is cut before the range test, so "200.7" becomes 200 and is kept, while
        // "24.9" becomes 24 and falls back to 100. A scale out of range goes to 100, not to the
        // nearest limit. The test runs on the double, so a huge number never reaches the cast to
        // int.
        const double value = std::trunc(TextToFloat(text, 100.0));
        u.Skala = value < 25 || value > 200 ? 100 : static_cast<int>(value);
        break;
    }
    case 9: cIdOsoby = intOr(text, -1); break;
    case 10: u.IDZestaw = intOr(text, -1); break;
    case 162: Oznaczenie = text; break;
    case 11: u.MarginesDrzewaXOrg = u.MarginesDrzewaX = atLeast(text, 30, 30); break;
    case 12: u.MarginesDrzewaYOrgTop = u.MarginesDrzewaYTop = atLeast(text, 30, 30); break;
    case 12001: u.MarginesDrzewaYOrgBot = u.MarginesDrzewaYBot = atLeast(text, 30, 30); break;
    case 13: {
        const int value = intOr(text, 1);
        // Folds some stored orientations into others: 3 becomes 1, and 4 and 6 become 5. Other
        // values pass unchanged.
        u.OrientacjaGrafuDrzewa = value == 3 ? 1 : (value == 4 || value == 6 ? 5 : value);
        break;
    }
    case 14: u.Tryb = intOr(text, 1); break;
    case 141: u.TrybDolaczWspl = intOr(text, 0); break;
    case 15: u.OdstepOsobyOrg = u.OdstepOsoby = atLeast(text, 40, 40); break;
    case 16: u.OdstepPokoleniaOrg = u.OdstepPokolenia = atLeast(text, 80, 80); break;
    case 17: u.WysNag = u.WysNagAkt = StrToIntInRange(text, 16, 10, 50); break;
    case 18: u.WysWiersz = u.WysWierszAkt = StrToIntInRange(text, 14, 10, 50); break;
    case 1800: u.WysWierszOpisZ = StrToIntInRange(text, 16, 10, 40); break;
    case 19:
        // SzerokoscOrg keeps the stored width and SetSzerokosc makes the working one even: "251"
        // gives 251 and 252, "80" is first raised to 100.
        u.SzerokoscOrg = atLeast(text, 250, 100);
        u.SetSzerokosc(u.SzerokoscOrg);
        break;
    case 1900: u.SzerokoscOrgPicture = u.SzerokoscPicture = atLeast(text, 125, 40); break;
    case 20: u.RysujGraniceStron = flagOr(text, 0); break;
    case 21: u.SzerokoscLini = intOr(text, 1000); break;
    case 30: u.NaglowekR = flagOr(text, 0); break;
    case 31: u.NaglowekT = text; break;
    case 32: u.NaglowekFN = text; break;
    case 33: u.NaglowekFS = intOr(text, 1); break;
    case 34: u.NaglowekFK = intOr(text, 0); break;
    case 35: u.NaglowekWY = intOr(text, 0); break;
    case 36: u.StopkaR = flagOr(text, 0); break;
    case 37: u.StopkaT = text; break;
    case 38: u.StopkaFN = text; break;
    case 39: u.StopkaFS = intOr(text, 1); break;
    case 40: u.StopkaFK = intOr(text, 0); break;
    case 41: u.StopkaDa = flagOr(text, 0); break;
    case 42: u.StopkaWY = intOr(text, 0); break;
    case 43: u.StopkaSize = intOr(text, 12); break;
    case 44: u.NagSize = intOr(text, 14); break;
    case 50: Ukryte = text; break;
    case 110: u.WidokZdjec = flagOr(text, 0); break;
    case 120: u.PokazRodzenstwo = intOr(text, 0); break;
    case 130: u.RozwijajAdopcje = intOr(text, 0); break;
    case 140: LiczbaOsob = intOr(text, -1); break;
    case 145: LiczbaOsobV = intOr(text, -1); break;
    case 146: LiczbaOsobZ = intOr(text, -1); break;
    case 170: u.RodzOsoby = intOr(text, 0); break;
    case 171: u.RodzWsp = intOr(text, 0); break;
    case 174: u.PokazWspOsoby = intOr(text, 1); break;
    case 175: u.PokazPotomkiNaWidoku = intOr(text, 1); break;
    case 180: u.Zdjecia = intOr(text, 1); break;
    case 190: u.UkryjNN = intOr(text, 0); break;
    case 191: u.PowielajZw = intOr(text, 0); break;
    case 200: u.WidokLustrzany = intOr(text, 0); break;
    case 210: u.CentrujOpisy = flagOr(text, 1); break;
    case 220: SkalaDruk = intOr(text, 0); break;
    case 240: DataAkt = ParseTimeText(text); break;
    case 241: DataUtw = ParseTimeText(text); break;
    case 250: TypZob = intOr(text, 1); break;
    case 255: MaxPrzodkow = intOr(text, 10); break;
    case 256: MaxPotomkow = intOr(text, 10); break;
    case 260: u.UkladPionowoPoziomy = intOr(text, 0); break;
    case 261: u.UkladPionowoPoziomySingle = intOr(text, 0); break;
    case 270: u.PokazLinieZycia = intOr(text, 1); break;
    case 280: u.MetrykaPokaz = flagOr(text, 0); break;
    case 281: u.MetrykaTytul = withCrLf(text); break;
    case 282: u.MetrykaTytulSub = withCrLf(text); break;
    case 283: u.MetrykaZdjecie = withCrLf(text); break;
    case 284: u.MetrykaSentencja = withCrLf(text); break;
    case 285: u.MetrykaText = withCrLf(text); break;
    // The result of Parse is not used for these five fields: a record without exactly five parts
    // simply leaves the entry's earlier style.
    case 291: u.Metryka.Tytul().Parse(text); break;
    case 292: u.Metryka.Podtytul().Parse(text); break;
    case 293: u.Metryka.Sentencja().Parse(text); break;
    case 294: u.Metryka.Tekst().Parse(text); break;
    case 295: u.Metryka.Zdjecie().Parse(text); break;
    case 300: u.Metryka.MetrykaPW = TextToFloat(text, 20.0); break;
    case 301: u.Metryka.MetrykaLS = intOr(text, 1); break;
    case 302: u.Metryka.MetrykaLC = intOr(text, 0); break;
    default: break;  // 150 and 151 among them: counts the view recomputes
    }
}

void TWidok::SetCanvasSize(int width, int height) {
    // A QImage with a zero side is a null image, so the bitmap is at least 1 × 1 pixel. The size
    // members below keep the values as passed: for width 0 the bitmap is 1 wide and
    // SzerokoscPlotna is 0.
    Bitmapa = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    Bitmapa.fill(Qt::white);
    SzerokoscPlotna = width;
    WysokoscPlotna = height;
    Ustawienia.SzerokoscObszaru = width;
    Ustawienia.WysokoscObszaru = height;
}

void RegisterChartViewFactory() {
    TWidokBase::Factory = [] {
        auto view = std::make_unique<TWidok>();
        // A stored view starts without a relation line count and without
        // its own picture width; the loader fills the width from the box
        // width when the file has none.
        view->Ustawienia.OpisZwLiczbaLinii = -1;
        // Field 1900 stores at least 40, so a -1 left after loading can only mean that the file
        // had no such field.
        view->Ustawienia.SzerokoscOrgPicture = -1;
        return std::unique_ptr<TWidokBase>(std::move(view));
    };
}
