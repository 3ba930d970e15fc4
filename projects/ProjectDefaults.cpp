/*
 * Gives a project object its starting values, with one set each for the chart, tree and book
 * editions. SetDefaults is the way in: it clears what belongs to a single project, then hands over
 * to the setter of the running edition. The flag resetData separates a new project, which also
 * loses its probant and data source, from a mere reset of the look. The setters mostly write plain
 * fields, so order matters where a step reads a field set earlier, as the chart's second header
 * does. Fonts are stored as texts built here from a face, a size and a translated style word.
 */
#include <QDate>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "projects/GFWachlarzProjekt.h"

// The defaults of each edition. Texts taken from the language table are
// looked up at the moment of the reset, so they follow the current language.

namespace {

QString text(const char* key) { return GetText(QString::fromLatin1(key)); }
// The style word comes from the language table, so the same default font may read differently
// after a reset in another language. Callers append it after a comma: titleFont(36) + ", " +
// bold() gives the title face's name, then ", 36pt, " and the word.
QString bold() { return text("BOLD"); }
QString italic() { return text("ITALIC"); }

// Font spec texts of the defaults, in faces installed here with real bold
// and italic ones: titles and headers in the title face, the rest in the
// text face.
QString titleFont(int size) { return Fonts::TitleFace() + QStringLiteral(", %1pt").arg(size); }
// The size is put into the pattern before the face is joined on, so a percent sign in a face name
// cannot be taken for a placeholder. textFont(10) is the text face's name followed by ", 10pt".
QString textFont(int size) { return Fonts::TextFace() + QStringLiteral(", %1pt").arg(size); }

// The bar colours of the book statistics, in bar order.
constexpr int kStatisticsPalette[34] = {
    0x9B6320, 0xA3AE3C, 0x5CD5F6, 0x5F3F17, 0x3B55ED, 0xFF0000, 0xFF8000, 0x00FF00, 0x0080FF,
    0xFF0040, 0xBF00FF, 0xFF00FF, 0x0040FF, 0xBFFF00, 0x00FF00, 0x0080FF, 0x80FF00, 0x8000FF,
    0xFFBF00, 0xFFFF00, 0xFF00FF, 0x0040FF, 0x00FF40, 0xFF0080, 0x40FF00, 0x4000FF, 0xBFFF00,
    0x00FF80, 0xFF00BF, 0x00FFBF, 0x0000FF, 0xFF4000, 0x00BFFF, 0x00FFFF};

}  // namespace

// ProjektUUID is cleared on every call, with or without resetData, so a caller that resets an
// existing project and wants to keep its UUID has to save it first.
void GF_WachlarzProjekt::SetDefaults(bool resetData) {
    ZLiniiPolecen = false;
    ProjektUUID.clear();
    if (resetData) {
        // The person sets and files of the last project are no part of a new one.
        OsobyWykresu.Clear();
        RodzenstwoProbanta.clear();
        PageDodatkoweStronyPlikiNameItem.clear();
        PageDodatkoweStronyPlikiFilesItem.clear();
    }
    // Chart and tree get a full reset whatever the caller passed: their setters receive true, so
    // the probant and data file are replaced even by SetDefaults(false). SetChartDefaults(false),
    // called directly, resets a chart's look alone. The book branch is the one that passes
    // resetData on.
    if (IsEditionYV()) {
        SetChartDefaults(true);
        return;
    }
    if (IsEditionZT()) {
        SetTreeDefaults(true);
        return;
    }
    setBookDefaults(resetData);
}

// With false this does nothing: the fields it sets are the data and scope of one tree, and there
// is no separate look to restore.
void GF_WachlarzProjekt::SetTreeDefaults(bool resetData) {
    if (!resetData)
        return;
    KsiegaFileName.clear();
    ProbantID = -1;
    // A cross-reference left from another project would pick its person
    // instead of the new probant.
    GEDCOM_ID.clear();
    ProbantText.clear();
    ProbantOriginalTxt.clear();
    // Not emptied like its neighbours but set to what gPlikVK holds at this moment, so the global
    // must be up to date before the reset runs.
    VKGEDCOMFileName = gPlikVK;
    TypDrzewa = 3;
    ProbantRodzenstwo = false;
    // -1: no limit. A new tree shows every generation.
    OgraniczPokoleniaPrzodkow = -1;
    OgraniczPokoleniaPotomkow = -1;
    // Of the three setters this is the one that empties Atrybuty; the chart and book setters do
    // not touch it.
    ClearProjectSettings(Atrybuty);
}

