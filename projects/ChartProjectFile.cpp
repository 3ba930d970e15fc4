#include <algorithm>

#include "projects/FieldLimits.h"
#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"

// The project file of the ancestors chart (YV): the chart's settings and,
// with the data source, its person boxes in section "Data".

namespace {

const QString kProject = QStringLiteral("Project");
const QString kData = QStringLiteral("Data");
const QString kDescriptionLineBreak = QStringLiteral("#$#$#");

// The chart keeps all fifteen box colours.
void exchangeBoxColours(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    for (int i = 0; i < 15; ++i) {
        int& colour = p.PageSchematGraficznyKolory[i];
        s.ExchangeColor(load, kProject, QStringLiteral("PageSchematGraficznyKolory_") + QString::number(i + 1), colour);
        colour = std::clamp(colour, FieldLimits::LeastColour, FieldLimits::MostColour);
    }
}

// The photo style of the boxes (0, 1, 2) has a key of its own; files of
// older versions hold only the silhouette switch, which stands for style 1 or 0.
void exchangePhotoStyle(XJ_Settings& s, bool load, GF_WachlarzProjekt& p) {
    const QString oldKey = QStringLiteral("PageSchematGraficznyZdjeciaPokazAvatarPlci");
    if (load && s.KeyExists(kProject, oldKey) && !s.KeyExists(kProject, QStringLiteral("ZdjeciaOsobyStyle"))) {
        p.ZdjeciaOsobyStyle = s.ReadBool(kProject, oldKey, false) ? 1 : 0;
        return;
    }
    s.ExchangeInt(load, kProject, QStringLiteral("ZdjeciaOsobyStyle"), p.ZdjeciaOsobyStyle);
    if (load)
        p.ZdjeciaOsobyStyle = std::clamp(p.ZdjeciaOsobyStyle, 0, FieldLimits::MostPhotoStyle);
}

void exchangeDate(XJ_Settings& s, bool load, const QString& key, __VKData& date) {
    if (load) {
        date.FromStorageText(s.ReadText(kData, key, date.ToStorageText()));
        return;
    }
    QString stored = date.ToStorageText();
    s.ExchangeText(false, kData, key, stored);
}

// Person n of the file (from 1).
void exchangePerson(XJ_Settings& s, bool load, int n, YV_Osoba& o) {
    const QString k = '_' + QString::number(n);
    s.ExchangeInt64(load, kData, "Numer" + k, o.Numer);
    s.ExchangeInt(load, kData, "Type" + k, o.Type);
    s.ExchangeInt(load, kData, "Plec" + k, o.Plec);
    s.ExchangeText(load, kData, "Imie" + k, o.Imie);
    s.ExchangeText(load, kData, "Nazwisko" + k, o.Nazwisko);
    s.ExchangeText(load, kData, "Rodowe" + k, o.Rodowe);
    // Only a box with a suffix has the key: files of boxes without one are
    // as older versions wrote them.
    if (load)
        o.Sufiks = s.ReadText(kData, "Sufiks" + k, QString());
    else if (!o.Sufiks.isEmpty())
        s.ExchangeText(false, kData, "Sufiks" + k, o.Sufiks);
    exchangeDate(s, load, "UrData" + k, o.UrData);
    s.ExchangeText(load, kData, "UrMsc" + k, o.UrMsc);
    exchangeDate(s, load, "cZgData" + k, o.cZgData);
    s.ExchangeText(load, kData, "ZgMsc" + k, o.ZgMsc);
    s.ExchangeBool(load, kData, "Zg" + k, o.Zg);
    exchangeDate(s, load, "ZwData" + k, o.ZwData);
    s.ExchangeText(load, kData, "ZwMsc" + k, o.ZwMsc);
    // Only the probant's box among his siblings has the key.
    if (load)
        o.Probant = s.ReadBool(kData, "Probant" + k, false);
    else if (o.Probant)
        s.ExchangeBool(false, kData, "Probant" + k, o.Probant);
    // Only a box that points to an ancestor's first box has these keys.
    if (load) {
        o.NumerPierwszegoWystapienia = s.ReadInt64(kData, "NumerPierwszegoWystapienia" + k, -1);
        o.TypPierwszegoWystapienia = s.ReadInt(kData, "TypPierwszegoWystapienia" + k, -1);
    } else if (o.IsRepeat()) {
        s.ExchangeInt64(false, kData, "NumerPierwszegoWystapienia" + k, o.NumerPierwszegoWystapienia);
        s.ExchangeInt(false, kData, "TypPierwszegoWystapienia" + k, o.TypPierwszegoWystapienia);
    }
    if (load) {
        o.AddPhoto(s.ReadText(kData, "Zdjecie" + k, QString()));
        o.SetDescription(UnescapeLineBreaks(s.ReadText(kData, "Opis" + k, QString()), kDescriptionLineBreak));
        return;
    }
    // The photo as stored: a local copy keeps its bare "local_" name.
    QString photo = o.Zdjecie.isEmpty() ? QString() : o.Zdjecie.first();
    QString description = EscapeLineBreaks(o.GetDescription(), kDescriptionLineBreak);
    s.ExchangeText(false, kData, "Zdjecie" + k, photo);
    s.ExchangeText(false, kData, "Opis" + k, description);
}

// The keys of person n are these stems followed by n.
constexpr QLatin1StringView kPersonKeyStems[] = {
    QLatin1StringView("Numer_"),  QLatin1StringView("Type_"),    QLatin1StringView("Plec_"),
    QLatin1StringView("Imie_"),   QLatin1StringView("Nazwisko_"), QLatin1StringView("Rodowe_"),
    QLatin1StringView("Sufiks_"),
    QLatin1StringView("UrData_"), QLatin1StringView("UrMsc_"),    QLatin1StringView("cZgData_"),
    QLatin1StringView("ZgMsc_"),  QLatin1StringView("Zg_"),       QLatin1StringView("ZwData_"),
    QLatin1StringView("ZwMsc_"),  QLatin1StringView("Probant_"),  QLatin1StringView("NumerPierwszegoWystapienia_"),
    QLatin1StringView("TypPierwszegoWystapienia_"),  QLatin1StringView("Zdjecie_"), QLatin1StringView("Opis_")};

// The number of persons and, with the data source, the persons themselves
// (appended on load).
void exchangePersons(XJ_Settings& s, bool load, YV_Baza& persons, bool withData) {
    int count = persons.Count();
    if (load)
        // Without the key there are no persons to read, nor more than the
        // file holds.
        count = PresentItemCount(s, kData, kPersonKeyStems, s.ReadInt(kData, QStringLiteral("Count"), 0));
    else
        s.ExchangeInt(false, kData, QStringLiteral("Count"), count);
    if (!withData)
        return;
    for (int n = 1; n <= count; ++n) {
        if (load) {
            YV_Osoba person;
            exchangePerson(s, true, n, person);
            persons.Add(person);
        } else {
            exchangePerson(s, false, n, persons.GetPerson(n - 1));
        }
    }
}

#define F(name) ProjectField{#name, &GF_WachlarzProjekt::name}
#define D(name) ProjectField{#name, &GF_WachlarzProjekt::name, true}
// A font spec, a number within its window's range, centimetres.
#define FONT(name) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::FontSpec}
#define R(name, least, most) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::Range, least, most}
#define CM(name) R(name, FieldLimits::LeastCm, FieldLimits::MostCm)
#define COLOUR(name) R(name, FieldLimits::LeastColour, FieldLimits::MostColour)
#define FRAME_W(name) R(name, FieldLimits::LeastFrameWidthCm, FieldLimits::MostFrameWidthCm)
#define FRAME_H(name) R(name, FieldLimits::LeastFrameHeightCm, FieldLimits::MostFrameHeightCm)

const ProjectField kChartFields[] = {
    R(PokazNazwiskoForma, FieldLimits::LeastNameForm, FieldLimits::MostNameForm), F(PokazUrMiejsce), F(PokazZgMiejsce), F(PokazUrTylkoRok), F(PokazZgTylkoRok),
    F(PokazZwMiejsce), F(PokazZwTylkoRok), F(PokazDaneZw), F(SkipEmptyFrames),
    R(MaxFontSize, FieldLimits::LeastChartBoxFontSize, FieldLimits::MostChartBoxFontSize), F(AddOneGeneration),
    F(UrZgOneLine), D(ProbanKsiegaMalzenska), D(ProbantAddRodzenstwo), F(PageSchematGraficznyShowIndexGenealogiczny),
    D(HeaderText), FONT(HeaderFont), COLOUR(HeaderFontColor), CM(HeaderTop), D(Header2Text), FONT(Header2Font),
    COLOUR(Header2FontColor), CM(Header2Top), D(Footer1Text), FONT(FooterFont), COLOUR(FooterFontColor), CM(FooterTop),
    FRAME_W(FrameInW), FRAME_H(FrameInH), FRAME_W(FrameOutW), FRAME_H(FrameOutH), R(PageTitleIMGType, 0, FieldLimits::MostTitlePicture),
    CM(PageTitleIMGHeight),
    CM(PageTitleIMGSpaceY), F(PageTitleIMGFile), F(cPageSchematGraficznyFontName),
    ProjectField{"PageSchematGraficznyKolory", &exchangeBoxColours}, COLOUR(PageSchematGraficznyKolorLinii),
    R(PageSchematGraficznyStylLinii, 0, FieldLimits::MostLineStyle), COLOUR(PageSchematGraficznyKolorLiniiZwiazekProbanat),
    COLOUR(PageSchematGraficznyKolorIndex), COLOUR(PageSchematGraficznyKolorIndexLinia), COLOUR(PageSchematGraficznyKolorLabels),
    R(PageSchematGraficznyKFillStyle, 0, FieldLimits::MostFillStyle), R(PageSchematGraficznyMFillStyle, 0, FieldLimits::MostFillStyle), R(PageSchematGraficznyOFillStyle, 0, FieldLimits::MostFillStyle),
    R(PageSchematGraficznyKFillStyleTransparentLevel, FieldLimits::LeastPercent, FieldLimits::MostPercent), R(PageSchematGraficznyMFillStyleTransparentLevel, FieldLimits::LeastPercent, FieldLimits::MostPercent),
    R(PageSchematGraficznyOFillStyleTransparentLevel, FieldLimits::LeastPercent, FieldLimits::MostPercent), R(PageSchematGraficznyZdjecia, 0, FieldLimits::MostPhotoFrame),
    ProjectField{"ZdjeciaOsobyStyle", &exchangePhotoStyle},
};

#undef F
#undef D
#undef FONT
#undef R
#undef CM
#undef COLOUR
#undef FRAME_W
#undef FRAME_H

}  // namespace

std::span<const ProjectField> ChartProjectFields() { return kChartFields; }

bool ExchangeChartProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData) {
    return ExchangeProjectSettings(project, load, fileName, [&](XJ_Settings& s, QStringList&) {
        ExchangeBackgroundSection(s, load, project.Tlo);
        if (withData)
            project.KsiegaFileName = fileName;
        ExchangeProjectFields(s, load, project, kChartFields, withData);
        if (load) {
            // The settings window never lets the inner frame outgrow the outer one.
            project.FrameInW = std::min(project.FrameInW, project.FrameOutW);
            project.FrameInH = std::min(project.FrameInH, project.FrameOutH);
        }
        exchangePersons(s, load, project.OsobyWykresu, withData);
    });
}
