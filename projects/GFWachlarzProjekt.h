#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "projects/ChartPersons.h"
#include "projects/GFTlo.h"
#include "projects/OVTree.h"
#include "projects/PlacePhraseList.h"
#include "projects/ProjectAttributes.h"
#include "projects/ProjectSmallRecords.h"
#include "projects/XJSettings.h"

// The publication project that is open: every setting of the four editions
// and the working state that the person-set builder, the book engine and the
// chart layout share. Stored fields carry the names of their project-file
// keys. Lengths are in centimetres, colours 0x00BBGGRR, fonts font spec texts
// ("Tahoma, 10pt" with optional style words).
class GF_WachlarzProjekt {
public:
    GF_WachlarzProjekt();
    GF_WachlarzProjekt(const GF_WachlarzProjekt&) = delete;
    GF_WachlarzProjekt& operator=(const GF_WachlarzProjekt&) = delete;

    // --- Edition defaults
    // The current edition's defaults; resetData also resets the data source
    // and probant (in the chart and tree editions they are always reset).
    void SetDefaults(bool resetData);
    // Edition YV: without resetData page, texts and persons are kept.
    void SetChartDefaults(bool resetData);
    // Edition ZT: nothing happens without resetData.
    void SetTreeDefaults(bool resetData);
    // The chart's sub-header: the family text in the couple view, else the probant's.
    void SetChartSubHeaderDefault();

    // --- Colours
    // Colour part 0-4 of a sex: women 0-4, men 5-9, sex -1 10-14; other codes 0.
    int ChartColor(int part, int sex) const;
    // Part 3, the text colour.
    int ChartTextColor(int sex) const { return ChartColor(3, sex); }

    // --- Ancestors chart slots (g: generation, 1 for the probant's column)
    // 32 frames in the outermost column with AddOneGeneration, else 16.
    int ChartSlotCount() const { return AddOneGeneration ? 32 : 16; }
    int ChartGenerationCount() const { return ChartGenerationCount(ProbanKsiegaMalzenska, AddOneGeneration); }
    // The generations of one side a chart of that view and slots draws: 5
    // in the couple view, else 6, one more with 32 slots.
    static int ChartGenerationCount(bool marital, bool thirtyTwoSlots);
    int ChartSlotIndex(int g, bool left, int p) const;
    // `screen`: drawn for the screen, which shows every box.
    bool IsChartSlotShown(qint64 number, int kind, int g, bool screen) const;
    bool SkipEmptyFrame(int g) const;
    bool SkipEmptyFrameInDrawing(int g, bool screen) const;
    // True when the chart has the ancestor's box of that number and kind: a
    // generation it draws, on a side of its view.
    bool ChartDrawsAncestorBox(qint64 number, int kind) const;

    // --- Data source, probant and person set
    QString KsiegaFileName;  // the project file (a bare name in the book and tree windows, a path in the chart)
    int ProbantID = -1;
    QString ProbantText;
    QString ProbantOriginalTxt;
    QString VKGEDCOMFileName;  // data file: a Kinmara database or a GEDCOM file
    QString GEDCOM_ID;
    QString ProjektUUID;  // when set, names the project media folder
    bool ZLiniiPolecen = false;
    int DanePrzodkowTypKsiegi = 0;  // 0 from data, 1 empty book
    bool IsEmptyBook() const { return DanePrzodkowTypKsiegi == 1; }
    QString DanePrzodkowPustaKsiegaProbant;
    int DanePrzodkowPustaKsiegaProbantPlec = 0;
    int DanePrzodkowPustaKsiegaGenerationNum = 0;
    int WybranyZwiazekID = -1;
    int WybranyMalzonekID = -1;
    bool ProbantAddRodzenstwo = false;
    bool ProbanKsiegaMalzenska = false;  // marital book, couple view of the chart
    int DanePrzodkowAddOneGeneration = 0;
    bool DanePrzodkowWyrownajPokolenia = false;
    int DanePrzodkowMaxGeneration = 0;
    bool PageSchematNarracyjnyPokazWspolmalzonkow = true;
    std::vector<int> RodzenstwoProbanta;
    YV_Baza OsobyWykresu;
    OV_Tree UkladStron;

