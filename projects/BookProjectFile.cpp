#include "core/FileNames.h"
#include "core/Globals.h"
#include "projects/FieldLimits.h"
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

// A text page ("#" + name) is a file of the projects' text folder, which
// the wizard writes back when the page is edited: a name that would lead
// out of that folder is emptied.
void refuseTextPageFiles(GF_WachlarzProjekt& p, QStringList& refused) {
    for (QString& file : p.PageDodatkoweStronyPlikiFilesItem) {
        if (file.startsWith(QLatin1Char('#')) && !IsPlainFileName(file)) {
            refused.append(file);
            file.clear();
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
// A file name, a font spec, a number within its window's range, centimetres.
#define NAME(name) ProjectField{#name, &GF_WachlarzProjekt::name, true, FieldCheck::FileName}
#define FONT(name) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::FontSpec}
#define R(name, least, most) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::Range, least, most}
#define CM(name) R(name, FieldLimits::LeastCm, FieldLimits::MostCm)

const ProjectField kBookFields[] = {
    // Data source and probant.
    NAME(KsiegaFileName), D(ProbantID), D(ProbantText), D(ProbantOriginalTxt), D(VKGEDCOMFileName), D(GEDCOM_ID),
    D(DanePrzodkowTypKsiegi), D(DanePrzodkowPustaKsiegaProbant), D(DanePrzodkowPustaKsiegaProbantPlec),
    ProjectField{"DanePrzodkowPustaKsiegaGenerationNum", &GF_WachlarzProjekt::DanePrzodkowPustaKsiegaGenerationNum,
                 true, FieldCheck::Range, FieldLimits::LeastEmptyBookGenerations,
                 FieldLimits::MostEmptyBookGenerations},
    // Page size and margins.
    CM(Szerokosc), CM(Wysokosc), CM(PageMarginBottom), CM(PageMarginLeft), CM(PageMarginRight), CM(PageMarginTop),
    // Sections.
    F(ShowPageStronaGlowna), F(ShowPageWprowadzenie), F(ShowPageSchematGraficzny), F(ShowPageSchematNarracyjny),
    F(ShowPageStatystyka), F(ShowPageIndeks), F(ShowPageDodatkoweStrony), F(ShowPageWykazOsob),
    // Person list.
    FONT(PageWykazOsobTextyFont), F(PageWykazOsobTextyFontColor), F(PageWykazOsobZdjeciaType),
    F(PageWykazOsobZdjeciaTypeShowAvatar), F(PageWykazOsobShowFamilyPicture), F(PageWykazOsobZdjeciaPokoleniaIndex),
    // Footer and header.
    F(Footer1Text), F(Footer1Align), F(Footer2Text), F(Footer2Align), FONT(FooterFont), F(FooterFontColor),
    F(FooterLineColor), F(HeaderText), FONT(HeaderFont), F(HeaderFontColor), F(HeaderAlign), F(HeaderLineColor),
    F(HeaderLineStyle), F(HeaderAddSectionName),
    // Index.
    F(PageIndeksTitle), FONT(PageIndeksFont), F(PageIndeksFontColor), CM(PageIndeksTitleSpaceY),
    F(PageIndeksShowParentsName), F(PageIndeksShowNumeryStron), F(PageIndeksShowNumeryPrzodka),
    // Narrative and attribute lines.
    F(PageSchematNarracyjnyTitle), FONT(PageSchematNarracyjnyTitleFont), F(PageSchematNarracyjnyTitleFontColor),
    CM(PageSchematNarracyjnyTitleSpaceY), CM(PageSchematNarracyjnyPokoleniaSpaceY),
    R(PageSchematNarracyjnyPokazZdjeciaW, FieldLimits::LeastPhotoWidthCm, FieldLimits::MostPhotoWidthCm),
    R(PageSchematNarracyjnyPokazZdjeciaH, FieldLimits::LeastPhotoHeightCm, FieldLimits::MostPhotoHeightCm),
    F(PageDanePokazInfoORozwodach), ProjectField{"PageSchematNarracyjnyPokazZdjeciaInt", &exchangeNarrativePhotos},
    F(PageSchematNarracyjnyPokazDzieciJakoLista), F(PageSchematNarracyjnyPokazWspolmalzonkow),
    F(PageSchematNarracyjnyPokazZdjeciaShowAvatar), F(PageSchematNarracyjnyPokazZdjeciaAlways),
    F(PageSchematNarracyjnyPokazZdjeciaPokazRamke), F(PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok),
    F(VKAtrSeperator), F(VKAtrStartEnd), ProjectField{"VKAtr", &exchangeAttributeLines}, F(VKAtrNameBold),
    // Descendants list.
    F(PageSchematListaPotomkowTitle), FONT(PageSchematListaPotomkowTitleFont),
    F(PageSchematListaPotomkowTitleFontColor),
    CM(PageSchematListaPotomkowTitleSpaceY), FONT(PageSchematListaPotomkowNazImieFont),
    F(PageSchematListaPotomkowImieFontColor), FONT(PageSchematListaPotomkowOpisFont),
    F(PageSchematListaPotomkowOpisFontColor), F(PageSchematListaPotomkowKolorLinii),
    FONT(PageSchematListaPotomkowIndeksyFont), F(PageSchematListaPotomkowIndeksyFontColor),
    // Index headers and entries.
    FONT(PageIndeksHeaderFont), F(PageIndeksHeaderFontColor), CM(PageIndeksHeaderSpaceY), F(PageIndeksHeaderAlign),
    FONT(PageIndeksItemFont), F(PageIndeksItemFontColor), F(PageIndeksItemLineColor), F(PageIndeksItemLineStyle),
    // Extra pages.
    F(PageDodatkoweStronyTitle), CM(PageDodatkoweStronySpaceY), FONT(PageDodatkoweStronyFont),
    F(PageDodatkoweStronyFontColor),
    R(PageDodatkoweStronyNum, FieldLimits::LeastNotesPages, FieldLimits::MostNotesPages), F(PageDodatkoweStronyPlikiNum),
    FONT(PageDodatkoweStronyPlikiTxtFont), F(PageDodatkoweStronyPlikiTxtColor),
    ProjectField{"PageDodatkoweStronyPliki", &exchangeExtraPageFiles},
    // Title page.
    F(PageTitleIMGType), F(PageTitleIMGFile), CM(PageTitleIMGHeight), CM(PageTitleIMGSpaceY), F(PageTitleTitle),
    F(PageTitleSubtitle), CM(PageTitleTitleSpaceY), CM(PageTitleSubtitleSpaceY), FONT(PageTitleTitleFont),
    FONT(PageTitleSubtitleFont), F(PageTitleTitleFontColor), F(PageTitleSubtitleFontColor), F(PageTitleSentecja),
    F(PageTitleLinia1), F(PageTitleLinia2), FONT(PageTitleSentecjaFont), FONT(PageTitleLiniaFont),
    F(PageTitleSentecjaFontColor), F(PageTitleLiniaFontColor), CM(PageTitleSentecjaOdstepY),
    CM(PageTitleSentecjaOdstepX), CM(PageTitleSentecjaInterlinia),
    // Statistics.
    F(PageStatystykaTitle), FONT(PageStatystykaTitleFont), F(PageStatystykaTitleFontColor),
    CM(PageStatystykaTitleSpaceY),
    FONT(PageStatystykaTableHeaderFont), FONT(PageStatystykaTableRowFont), F(PageStatystykaTableHeaderFontColor),
    F(PageStatystykaTableRowFontColor), CM(PageStatystykaTableSpaceY), F(PageStatystykaWykresColorM),
    F(PageStatystykaWykresColorK), F(PageStatystykaWykresColorLinia), F(ShowStat1), F(ShowStat2), F(ShowStat3),
    F(ShowStat4), F(ShowStat5), F(PageStatystykaTitleWykresPlecKolo), F(PageStatystykaTitleWykresPlecTabela),
    F(PageStatystykaTitleWykresNazwiska), F(PageStatystykaTitleWykresImiona),
    F(PageStatystykaTitleWykresMscurodzenia), F(PageStatystykaStatNumPerPage),
    // Cover.
    F(PageCoverTitle), FONT(PageCoverTitleFont), F(PageCoverTitleFontColor), CM(PageCoverTitleSpaceY),
    ProjectField{"PageCoverInfo", &exchangeCoverInfo}, FONT(PageCoverInfoFont), F(PageCoverInfoFontColor),
    CM(PageCoverInfoSpaceY), F(PageCoverInfoAuto), F(PageCoverInfoAddProbantsFamilies),
    // Narrative generations.
    F(PageSchematNarracyjnyPokoleniaInfoType), F(PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor),
    FONT(PageSchematNarracyjnyPokoleniaFont), F(PageSchematNarracyjnyPokoleniaFontColor),
    FONT(PageSchematNarracyjnyOpisFont), F(PageSchematNarracyjnyOpisFontColor),
    // Graphic schema.
    F(PageSchematGraficznyLiczbaPokolen), F(PageSchematGraficznyZdjecia), F(PageSchematGraficznyZdjeciaPokazAvatarPlci),
    F(PageSchematGraficznyUstawieniaLiniaKolor), FONT(PageSchematGraficznyStronyFont),
    F(PageSchematGraficznyStronyFontColor), F(PageSchematGraficznyStronyArrowColor),
    F(PageSchematGraficznyStronyArrowLineColor), FONT(PageSchematGraficznyPokoleniaFont),
    F(PageSchematGraficznyPokoleniaFontColor), F(PageSchematGraficznyPokoleniaFillColor),
    F(PageSchematGraficznyPokoleniaBorderColor), FONT(PageSchematGraficznyFrameHeaderFont),
    F(PageSchematGraficznyFrameHeaderFontColor), FONT(PageSchematGraficznyFrameDescriptionFont),
    F(PageSchematGraficznyFrameDescriptionFontColor), ProjectField{"PageSchematGraficznyKolory", &exchangeBoxColours},
    F(PageSchematGraficznyKoloryShowShadowM), F(PageSchematGraficznyKoloryShowShadowK),
    // Person list generations.
    FONT(PageWykazOsobPokoleniaFont), F(PageWykazOsobPokoleniaFontColor), F(PageWykazOsobLiniaPrzerywanaColor),
    F(PageWykazOsobPoleNumerPrzodkaColor), F(PageWykazOsobLiniaRozdzielajacaColor), F(PageWykazOsobPokoleniaInfoType),
    // Person set.
    F(ProbantAddRodzenstwo), F(ProbanKsiegaMalzenska), F(DanePrzodkowAddOneGeneration),
    F(DanePrzodkowWyrownajPokolenia), F(DanePrzodkowMaxGeneration),
    // Printing.
    F(WydrukDwustronny), F(WydrukDwukartkowy),
};

#undef F
#undef D
#undef NAME
#undef FONT
#undef R
#undef CM

}  // namespace

std::span<const ProjectField> BookProjectFields() { return kBookFields; }

bool ExchangeBookProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData) {
    XJ_Settings& s = project.Ustawienia;
    s.Clear();
    if (load && !s.LoadFromFile(fileName))
        return false;
    ExchangeBackgroundSection(s, load, project.Tlo);
    QStringList refused;
    ExchangeProjectFields(s, load, project, kBookFields, withData, &refused);
    if (!load)
        return s.SaveToFile(fileName);
    refuseTextPageFiles(project, refused);
    TellRefusedFileNames(fileName, refused);
    return true;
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
