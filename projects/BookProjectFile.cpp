#include "core/Globals.h"
#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"

// The project file of the book editions (UQ ancestors, QJ descendants).

namespace {

const QString kProject = QStringLiteral("Project");
const QString kCoverLineBreak = QStringLiteral("#@#");

// Files of older versions hold the narrative photo switch as a boolean.
void exchangeNarrativePhotos(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    const QString oldKey = QStringLiteral("PageSchematNarracyjnyPokazZdjecia");
    if (load && s.KeyExists(kProject, oldKey)) {
        p.PageSchematNarracyjnyPokazZdjeciaInt = s.ReadBool(kProject, oldKey, false) ? 1 : 0;
        return;
    }
    s.ExchangeInt(load, kProject, QStringLiteral("PageSchematNarracyjnyPokazZdjeciaInt"),
                  p.PageSchematNarracyjnyPokazZdjeciaInt);
}

// The attribute lines: the file does not hold their number, so a load fills
// only the lines the project has.
void exchangeAttributeLines(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    for (size_t i = 0; i < p.VKAtr.size(); ++i) {
        const QString n = QStringLiteral("VKAtr") + QString::number(i + 1);
        GF_VKAtr& line = p.VKAtr[i];
        s.ExchangeText(load, kProject, n, line.Nazwa);
        s.ExchangeInt(load, kProject, n + QStringLiteral("Dotyczy"), line.Dotyczy);
        s.ExchangeText(load, kProject, n + QStringLiteral("Etykieta"), line.Etykieta);
        s.ExchangeBool(load, kProject, n + QStringLiteral("NewLine"), line.NewLine);
    }
}

// The extra-page files: after a load both lists hold exactly
// PageDodatkoweStronyPlikiNum entries.
void exchangeExtraPageFiles(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    if (load) {
        p.PageDodatkoweStronyPlikiNum = BoundedCount(p.PageDodatkoweStronyPlikiNum);
        p.PageDodatkoweStronyPlikiNameItem.clear();
        p.PageDodatkoweStronyPlikiFilesItem.clear();
    }
    for (int i = 0; i < p.PageDodatkoweStronyPlikiNum; ++i) {
        const QString n = QString::number(i + 1);
        const QString nameKey = QStringLiteral("PageDodatkoweStronyPlikiNameItem_") + n;
        const QString fileKey = QStringLiteral("PageDodatkoweStronyPlikiFilesItem_") + n;
        if (load) {
            p.PageDodatkoweStronyPlikiNameItem.append(s.ReadText(kProject, nameKey, QString()));
            p.PageDodatkoweStronyPlikiFilesItem.append(s.ReadText(kProject, fileKey, QString()));
        } else {
            QString name = p.PageDodatkoweStronyPlikiNameItem.value(i);
            QString file = p.PageDodatkoweStronyPlikiFilesItem.value(i);
            s.ExchangeText(false, kProject, nameKey, name);
            s.ExchangeText(false, kProject, fileKey, file);
        }
    }
}

void exchangeCoverInfo(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    const QString key = QStringLiteral("PageCoverInfo");
    if (load) {
        p.PageCoverInfo = UnescapeLineBreaks(s.ReadText(kProject, key, p.PageCoverInfo), kCoverLineBreak);
        return;
    }
    QString stored = EscapeLineBreaks(p.PageCoverInfo, kCoverLineBreak);
    s.ExchangeText(false, kProject, key, stored);
}

// The book file keeps the women's and men's box colours; entries 10-14 are the chart's.
void exchangeBoxColours(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    for (int i = 0; i < 10; ++i)
        s.ExchangeColor(load, kProject, QStringLiteral("PageSchematGraficznyKolory_") + QString::number(i + 1),
                        p.PageSchematGraficznyKolory[i]);
}

#define F(name) ProjectField{#name, &GF_WachlarzProjekt::name}
#define D(name) ProjectField{#name, &GF_WachlarzProjekt::name, true}

const ProjectField kBookFields[] = {
    // Data source and probant.
    D(KsiegaFileName), D(ProbantID), D(ProbantText), D(ProbantOriginalTxt), D(VKGEDCOMFileName), D(GEDCOM_ID),
    D(DanePrzodkowTypKsiegi), D(DanePrzodkowPustaKsiegaProbant), D(DanePrzodkowPustaKsiegaProbantPlec),
    D(DanePrzodkowPustaKsiegaGenerationNum),
    // Page size and margins.
    F(Szerokosc), F(Wysokosc), F(PageMarginBottom), F(PageMarginLeft), F(PageMarginRight), F(PageMarginTop),
    // Sections.
    F(ShowPageStronaGlowna), F(ShowPageWprowadzenie), F(ShowPageSchematGraficzny), F(ShowPageSchematNarracyjny),
    F(ShowPageStatystyka), F(ShowPageIndeks), F(ShowPageDodatkoweStrony), F(ShowPageWykazOsob),
    // Person list.
    F(PageWykazOsobTextyFont), F(PageWykazOsobTextyFontColor), F(PageWykazOsobZdjeciaType),
    F(PageWykazOsobZdjeciaTypeShowAvatar), F(PageWykazOsobShowFamilyPicture), F(PageWykazOsobZdjeciaPokoleniaIndex),
    // Footer and header.
    F(Footer1Text), F(Footer1Align), F(Footer2Text), F(Footer2Align), F(FooterFont), F(FooterFontColor),
    F(FooterLineColor), F(HeaderText), F(HeaderFont), F(HeaderFontColor), F(HeaderAlign), F(HeaderLineColor),
    F(HeaderLineStyle), F(HeaderAddSectionName),
    // Index.
    F(PageIndeksTitle), F(PageIndeksFont), F(PageIndeksFontColor), F(PageIndeksTitleSpaceY),
    F(PageIndeksShowParentsName), F(PageIndeksShowNumeryStron), F(PageIndeksShowNumeryPrzodka),
    // Narrative and attribute lines.
    F(PageSchematNarracyjnyTitle), F(PageSchematNarracyjnyTitleFont), F(PageSchematNarracyjnyTitleFontColor),
    F(PageSchematNarracyjnyTitleSpaceY), F(PageSchematNarracyjnyPokoleniaSpaceY), F(PageSchematNarracyjnyPokazZdjeciaW), F(PageSchematNarracyjnyPokazZdjeciaH),
    F(PageDanePokazInfoORozwodach), ProjectField{"PageSchematNarracyjnyPokazZdjeciaInt", &exchangeNarrativePhotos},
    F(PageSchematNarracyjnyPokazDzieciJakoLista), F(PageSchematNarracyjnyPokazWspolmalzonkow),
    F(PageSchematNarracyjnyPokazZdjeciaShowAvatar), F(PageSchematNarracyjnyPokazZdjeciaAlways),
    F(PageSchematNarracyjnyPokazZdjeciaPokazRamke), F(PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok),
    F(VKAtrSeperator), F(VKAtrStartEnd), ProjectField{"VKAtr", &exchangeAttributeLines}, F(VKAtrNameBold),
    // Descendants list.
    F(PageSchematListaPotomkowTitle), F(PageSchematListaPotomkowTitleFont), F(PageSchematListaPotomkowTitleFontColor),
    F(PageSchematListaPotomkowTitleSpaceY), F(PageSchematListaPotomkowNazImieFont),
    F(PageSchematListaPotomkowImieFontColor), F(PageSchematListaPotomkowOpisFont),
    F(PageSchematListaPotomkowOpisFontColor), F(PageSchematListaPotomkowKolorLinii),
    F(PageSchematListaPotomkowIndeksyFont), F(PageSchematListaPotomkowIndeksyFontColor),
    // Index headers and entries.
    F(PageIndeksHeaderFont), F(PageIndeksHeaderFontColor), F(PageIndeksHeaderSpaceY), F(PageIndeksHeaderAlign),
    F(PageIndeksItemFont), F(PageIndeksItemFontColor), F(PageIndeksItemLineColor), F(PageIndeksItemLineStyle),
    // Extra pages.
    F(PageDodatkoweStronyTitle), F(PageDodatkoweStronySpaceY), F(PageDodatkoweStronyFont),
    F(PageDodatkoweStronyFontColor), F(PageDodatkoweStronyNum), F(PageDodatkoweStronyPlikiNum),
    F(PageDodatkoweStronyPlikiTxtFont), F(PageDodatkoweStronyPlikiTxtColor),
    ProjectField{"PageDodatkoweStronyPliki", &exchangeExtraPageFiles},
    // Title page.
    F(PageTitleIMGType), F(PageTitleIMGFile), F(PageTitleIMGHeight), F(PageTitleIMGSpaceY), F(PageTitleTitle),
    F(PageTitleSubtitle), F(PageTitleTitleSpaceY), F(PageTitleSubtitleSpaceY), F(PageTitleTitleFont),
    F(PageTitleSubtitleFont), F(PageTitleTitleFontColor), F(PageTitleSubtitleFontColor), F(PageTitleSentecja),
    F(PageTitleLinia1), F(PageTitleLinia2), F(PageTitleSentecjaFont), F(PageTitleLiniaFont),
    F(PageTitleSentecjaFontColor), F(PageTitleLiniaFontColor), F(PageTitleSentecjaOdstepY),
    F(PageTitleSentecjaOdstepX), F(PageTitleSentecjaInterlinia),
    // Statistics.
    F(PageStatystykaTitle), F(PageStatystykaTitleFont), F(PageStatystykaTitleFontColor), F(PageStatystykaTitleSpaceY),
    F(PageStatystykaTableHeaderFont), F(PageStatystykaTableRowFont), F(PageStatystykaTableHeaderFontColor),
    F(PageStatystykaTableRowFontColor), F(PageStatystykaTableSpaceY), F(PageStatystykaWykresColorM),
    F(PageStatystykaWykresColorK), F(PageStatystykaWykresColorLinia), F(ShowStat1), F(ShowStat2), F(ShowStat3),
    F(ShowStat4), F(ShowStat5), F(PageStatystykaTitleWykresPlecKolo), F(PageStatystykaTitleWykresPlecTabela),
    F(PageStatystykaTitleWykresNazwiska), F(PageStatystykaTitleWykresImiona),
    F(PageStatystykaTitleWykresMscurodzenia), F(PageStatystykaStatNumPerPage),
    // Cover.
    F(PageCoverTitle), F(PageCoverTitleFont), F(PageCoverTitleFontColor), F(PageCoverTitleSpaceY),
    ProjectField{"PageCoverInfo", &exchangeCoverInfo}, F(PageCoverInfoFont), F(PageCoverInfoFontColor),
    F(PageCoverInfoSpaceY), F(PageCoverInfoAuto), F(PageCoverInfoAddProbantsFamilies),
    // Narrative generations.
    F(PageSchematNarracyjnyPokoleniaInfoType), F(PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor),
    F(PageSchematNarracyjnyPokoleniaFont), F(PageSchematNarracyjnyPokoleniaFontColor),
    F(PageSchematNarracyjnyOpisFont), F(PageSchematNarracyjnyOpisFontColor),
    // Graphic schema.
    F(PageSchematGraficznyLiczbaPokolen), F(PageSchematGraficznyZdjecia), F(PageSchematGraficznyZdjeciaPokazAvatarPlci),
    F(PageSchematGraficznyUstawieniaLiniaKolor), F(PageSchematGraficznyStronyFont),
    F(PageSchematGraficznyStronyFontColor), F(PageSchematGraficznyStronyArrowColor),
    F(PageSchematGraficznyStronyArrowLineColor), F(PageSchematGraficznyPokoleniaFont),
    F(PageSchematGraficznyPokoleniaFontColor), F(PageSchematGraficznyPokoleniaFillColor),
    F(PageSchematGraficznyPokoleniaBorderColor), F(PageSchematGraficznyFrameHeaderFont),
    F(PageSchematGraficznyFrameHeaderFontColor), F(PageSchematGraficznyFrameDescriptionFont),
    F(PageSchematGraficznyFrameDescriptionFontColor), ProjectField{"PageSchematGraficznyKolory", &exchangeBoxColours},
    F(PageSchematGraficznyKoloryShowShadowM), F(PageSchematGraficznyKoloryShowShadowK),
    // Person list generations.
    F(PageWykazOsobPokoleniaFont), F(PageWykazOsobPokoleniaFontColor), F(PageWykazOsobLiniaPrzerywanaColor),
    F(PageWykazOsobPoleNumerPrzodkaColor), F(PageWykazOsobLiniaRozdzielajacaColor), F(PageWykazOsobPokoleniaInfoType),
    // Person set.
    F(ProbantAddRodzenstwo), F(ProbanKsiegaMalzenska), F(DanePrzodkowAddOneGeneration),
    F(DanePrzodkowWyrownajPokolenia), F(DanePrzodkowMaxGeneration),
    // Printing.
    F(WydrukDwustronny), F(WydrukDwukartkowy),
};

#undef F
#undef D

}  // namespace

std::span<const ProjectField> BookProjectFields() { return kBookFields; }

bool ExchangeBookProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData) {
    XJ_Settings& s = project.Ustawienia;
    s.Clear();
    if (load && !s.LoadFromFile(fileName))
        return false;
    ExchangeBackgroundSection(s, load, project.Tlo);
    ExchangeProjectFields(s, load, project, kBookFields, withData);
    return load ? true : s.SaveToFile(fileName);
}

bool ExchangeProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData) {
    if (IsEditionYV()) {
        if (load)
            project.SetChartDefaults(true);
        return ExchangeChartProjectFile(project, load, fileName, withData);
    }
    if (IsEditionZT()) {
        if (load)
            project.SetTreeDefaults(true);
        return ExchangeTreeProjectFile(project, load, fileName);
    }
    return ExchangeBookProjectFile(project, load, fileName, withData);
}
