/*
 * Loads and saves the settings of a project, in both directions through the same code, with the
 * load flag choosing the direction. ExchangeProjectFile picks the reader and writer for the
 * running edition. For a book the work is handed to ExchangeProjectSettings as a lambda, which
 * exchanges the background section and then the rows of kBookFields. Most rows point straight at a
 * member of GF_WachlarzProjekt; where the stored form differs from the member, the row names one
 * of the exchange functions above the table. The names of text pages are checked last, since they
 * must have been loaded by then.
 */
#include <algorithm>

#include "core/FileNames.h"
#include "core/Globals.h"
#include "projects/FieldLimits.h"
#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"

// The project file of the book editions (UQ ancestors, QJ descendants).

namespace {

const QString kProject = QStringLiteral("Project");
// Stands for a line break in the stored cover text. Files already written hold this marker, so
// with another value here it would show up in their text instead of turning back into a break.
const QString kCoverLineBreak = QStringLiteral("#@#");

// Files of older versions hold the narrative photo switch as a boolean.
void exchangeNarrativePhotos(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    const QString oldKey = QStringLiteral("PageSchematNarracyjnyPokazZdjecia");
    // The old key wins whenever it is present, even if the file has the newer integer key too:
    // true gives 1, false gives 0. A save never takes this branch, so it deals with the integer
    // key alone.
    if (load && s.KeyExists(kProject, oldKey)) {
        p.PageSchematNarracyjnyPokazZdjeciaInt = s.ReadBool(kProject, oldKey, false) ? 1 : 0;
        return;
    }
    s.ExchangeInt(load, kProject, QStringLiteral("PageSchematNarracyjnyPokazZdjeciaInt"),
                  p.PageSchematNarracyjnyPokazZdjeciaInt);
    // Only a loaded number is brought into range, so -3 in a file becomes 0. A save passes the
    // member on as it is.
    if (load)
        p.PageSchematNarracyjnyPokazZdjeciaInt =
            std::clamp(p.PageSchematNarracyjnyPokazZdjeciaInt, 0, FieldLimits::MostPhotoFrame);
}

// The attribute lines: the file does not hold their number, so a load fills
// only the lines the project has.
void exchangeAttributeLines(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    // The keys count from 1 and the vector from 0: entry 0 is stored as VKAtr1, VKAtr1Dotyczy,
    // VKAtr1Etykieta and VKAtr1NewLine. With an empty vector nothing is read or written, so the
    // lines have to exist before a load.
    for (size_t i = 0; i < p.VKAtr.size(); ++i) {
        const QString n = QStringLiteral("VKAtr") + QString::number(i + 1);
        GF_VKAtr& line = p.VKAtr[i];
        s.ExchangeText(load, kProject, n, line.Nazwa);
        s.ExchangeInt(load, kProject, n + QStringLiteral("Dotyczy"), line.Dotyczy);
        // The scope is a choice from a fixed range, so a number outside it is moved to the nearer
        // end before other code sees it.
        if (load)
            line.Dotyczy = std::clamp(line.Dotyczy, 0, FieldLimits::MostAttributeScope);
        s.ExchangeText(load, kProject, n + QStringLiteral("Etykieta"), line.Etykieta);
        s.ExchangeBool(load, kProject, n + QStringLiteral("NewLine"), line.NewLine);
    }
}

// The extra-page files: after a load both lists hold exactly
// PageDodatkoweStronyPlikiNum entries, no more than the file has.
void exchangeExtraPageFiles(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    // A load starts from the count already in the project, so the row PageDodatkoweStronyPlikiNum
    // has to be exchanged before this function runs; it stands earlier in kBookFields and should
    // stay there.
    if (load) {
        // Both stems are passed on, since one extra page is spread over two keys, its name and its
        // file, which share the same number.
        static constexpr QLatin1StringView kStems[] = {QLatin1StringView("PageDodatkoweStronyPlikiNameItem_"),
                                                       QLatin1StringView("PageDodatkoweStronyPlikiFilesItem_")};
        p.PageDodatkoweStronyPlikiNum = PresentItemCount(s, kProject, kStems, p.PageDodatkoweStronyPlikiNum);
        // Both lists are emptied because the loop below appends. With two old entries left in
        // place and three read, the lists would hold five while the count says three, and the old
        // ones would come first.
        p.PageDodatkoweStronyPlikiNameItem.clear();
        p.PageDodatkoweStronyPlikiFilesItem.clear();
    }
    for (int i = 0; i < p.PageDodatkoweStronyPlikiNum; ++i) {
        const QString n = QString::number(i + 1);
        const QString nameKey = QStringLiteral("PageDodatkoweStronyPlikiNameItem_") + n;
        const QString fileKey = QStringLiteral("PageDodatkoweStronyPlikiFilesItem_") + n;
        // Each number adds one entry to both lists, an empty text where a key is missing. That
        // keeps entry i of the names paired with entry i of the files.
        if (load) {
            p.PageDodatkoweStronyPlikiNameItem.append(s.ReadText(kProject, nameKey, QString()));
            p.PageDodatkoweStronyPlikiFilesItem.append(s.ReadText(kProject, fileKey, QString()));
        } else {
            // QStringList::value gives an empty text for an index past the end, so a count of 3
            // with only two names writes an empty third name instead of reading outside the list.
            // The copies are needed because ExchangeText works on a variable, and value returns a
            // temporary.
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
    // A refused name is cleared and not removed, so the list keeps its length and its pairing with
    // the titles and the count. The name is noted in the refused list before the clearing, which
    // would otherwise lose it. Entries without the leading "#" are not looked at here.
    for (QString& file : p.PageDodatkoweStronyPlikiFilesItem) {
        if (file.startsWith(QLatin1Char('#')) && !IsPlainFileName(file)) {
            refused.append(file);
            file.clear();
        }
    }
}

// The cover text may span several lines but is stored as one value, so its breaks are swapped for
// the marker on a save and restored on a load.
void exchangeCoverInfo(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    const QString key = QStringLiteral("PageCoverInfo");
    if (load) {
        // The present text serves as the default, so a file without the key leaves it in place.
        // That default passes through the same unescaping as a stored text.
        p.PageCoverInfo = UnescapeLineBreaks(s.ReadText(kProject, key, p.PageCoverInfo), kCoverLineBreak);
        return;
    }
    // The escaped form goes into a copy, so the project's own text keeps its real line breaks
    // after a save.
    QString stored = EscapeLineBreaks(p.PageCoverInfo, kCoverLineBreak);
    s.ExchangeText(false, kProject, key, stored);
}

// The book file keeps the women's and men's box colours; entries 10-14 are the chart's.
void exchangeBoxColours(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    // Entries 0 to 9 go under keys ending in _1 to _10. The chart's project file uses the same key
    // names for all fifteen entries, so the numbering has to stay the same in both.
    for (int i = 0; i < 10; ++i) {
        int& colour = p.PageSchematGraficznyKolory[i];
        s.ExchangeColor(load, kProject, QStringLiteral("PageSchematGraficznyKolory_") + QString::number(i + 1), colour);
        // The colour is a reference into the project, so the clamp changes the project itself. It
        // runs in both directions, after the exchange.
        colour = std::clamp(colour, FieldLimits::LeastColour, FieldLimits::MostColour);
    }
}

// The key in the file is the spelling of the member, through #name. Renaming a member of
// GF_WachlarzProjekt therefore renames its key too, and values stored under the old name are no
// longer found.
#define F(name) ProjectField{#name, &GF_WachlarzProjekt::name}
// Differs from F only in the third value, true. In this table the rows carrying it are those on
// the data source and the probant, the group that opens the table.
#define D(name) ProjectField{#name, &GF_WachlarzProjekt::name, true}
// A file name, a font spec, a number within its window's range, centimetres.
#define NAME(name) ProjectField{#name, &GF_WachlarzProjekt::name, true, FieldCheck::FileName}
#define FONT(name) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::FontSpec}
// The limits come from the row itself, so each number can have a range of its own. CM and COLOUR
// below are this macro with fixed limits: a change to LeastCm or MostCm reaches all the centimetre
// rows at once.
#define R(name, least, most) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::Range, least, most}
// The same range check as R, with the flag of D added.
#define DR(name, least, most) ProjectField{#name, &GF_WachlarzProjekt::name, true, FieldCheck::Range, least, most}
#define CM(name) R(name, FieldLimits::LeastCm, FieldLimits::MostCm)
#define COLOUR(name) R(name, FieldLimits::LeastColour, FieldLimits::MostColour)

// One row for each stored setting, used for loading and saving alike, so a new plain setting needs
// only a member and a row here. In a row with an exchange function the function builds its own
// keys: "PageDodatkoweStronyPliki", for example, is not a key that exchangeExtraPageFiles reads or
// writes.
const ProjectField kBookFields[] = {
    // Data source and probant.
    NAME(KsiegaFileName), DR(ProbantID, FieldLimits::LeastId, FieldLimits::MostId), D(ProbantText), D(ProbantOriginalTxt), D(VKGEDCOMFileName), D(GEDCOM_ID),
    DR(DanePrzodkowTypKsiegi, 0, FieldLimits::MostBookType), D(DanePrzodkowPustaKsiegaProbant), DR(DanePrzodkowPustaKsiegaProbantPlec, 0, FieldLimits::MostSex),
    ProjectField{"DanePrzodkowPustaKsiegaGenerationNum", &GF_WachlarzProjekt::DanePrzodkowPustaKsiegaGenerationNum,
                 true, FieldCheck::Range, FieldLimits::LeastEmptyBookGenerations,
                 FieldLimits::MostEmptyBookGenerations},
    // Page size and margins.
    CM(Szerokosc), CM(Wysokosc), CM(PageMarginBottom), CM(PageMarginLeft), CM(PageMarginRight), CM(PageMarginTop),
    // Sections.
    F(ShowPageStronaGlowna), F(ShowPageWprowadzenie), F(ShowPageSchematGraficzny), F(ShowPageSchematNarracyjny),
    F(ShowPageStatystyka), F(ShowPageIndeks), F(ShowPageDodatkoweStrony), F(ShowPageWykazOsob),
    // Person list.
    FONT(PageWykazOsobTextyFont), COLOUR(PageWykazOsobTextyFontColor), R(PageWykazOsobZdjeciaType, 0, FieldLimits::MostPhotoFrame),
    F(PageWykazOsobZdjeciaTypeShowAvatar), F(PageWykazOsobShowFamilyPicture), R(PageWykazOsobZdjeciaPokoleniaIndex, 0, FieldLimits::MostPhotoGenerations),
    // Footer and header.
    F(Footer1Text), R(Footer1Align, 0, FieldLimits::MostAlignment), F(Footer2Text), R(Footer2Align, 0, FieldLimits::MostAlignment), FONT(FooterFont), COLOUR(FooterFontColor),
    COLOUR(FooterLineColor), F(HeaderText), FONT(HeaderFont), COLOUR(HeaderFontColor), R(HeaderAlign, 0, FieldLimits::MostAlignment), COLOUR(HeaderLineColor),
    R(HeaderLineStyle, 0, FieldLimits::MostHeaderLineStyle), F(HeaderAddSectionName),
    // Index.
    F(PageIndeksTitle), FONT(PageIndeksFont), COLOUR(PageIndeksFontColor), CM(PageIndeksTitleSpaceY),
    F(PageIndeksShowParentsName), F(PageIndeksShowNumeryStron), F(PageIndeksShowNumeryPrzodka),
    // Narrative and attribute lines.
    F(PageSchematNarracyjnyTitle), FONT(PageSchematNarracyjnyTitleFont), COLOUR(PageSchematNarracyjnyTitleFontColor),
    CM(PageSchematNarracyjnyTitleSpaceY), CM(PageSchematNarracyjnyPokoleniaSpaceY),
    R(PageSchematNarracyjnyPokazZdjeciaW, FieldLimits::LeastPhotoWidthCm, FieldLimits::MostPhotoWidthCm),
    R(PageSchematNarracyjnyPokazZdjeciaH, FieldLimits::LeastPhotoHeightCm, FieldLimits::MostPhotoHeightCm),
    F(PageDanePokazInfoORozwodach), ProjectField{"PageSchematNarracyjnyPokazZdjeciaInt", &exchangeNarrativePhotos},
    F(PageSchematNarracyjnyPokazDzieciJakoLista), F(PageSchematNarracyjnyPokazWspolmalzonkow),
    F(PageSchematNarracyjnyPokazZdjeciaShowAvatar), F(PageSchematNarracyjnyPokazZdjeciaAlways),
    F(PageSchematNarracyjnyPokazZdjeciaPokazRamke), R(PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok, 0, FieldLimits::MostGenerations),
    F(VKAtrSeperator), F(VKAtrStartEnd), ProjectField{"VKAtr", &exchangeAttributeLines}, F(VKAtrNameBold),
    // Descendants list.
    F(PageSchematListaPotomkowTitle), FONT(PageSchematListaPotomkowTitleFont),
    COLOUR(PageSchematListaPotomkowTitleFontColor),
    CM(PageSchematListaPotomkowTitleSpaceY), FONT(PageSchematListaPotomkowNazImieFont),
    COLOUR(PageSchematListaPotomkowImieFontColor), FONT(PageSchematListaPotomkowOpisFont),
    COLOUR(PageSchematListaPotomkowOpisFontColor), COLOUR(PageSchematListaPotomkowKolorLinii),
    FONT(PageSchematListaPotomkowIndeksyFont), COLOUR(PageSchematListaPotomkowIndeksyFontColor),
    // Index headers and entries.
    FONT(PageIndeksHeaderFont), COLOUR(PageIndeksHeaderFontColor), CM(PageIndeksHeaderSpaceY), R(PageIndeksHeaderAlign, 0, FieldLimits::MostAlignment),
    FONT(PageIndeksItemFont), COLOUR(PageIndeksItemFontColor), COLOUR(PageIndeksItemLineColor), R(PageIndeksItemLineStyle, 0, FieldLimits::MostIndexLineStyle),
    // Extra pages.
    F(PageDodatkoweStronyTitle), CM(PageDodatkoweStronySpaceY), FONT(PageDodatkoweStronyFont),
    COLOUR(PageDodatkoweStronyFontColor),
    R(PageDodatkoweStronyNum, FieldLimits::LeastNotesPages, FieldLimits::MostNotesPages), R(PageDodatkoweStronyPlikiNum, 0, kMaxStoredListLength),
    FONT(PageDodatkoweStronyPlikiTxtFont), COLOUR(PageDodatkoweStronyPlikiTxtColor),
    ProjectField{"PageDodatkoweStronyPliki", &exchangeExtraPageFiles},
    // Title page.
    R(PageTitleIMGType, 0, FieldLimits::MostTitlePicture), F(PageTitleIMGFile), CM(PageTitleIMGHeight), CM(PageTitleIMGSpaceY), F(PageTitleTitle),
    F(PageTitleSubtitle), CM(PageTitleTitleSpaceY), CM(PageTitleSubtitleSpaceY), FONT(PageTitleTitleFont),
    FONT(PageTitleSubtitleFont), COLOUR(PageTitleTitleFontColor), COLOUR(PageTitleSubtitleFontColor), F(PageTitleSentecja),
    F(PageTitleLinia1), F(PageTitleLinia2), FONT(PageTitleSentecjaFont), FONT(PageTitleLiniaFont),
    COLOUR(PageTitleSentecjaFontColor), COLOUR(PageTitleLiniaFontColor), CM(PageTitleSentecjaOdstepY),
    CM(PageTitleSentecjaOdstepX), CM(PageTitleSentecjaInterlinia),
    // Statistics.
    F(PageStatystykaTitle), FONT(PageStatystykaTitleFont), COLOUR(PageStatystykaTitleFontColor),
    CM(PageStatystykaTitleSpaceY),
    FONT(PageStatystykaTableHeaderFont), FONT(PageStatystykaTableRowFont), COLOUR(PageStatystykaTableHeaderFontColor),
    COLOUR(PageStatystykaTableRowFontColor), CM(PageStatystykaTableSpaceY), COLOUR(PageStatystykaWykresColorM),
    COLOUR(PageStatystykaWykresColorK), COLOUR(PageStatystykaWykresColorLinia), F(ShowStat1), F(ShowStat2), F(ShowStat3),
    F(ShowStat4), F(ShowStat5), F(PageStatystykaTitleWykresPlecKolo), F(PageStatystykaTitleWykresPlecTabela),
    F(PageStatystykaTitleWykresNazwiska), F(PageStatystykaTitleWykresImiona),
    F(PageStatystykaTitleWykresMscurodzenia), R(PageStatystykaStatNumPerPage, 0, FieldLimits::MostChartsPerPage),
    // Cover.
    F(PageCoverTitle), FONT(PageCoverTitleFont), COLOUR(PageCoverTitleFontColor), CM(PageCoverTitleSpaceY),
    ProjectField{"PageCoverInfo", &exchangeCoverInfo}, FONT(PageCoverInfoFont), COLOUR(PageCoverInfoFontColor),
    CM(PageCoverInfoSpaceY), F(PageCoverInfoAuto), F(PageCoverInfoAddProbantsFamilies),
    // Narrative generations.
    R(PageSchematNarracyjnyPokoleniaInfoType, 0, FieldLimits::MostGenerationCaption), COLOUR(PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor),
    FONT(PageSchematNarracyjnyPokoleniaFont), COLOUR(PageSchematNarracyjnyPokoleniaFontColor),
    FONT(PageSchematNarracyjnyOpisFont), COLOUR(PageSchematNarracyjnyOpisFontColor),
    // Graphic schema.
    R(PageSchematGraficznyLiczbaPokolen, 0, FieldLimits::MostSchemaLayout), R(PageSchematGraficznyZdjecia, 0, FieldLimits::MostPhotoFrame), F(PageSchematGraficznyZdjeciaPokazAvatarPlci),
    COLOUR(PageSchematGraficznyUstawieniaLiniaKolor), FONT(PageSchematGraficznyStronyFont),
    COLOUR(PageSchematGraficznyStronyFontColor), COLOUR(PageSchematGraficznyStronyArrowColor),
    COLOUR(PageSchematGraficznyStronyArrowLineColor), FONT(PageSchematGraficznyPokoleniaFont),
    COLOUR(PageSchematGraficznyPokoleniaFontColor), COLOUR(PageSchematGraficznyPokoleniaFillColor),
    COLOUR(PageSchematGraficznyPokoleniaBorderColor), FONT(PageSchematGraficznyFrameHeaderFont),
    COLOUR(PageSchematGraficznyFrameHeaderFontColor), FONT(PageSchematGraficznyFrameDescriptionFont),
    COLOUR(PageSchematGraficznyFrameDescriptionFontColor), ProjectField{"PageSchematGraficznyKolory", &exchangeBoxColours},
    COLOUR(PageSchematGraficznyKoloryShowShadowM), COLOUR(PageSchematGraficznyKoloryShowShadowK),
    // Person list generations.
    FONT(PageWykazOsobPokoleniaFont), COLOUR(PageWykazOsobPokoleniaFontColor), COLOUR(PageWykazOsobLiniaPrzerywanaColor),
    COLOUR(PageWykazOsobPoleNumerPrzodkaColor), COLOUR(PageWykazOsobLiniaRozdzielajacaColor), R(PageWykazOsobPokoleniaInfoType, 0, FieldLimits::MostGenerationCaption),
    // Person set.
    F(ProbantAddRodzenstwo), F(ProbanKsiegaMalzenska), R(DanePrzodkowAddOneGeneration, 0, 1),
    F(DanePrzodkowWyrownajPokolenia), R(DanePrzodkowMaxGeneration, 0, FieldLimits::MostGenerations),
    // Printing.
    F(WydrukDwustronny), F(WydrukDwukartkowy),
};

#undef F
#undef D
#undef NAME
#undef FONT
#undef R
#undef DR
#undef CM
#undef COLOUR

}  // namespace

// The span looks into a table that lives as long as the program, so a caller may keep it without
// copying the rows.
std::span<const ProjectField> BookProjectFields() { return kBookFields; }

// The lambda holds project, load and withData by reference, so it must have run before this
// function returns. It serves books alone; the choice of edition is made in ExchangeProjectFile.
bool ExchangeBookProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData) {
    return ExchangeProjectSettings(project, load, fileName, [&](XJ_Settings& s, QStringList& refused) {
        ExchangeBackgroundSection(s, load, project.Tlo);
        // The field checks and the text page check below add to the same list, so the refused
        // names of both end up together.
        ExchangeProjectFields(s, load, project, kBookFields, withData, &refused);
        // This has to follow the field exchange, which fills the list of files being checked. On a
        // save the names are left alone.
        if (load)
            refuseTextPageFiles(project, refused);
    });
}

// Editions are tested in turn, chart first and tree second; whatever is neither is handled as a
// book. The returned value is that of the function chosen.
bool ExchangeProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData) {
    if (IsEditionYV()) {
        // The defaults go in before the file is read. Set afterwards, they would overwrite the
        // values just loaded. A save skips them, since they would replace the very settings to be
        // written.
        if (load)
            project.SetChartDefaults(true);
        return ExchangeChartProjectFile(project, load, fileName, withData);
    }
    if (IsEditionZT()) {
        if (load)
            project.SetTreeDefaults(true);
        // The tree's function takes no withData, so the caller's choice has no effect in this
        // edition.
        return ExchangeTreeProjectFile(project, load, fileName);
    }
    // Unlike the two branches above, this one sets no defaults before the load.
    return ExchangeBookProjectFile(project, load, fileName, withData);
}