    // --- Relatives tree (ZT); the generation limits use -1 for no limit
    int TypDrzewa = 0;
    bool ProbantRodzenstwo = false;
    int OgraniczPokoleniaPrzodkow = -1;
    int OgraniczPokoleniaPotomkow = -1;
    XJ_AtrList Atrybuty;

    // --- Working state, not stored
    bool EksportZlecenia = false;
    QString FormatZlecenia;
    QString TwardaSpacja;
    QString TwardaSpacja2;
    XJ_Settings Ustawienia;
    PlacePhraseList FrazyMiejsc;

    // --- Page and background
    double Szerokosc = 0, Wysokosc = 0;
    double PageMarginLeft = 0, PageMarginRight = 0, PageMarginTop = 0, PageMarginBottom = 0;
    double FrameInW = 0, FrameInH = 0, FrameOutW = 0, FrameOutH = 0;
    bool WydrukDwustronny = false;
    bool WydrukDwukartkowy = false;
    GF_Tlo Tlo;

    // --- Book sections
    bool ShowPageStronaGlowna = false, ShowPageWprowadzenie = false, ShowPageSchematGraficzny = false,
         ShowPageSchematNarracyjny = false, ShowPageStatystyka = false, ShowPageIndeks = false,
         ShowPageDodatkoweStrony = false, ShowPageWykazOsob = false;

    // --- Header and footer
    QString HeaderText, HeaderFont;
    int HeaderFontColor = 0;
    double HeaderTop = 0;
    int HeaderAlign = 0;
    int HeaderLineColor = 0;
    int HeaderLineStyle = 0;
    bool HeaderAddSectionName = false;
    QString Header2Text, Header2Font;
    int Header2FontColor = 0;
    double Header2Top = 0;
    QString Footer1Text;
    int Footer1Align = 0;
    QString Footer2Text;
    int Footer2Align = 0;
    QString FooterFont;
    int FooterFontColor = 0;
    int FooterLineColor = 0;
    double FooterTop = 0;

    // --- Title page
    int PageTitleIMGType = 0;  // ornament 1-7, 8 own picture file
    QString PageTitleIMGFile;
    double PageTitleIMGHeight = 0, PageTitleIMGSpaceY = 0;
    QString PageTitleTitle, PageTitleSubtitle;
    double PageTitleTitleSpaceY = 0, PageTitleSubtitleSpaceY = 0;
    QString PageTitleTitleFont, PageTitleSubtitleFont;
    int PageTitleTitleFontColor = 0, PageTitleSubtitleFontColor = 0;
    QString PageTitleSentecja, PageTitleLinia1, PageTitleLinia2;
    QString PageTitleSentecjaFont, PageTitleLiniaFont;
    int PageTitleSentecjaFontColor = 0, PageTitleLiniaFontColor = 0;
    double PageTitleSentecjaOdstepY = 0, PageTitleSentecjaOdstepX = 0, PageTitleSentecjaInterlinia = 0;

    // --- Introduction
    QString PageCoverTitle, PageCoverTitleFont;
    int PageCoverTitleFontColor = 0;
    double PageCoverTitleSpaceY = 0;
    QString PageCoverInfo;  // several lines
    QString PageCoverInfoFont;
    int PageCoverInfoFontColor = 0;
    double PageCoverInfoSpaceY = 0;
    bool PageCoverInfoAuto = false;
    bool PageCoverInfoAddProbantsFamilies = false;

    // --- Index of surnames
    QString PageIndeksTitle, PageIndeksFont;
    int PageIndeksFontColor = 0;
    double PageIndeksTitleSpaceY = 0;
    bool PageIndeksShowParentsName = false, PageIndeksShowNumeryStron = false, PageIndeksShowNumeryPrzodka = false;
    QString PageIndeksHeaderFont;
    int PageIndeksHeaderFontColor = 0;
    double PageIndeksHeaderSpaceY = 0;
    int PageIndeksHeaderAlign = 0;
    QString PageIndeksItemFont;
    int PageIndeksItemFontColor = 0, PageIndeksItemLineColor = 0, PageIndeksItemLineStyle = 0;