// Replaces Header2Text outright, even a text the user typed, and picks the wording by
// ProbanKsiegaMalzenska. The flag must therefore have its final value before the call.
void GF_WachlarzProjekt::SetChartSubHeaderDefault() {
    Header2Text = ProbanKsiegaMalzenska ? text("LABEL_HEADER1_FAMILY") : text("LABEL_HEADER1_PROBANT");
}

// With false the page size, margins, header and footer texts, probant and OsobyWykresu stay, while
// background, fonts, colours and display switches return to their defaults.
void GF_WachlarzProjekt::SetChartDefaults(bool resetData) {
    if (resetData) {
        KsiegaFileName.clear();
        // The probant and data file of the last chart: see SetTreeDefaults.
        ProbantID = -1;
        GEDCOM_ID.clear();
        ProbantText.clear();
        ProbantOriginalTxt.clear();
        VKGEDCOMFileName = gPlikVK;
        DanePrzodkowTypKsiegi = 0;
        DanePrzodkowAddOneGeneration = 0;
        DanePrzodkowWyrownajPokolenia = false;
        ProbanKsiegaMalzenska = false;
        ProbantAddRodzenstwo = false;
        // 84.1 by 59.4 is A1 lying on its side, in centimetres. The chained assignments start the
        // page and both frames at the same size; a change to one default has to keep the three in
        // step.
        Szerokosc = FrameInW = FrameOutW = 84.1;
        Wysokosc = FrameInH = FrameOutH = 59.4;
        PageMarginLeft = 3.0;
        PageMarginTop = 3.0;
        PageMarginBottom = 3.0;
    }
    Tlo.Reset();
    PageSchematGraficznyShowIndexGenealogiczny = true;

    HeaderFont = titleFont(24);
    HeaderFontColor = 0;
    HeaderTop = 0.0;
    Header2Font = titleFont(20);
    Header2FontColor = 0;
    Header2Top = 0.0;
    FooterFont = textFont(20);
    FooterFontColor = 0;
    FooterTop = 0.0;
    // The fonts above are reset in both cases, the texts just for a new chart, so titles the user
    // wrote outlive a reset of the look. The year is stored as part of the footer text: a reset in
    // 2031 gives the label, a space and 2031, and the text does not move on by itself later.
    if (resetData) {
        HeaderText = text("LABEL_ATR_TYTUL");
        Header2Text = text("LABEL_HEADER1");
        Footer1Text = text("LABEL_FOOTER") + ' ' + QString::number(QDate::currentDate().year());
    }

    // The book uses these same four fields with other starting values (type 3, height 4.0, space
    // 2.0), so each setter must assign them itself and not rely on what the other left.
    PageTitleIMGType = 1;
    PageTitleIMGFile.clear();
    PageTitleIMGHeight = 3.0;
    PageTitleIMGSpaceY = 1.0;

    PokazNazwiskoForma = 3;
    PokazUrMiejsce = true;
    PokazZgMiejsce = true;
    PokazUrTylkoRok = false;
    PokazZgTylkoRok = false;
    PokazZwMiejsce = false;
    PokazZwTylkoRok = false;
    PokazDaneZw = false;
    SkipEmptyFrames = false;
    MaxFontSize = 12;
    UrZgOneLine = false;
    AddOneGeneration = false;

    // Colour parts 4, 9 and 14 are not the chart's: the chart's file keeps
    // them, a reset of its settings alone leaves them, a new chart has none.
    const int colours[15] = {0xDFDFFF, 0xFFFFFF, 0x0000FF, 0x000000, -1, 0xF4E2CC, 0xFFFFFF, 0x5E3D13,
                             0x000000, -1,      0xE1FFFF, 0xFFFFFF, 0x8B8B8B, 0x000000, -1};
    // The -1 steers the loop and is not stored. Index 3 holds 0x000000, a real colour, and is
    // written on every call; index 4 holds -1, so it keeps its value when resetData is false and
    // becomes 0 when it is true.
    for (int i = 0; i < 15; ++i)
        if (colours[i] != -1)
            PageSchematGraficznyKolory[i] = colours[i];
        else if (resetData)
            PageSchematGraficznyKolory[i] = 0;
    // A bare face name without size or style, unlike the font texts above, so titleFont() must not
    // be used here.
    cPageSchematGraficznyFontName = Fonts::TitleFace();
    PageSchematGraficznyKolorLinii = 0x808080;
    PageSchematGraficznyStylLinii = 0;
    PageSchematGraficznyKolorLiniiZwiazekProbanat = 0x000040;
    PageSchematGraficznyKolorIndex = 0x000040;
    PageSchematGraficznyKolorIndexLinia = 0x000040;
    PageSchematGraficznyKolorLabels = 0x808080;
    PageSchematGraficznyKFillStyle = 0;
    PageSchematGraficznyMFillStyle = 0;
    PageSchematGraficznyOFillStyle = 0;
    PageSchematGraficznyKFillStyleTransparentLevel = 50;
    PageSchematGraficznyMFillStyleTransparentLevel = 50;
    PageSchematGraficznyOFillStyleTransparentLevel = 50;
    PageSchematGraficznyZdjecia = 1;
    PageSchematGraficznyZdjeciaPokazAvatarPlci = true;
    ZdjeciaOsobyStyle = 1;

    if (resetData) {
        // Has to come after ProbanKsiegaMalzenska was set to false above: that is why a new chart
        // gets the LABEL_HEADER1_PROBANT wording and not the family one left over from the last
        // chart.
        SetChartSubHeaderDefault();
        // Needed although SetDefaults clears the set too: it does so just when its own resetData
        // is true, yet calls this setter with true in either case, and the setter can also be
        // called directly.
        OsobyWykresu.Clear();
    }
}