    // --- Statistics
    QString PageStatystykaTitle, PageStatystykaTitleFont;
    int PageStatystykaTitleFontColor = 0;
    double PageStatystykaTitleSpaceY = 0;
    QString PageStatystykaTableHeaderFont, PageStatystykaTableRowFont;
    int PageStatystykaTableHeaderFontColor = 0, PageStatystykaTableRowFontColor = 0;
    double PageStatystykaTableSpaceY = 0;
    int PageStatystykaWykresColorM = 0, PageStatystykaWykresColorK = 0, PageStatystykaWykresColorLinia = 0;
    int PageStatystykaStatNumPerPage = 0;
    bool ShowStat1 = false, ShowStat2 = false, ShowStat3 = false, ShowStat4 = false, ShowStat5 = false;
    QString PageStatystykaTitleWykresPlecKolo, PageStatystykaTitleWykresPlecTabela,
        PageStatystykaTitleWykresNazwiska, PageStatystykaTitleWykresImiona, PageStatystykaTitleWykresMscurodzenia;

    // --- Narrative and person attributes
    QString PageSchematNarracyjnyTitle, PageSchematNarracyjnyTitleFont;
    int PageSchematNarracyjnyTitleFontColor = 0;
    double PageSchematNarracyjnyTitleSpaceY = 0;
    double PageSchematNarracyjnyPokoleniaSpaceY = 0;
    double PageSchematNarracyjnyPokazZdjeciaW = 0, PageSchematNarracyjnyPokazZdjeciaH = 0;
    int PageSchematNarracyjnyPokazZdjeciaInt = 0;
    bool PageSchematNarracyjnyPokazDzieciJakoLista = false;
    bool PageSchematNarracyjnyPokazZdjeciaShowAvatar = false;
    bool PageSchematNarracyjnyPokazZdjeciaAlways = false;
    bool PageSchematNarracyjnyPokazZdjeciaPokazRamke = false;
    bool PageDanePokazInfoORozwodach = false;
    int PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok = 0;
    int PageSchematNarracyjnyPokoleniaInfoType = 0;
    int PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor = 0;
    QString PageSchematNarracyjnyPokoleniaFont;
    int PageSchematNarracyjnyPokoleniaFontColor = 0;
    QString PageSchematNarracyjnyOpisFont;
    int PageSchematNarracyjnyOpisFontColor = 0;
    QString VKAtrSeperator;
    QString VKAtrStartEnd;
    bool VKAtrNameBold = false;
    std::vector<GF_VKAtr> VKAtr;

    // --- Descendants list
    QString PageSchematListaPotomkowTitle, PageSchematListaPotomkowTitleFont;
    int PageSchematListaPotomkowTitleFontColor = 0;
    double PageSchematListaPotomkowTitleSpaceY = 0;
    double PageSchematListaPotomkowSpaceY = 0;  // not stored
    QString PageSchematListaPotomkowNazImieFont;
    int PageSchematListaPotomkowImieFontColor = 0;
    QString PageSchematListaPotomkowOpisFont;
    int PageSchematListaPotomkowOpisFontColor = 0;
    int PageSchematListaPotomkowKolorLinii = 0;
    QString PageSchematListaPotomkowIndeksyFont;
    int PageSchematListaPotomkowIndeksyFontColor = 0;

    // --- Pedigree schema of the books and the ancestors chart
    int PageSchematGraficznyLiczbaPokolen = 0;
    int PageSchematGraficznyZdjecia = 0;
    bool PageSchematGraficznyZdjeciaPokazAvatarPlci = false;
    int ZdjeciaOsobyStyle = 0;  // photo style of the chart boxes: 0, 1 or 2
    int PageSchematGraficznyUstawieniaLiniaKolor = 0;
    QString PageSchematGraficznyStronyFont;
    int PageSchematGraficznyStronyFontColor = 0;
    int PageSchematGraficznyStronyArrowColor = 0, PageSchematGraficznyStronyArrowLineColor = 0;
    QString PageSchematGraficznyPokoleniaFont;
    int PageSchematGraficznyPokoleniaFontColor = 0;
    int PageSchematGraficznyPokoleniaFillColor = 0, PageSchematGraficznyPokoleniaBorderColor = 0;
    QString PageSchematGraficznyFrameHeaderFont;
    int PageSchematGraficznyFrameHeaderFontColor = 0;
    QString PageSchematGraficznyFrameDescriptionFont;
    int PageSchematGraficznyFrameDescriptionFontColor = 0;
    QString cPageSchematGraficznyFontName;
    bool PageSchematGraficznyKoloryShowShadowM = false, PageSchematGraficznyKoloryShowShadowK = false;
    // Five parts per sex: women 0-4, men 5-9, not recorded 10-14; part 3 is the text colour.
    int PageSchematGraficznyKolory[15] = {};
    int PageSchematGraficznyKolorLinii = 0;
    int PageSchematGraficznyStylLinii = 0;
    int PageSchematGraficznyKolorLiniiZwiazekProbanat = 0;
    int PageSchematGraficznyKolorIndex = 0, PageSchematGraficznyKolorIndexLinia = 0;
    int PageSchematGraficznyKolorLabels = 0;
    bool PageSchematGraficznyShowIndexGenealogiczny = false;
    int PageSchematGraficznyKFillStyle = 0, PageSchematGraficznyMFillStyle = 0, PageSchematGraficznyOFillStyle = 0;
    int PageSchematGraficznyKFillStyleTransparentLevel = 0, PageSchematGraficznyMFillStyleTransparentLevel = 0,
        PageSchematGraficznyOFillStyleTransparentLevel = 0;

    // --- Ancestors chart texts and boxes
    int PokazNazwiskoForma = 0;  // 1 names and surname, 2 names and maiden name, 3 all three
    bool PokazUrMiejsce = false, PokazZgMiejsce = false, PokazUrTylkoRok = false, PokazZgTylkoRok = false,
         PokazZwMiejsce = false, PokazZwTylkoRok = false, PokazDaneZw = false;
    bool SkipEmptyFrames = false;
    int MaxFontSize = 0;
    bool UrZgOneLine = false;
    bool AddOneGeneration = false;  // 32 outer frames instead of 16

    // --- Person list
    QString PageWykazOsobPokoleniaFont;
    int PageWykazOsobPokoleniaFontColor = 0;
    int PageWykazOsobLiniaPrzerywanaColor = 0, PageWykazOsobPoleNumerPrzodkaColor = 0,
        PageWykazOsobLiniaRozdzielajacaColor = 0;
    int PageWykazOsobPokoleniaInfoType = 0;
    QString PageWykazOsobTextyFont;
    int PageWykazOsobTextyFontColor = 0;
    int PageWykazOsobZdjeciaType = 0;
    bool PageWykazOsobZdjeciaTypeShowAvatar = false;
    int PageWykazOsobZdjeciaPokoleniaIndex = 0;
    bool PageWykazOsobShowFamilyPicture = false;

    // --- Extra pages
    QString PageDodatkoweStronyTitle;
    double PageDodatkoweStronySpaceY = 0;
    QString PageDodatkoweStronyFont;
    int PageDodatkoweStronyFontColor = 0;
    int PageDodatkoweStronyNum = 0;
    int PageDodatkoweStronyPlikiNum = 0;
    QString PageDodatkoweStronyPlikiTxtFont;
    int PageDodatkoweStronyPlikiTxtColor = 0;
    QStringList PageDodatkoweStronyPlikiNameItem;
    QStringList PageDodatkoweStronyPlikiFilesItem;

private:
    void setBookDefaults(bool resetData);
};

// The program's one project.
GF_WachlarzProjekt& Projekt();