// With false the probant, the data file, the book type and any attribute lines are kept, but the
// titles, headers and other texts below are overwritten along with the fonts and colours.
void GF_WachlarzProjekt::setBookDefaults(bool resetData) {
    // The product code is the tail of five language keys below; a code of "AB" would look up
    // "PDF_TITLE_AB". A new product code therefore needs its own entries for the header text,
    // title, narrative title and the first two statistics titles.
    const QString code = ProductCode;
    if (resetData) {
        KsiegaFileName.clear();
        ProbantID = -1;
        GEDCOM_ID.clear();  // see SetTreeDefaults
        ProbantText.clear();
        ProbantOriginalTxt.clear();
        VKGEDCOMFileName = gPlikVK;
        DanePrzodkowTypKsiegi = 0;
        DanePrzodkowPustaKsiegaProbant.clear();
        DanePrzodkowPustaKsiegaProbantPlec = -1;
        DanePrzodkowPustaKsiegaGenerationNum = 7;
        WybranyZwiazekID = -1;
    }

    // Page and background.
    Szerokosc = 21.0;
    // 21.0 by 29.7 is A4 upright, in centimetres. It is set on every book reset, whereas the chart
    // keeps its page size unless resetData is true.
    Wysokosc = 29.7;
    // With these margins 17.0 by 26.7 of the page is left (21.0 - 2.5 - 1.5 and 29.7 - 1.5 - 1.5).
    PageMarginLeft = 2.5;
    PageMarginRight = 1.5;
    PageMarginTop = 1.5;
    PageMarginBottom = 1.5;
    // The background is set member by member and not through Tlo.Reset() as in the chart, so a
    // member of Tlo that is not assigned here keeps its value.
    Tlo.ColorFrom = 0xFFFFFF;
    Tlo.ColorTo = 0xE0EEF8;
    Tlo.GradientType = 9;
    Tlo.Type = 2;
    Tlo.Texture = 0;
    Tlo.TextureCustomFile.clear();
    Tlo.Maska = 100;
    Tlo.MaskaColor = 0xFFFFFF;
    Tlo.ColorTla = 0xFFFFFF;

    ShowPageStronaGlowna = ShowPageWprowadzenie = ShowPageSchematGraficzny = ShowPageSchematNarracyjny =
        ShowPageStatystyka = ShowPageIndeks = ShowPageDodatkoweStrony = ShowPageWykazOsob = true;

    // Header and footer.
    HeaderText = GetText("PDF_HEADER_TEXT_" + code);
    HeaderFont = titleFont(12);
    HeaderFontColor = 0;
    HeaderAlign = 1;
    HeaderLineColor = 0;
    HeaderLineStyle = 1;
    HeaderAddSectionName = false;
    Footer1Text = text("PDF_FOOTER_TEXT1");
    Footer1Align = 0;
    Footer2Text = text("PDF_FOOTER_TEXT2");
    Footer2Align = 2;
    FooterFont = textFont(10);
    FooterFontColor = 0;
    FooterLineColor = 0;

    // Title page.
    PageTitleIMGType = 3;
    PageTitleIMGFile.clear();
    PageTitleIMGHeight = 4.0;
    PageTitleIMGSpaceY = 2.0;
    PageTitleTitle = GetText("PDF_TITLE_" + code);
    PageTitleSubtitle = text("PDF_SUBTITLE");
    PageTitleTitleSpaceY = 1.0;
    PageTitleSubtitleSpaceY = 1.0;
    PageTitleTitleFont = titleFont(36) + ", " + bold();
    PageTitleSubtitleFont = titleFont(26) + ", " + bold();
    PageTitleTitleFontColor = 0;
    PageTitleSubtitleFontColor = 0;
    PageTitleSentecja = text("PDF_SENTENCJA");
    PageTitleLinia1 = text("PDF_AUTOR");
    PageTitleLinia2 = text("PDF_DATA");
    PageTitleSentecjaFont = titleFont(18) + ", " + italic();
    PageTitleLiniaFont = titleFont(14);
    PageTitleSentecjaFontColor = 0;
    PageTitleLiniaFontColor = 0;
    PageTitleSentecjaOdstepY = 3.0;
    PageTitleSentecjaOdstepX = 2.0;
    PageTitleSentecjaInterlinia = 0.2;

    // Introduction.
    PageCoverTitle = text("PDF_INTRO_PAGE");
    PageCoverTitleFont = titleFont(36) + ", " + bold();
    PageCoverTitleFontColor = 0;
    PageCoverTitleSpaceY = 1.5;
    // Emptied even when resetData is false, so an introduction the user wrote does not outlive a
    // reset of the book's settings; PageCoverInfoAuto goes back on with it.
    PageCoverInfo.clear();
    PageCoverInfoFont = titleFont(10);
    PageCoverInfoFontColor = 0;
    PageCoverInfoSpaceY = 2.0;
    PageCoverInfoAuto = true;
    PageCoverInfoAddProbantsFamilies = true;

    // Index of surnames.
    PageIndeksTitle = text("PDF_INDEX");
    PageIndeksFont = titleFont(36) + ", " + bold();
    PageIndeksFontColor = 0;
    PageIndeksTitleSpaceY = 1.5;
    PageIndeksShowParentsName = false;
    PageIndeksShowNumeryStron = true;
    PageIndeksShowNumeryPrzodka = true;
    PageIndeksHeaderFont = textFont(10) + ", " + bold();
    PageIndeksHeaderFontColor = 0;
    PageIndeksHeaderSpaceY = 2.0;
    PageIndeksHeaderAlign = 1;
    PageIndeksItemFont = textFont(10);
    PageIndeksItemFontColor = 0;
    PageIndeksItemLineColor = 0x808080;
    PageIndeksItemLineStyle = 1;

    // Statistics.
    PageStatystykaTitle = text("PDF_STATISTICS");
    PageStatystykaTitleFont = titleFont(36) + ", " + bold();
    PageStatystykaTitleFontColor = 0;
    PageStatystykaTitleSpaceY = 1.5;
    PageStatystykaTableHeaderFont = textFont(10);
    PageStatystykaTableRowFont = textFont(10);
    PageStatystykaTableHeaderFontColor = 0;
    PageStatystykaTableRowFontColor = 0;
    PageStatystykaTableSpaceY = 2.0;
    PageStatystykaWykresColorM = 0x9C3229;
    PageStatystykaWykresColorK = 0xCB97FF;
    PageStatystykaWykresColorLinia = 0xE8F7F5;
    PageStatystykaStatNumPerPage = 2;
    ShowStat1 = ShowStat2 = ShowStat3 = ShowStat4 = ShowStat5 = true;
    // The first two titles are worded per product code, the three after them are shared by all
    // codes.
    PageStatystykaTitleWykresPlecKolo = GetText("STAT_TAB_WYKRES_PLEC_" + code);
    PageStatystykaTitleWykresPlecTabela = GetText("STAT_TAB_WYKRES_POKOLENIA_" + code);
    PageStatystykaTitleWykresNazwiska = text("STAT_TAB_WYKRES_NAZWISKA");
    PageStatystykaTitleWykresImiona = text("STAT_TAB_WYKRES_IMIONA");
    PageStatystykaTitleWykresMscurodzenia = text("STAT_TAB_WYKRES_MSC_UR");

    // Narrative and person attributes.
    PageSchematNarracyjnyTitle = GetText("PDF_SCHEMAT_NARRACYJNY_PAGE_" + code);
    PageSchematNarracyjnyTitleFont = titleFont(36) + ", " + bold();
    PageSchematNarracyjnyTitleFontColor = 0;
    PageSchematNarracyjnyTitleSpaceY = 1.5;
    PageSchematNarracyjnyPokoleniaSpaceY = 2.0;
    PageSchematNarracyjnyPokazZdjeciaW = 2.0;
    PageSchematNarracyjnyPokazZdjeciaH = 3.0;
    PageSchematNarracyjnyPokazZdjeciaInt = 2;
    PageSchematNarracyjnyPokazDzieciJakoLista = true;
    PageSchematNarracyjnyPokazZdjeciaShowAvatar = false;
    PageSchematNarracyjnyPokazZdjeciaAlways = false;
    PageSchematNarracyjnyPokazZdjeciaPokazRamke = true;
    PageSchematNarracyjnyPokazWspolmalzonkow = true;
    PageDanePokazInfoORozwodach = true;
    PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok = 0;
    PageSchematNarracyjnyPokoleniaInfoType = 1;
    PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor = 0x808080;
    PageSchematNarracyjnyPokoleniaFont = textFont(10) + ", " + bold();
    PageSchematNarracyjnyPokoleniaFontColor = 0;
    PageSchematNarracyjnyOpisFont = textFont(10);
    PageSchematNarracyjnyOpisFontColor = 0;
    // Holds the two letters N and L, not a line break character.
    VKAtrSeperator = QStringLiteral("NL");
    VKAtrStartEnd.clear();
    VKAtrNameBold = false;

    // Descendants list.
    PageSchematListaPotomkowTitle = text("PDF_SCHEMAT_LISTA_POTOMKOW");
    PageSchematListaPotomkowTitleFont = titleFont(36) + ", " + bold();
    PageSchematListaPotomkowTitleFontColor = 0;
    PageSchematListaPotomkowTitleSpaceY = 1.5;
    PageSchematListaPotomkowSpaceY = 2.0;
    PageSchematListaPotomkowNazImieFont = textFont(10) + ", " + bold();
    PageSchematListaPotomkowImieFontColor = 0;
    PageSchematListaPotomkowOpisFont = textFont(10);
    PageSchematListaPotomkowOpisFontColor = 0;
    PageSchematListaPotomkowKolorLinii = 0x808080;
    PageSchematListaPotomkowIndeksyFont = textFont(7);
    PageSchematListaPotomkowIndeksyFontColor = 0;

    // Pedigree schema.
    PageSchematGraficznyLiczbaPokolen = 0;
    // The photo fields are shared with the chart, which starts them at 1 and true; here they are 2
    // and false.
    PageSchematGraficznyZdjecia = 2;
    PageSchematGraficznyZdjeciaPokazAvatarPlci = false;
    ZdjeciaOsobyStyle = 1;
    PageSchematGraficznyUstawieniaLiniaKolor = 0;
    PageSchematGraficznyStronyFont = textFont(12);
    PageSchematGraficznyStronyFontColor = 0;
    PageSchematGraficznyStronyArrowColor = 0xB3B3D9;
    PageSchematGraficznyStronyArrowLineColor = 0x00008A;
    PageSchematGraficznyPokoleniaFont = textFont(7);
    PageSchematGraficznyPokoleniaFontColor = 0;
    PageSchematGraficznyPokoleniaFillColor = 0xF8F8F8;
    PageSchematGraficznyPokoleniaBorderColor = 0x818181;
    PageSchematGraficznyFrameHeaderFont = textFont(10);
    PageSchematGraficznyFrameHeaderFontColor = 0;
    PageSchematGraficznyFrameDescriptionFont = textFont(9);
    PageSchematGraficznyFrameDescriptionFontColor = 0;
    cPageSchematGraficznyFontName = Fonts::TitleFace();
    PageSchematGraficznyKoloryShowShadowM = true;
    PageSchematGraficznyKoloryShowShadowK = true;
    // Entries 10-14 (sex not recorded) are the chart's only.
    const int colours[10] = {0xFFFFFF, 0x0000FF, 0xAAAAFF, 0x0000FF, 0x6A6A6A,
                             0xFFFFFF, 0x805600, 0xFFC4C4, 0x805600, 0x6A6A6A};
    // Indices 4 and 9 get real colours here, although the chart's own table marks them as not its
    // to set. The loop bound must stay equal to the array's size of 10, not the 15 of the chart.
    for (int i = 0; i < 10; ++i)
        PageSchematGraficznyKolory[i] = colours[i];

    // Person list.
    PageWykazOsobPokoleniaFont = textFont(10) + ", " + bold();
    PageWykazOsobPokoleniaFontColor = 0;
    PageWykazOsobLiniaPrzerywanaColor = 0x808080;
    PageWykazOsobPoleNumerPrzodkaColor = 0xFFFFFF;
    PageWykazOsobLiniaRozdzielajacaColor = 0x808080;
    PageWykazOsobPokoleniaInfoType = 1;
    PageWykazOsobTextyFont = textFont(10);
    PageWykazOsobTextyFontColor = 0;
    PageWykazOsobZdjeciaType = 2;
    PageWykazOsobZdjeciaTypeShowAvatar = false;
    PageWykazOsobZdjeciaPokoleniaIndex = 0;
    PageWykazOsobShowFamilyPicture = false;

    // Extra pages; their file lists stay (SetDefaults empties them for a new project).
    PageDodatkoweStronyTitle = text("PDF_NOTES");
    PageDodatkoweStronySpaceY = 1.5;
    PageDodatkoweStronyFont = titleFont(14) + ", " + bold();
    PageDodatkoweStronyFontColor = 0;
    PageDodatkoweStronyNum = 2;
    PageDodatkoweStronyPlikiNum = 0;
    PageDodatkoweStronyPlikiTxtFont = titleFont(10);
    PageDodatkoweStronyPlikiTxtColor = 0;

    // A project's own attribute lines survive a reset of its settings; a new
    // project and an empty list get five empty ones.
    if (resetData)
        VKAtr.clear();
    // After the clear above this holds for a new project too. The list is not topped up: three
    // existing lines stay three when resetData is false, and five empty ones appear just when
    // there are none.
    if (VKAtr.empty())
        VKAtr.resize(5);
    // The palette only ever holds these colours, in this order, so index i
    // keeps its colour; appending them at every reset would only grow it.
    if (UkladStron.PaletaStatystyk.empty())
        for (int colour : kStatisticsPalette)
            UkladStron.AddPaletteColor(colour);

    // The settings from here on are reset on every call, unlike DanePrzodkowTypKsiegi and the
    // other data fields at the top, which change with resetData alone.
    DanePrzodkowAddOneGeneration = 0;
    DanePrzodkowWyrownajPokolenia = false;
    WydrukDwustronny = false;
    DanePrzodkowMaxGeneration = 0;
    ProbantAddRodzenstwo = false;
    ProbanKsiegaMalzenska = false;
    WydrukDwukartkowy = false;
}
