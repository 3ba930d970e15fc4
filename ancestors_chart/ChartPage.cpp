#include "ancestors_chart/ChartPage.h"

#include "ancestors_chart/ChartPersonBox.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kBlack = 0x000000;
// The background kind whose screen picture is the rendered background.
constexpr int kTextureBackground = 2;

}  // namespace

QString ChartPersonText(const YV_Osoba& p) {
    return p.Imie + p.Nazwisko + p.Rodowe + p.UrData.ToDisplayText(false, true) + p.UrMsc + p.GetDescription() +
           p.cZgData.ToDisplayText(false, true) + p.ZgMsc + ChartPersonUnionText(p);
}

QString CollectChartPersonsText(const YV_Baza& persons) {
    QString text;
    for (const YV_Osoba& p : persons.Osoby)
        text += ChartPersonText(p);
    return text;
}

QString ChartLabelCharacters(const GF_WachlarzProjekt& project) {
    QString text = QStringLiteral(".,[]{}^1234567890-");
    for (const char* key : {"LABEL_ANCESTORS_HUSBAND", "LABEL_ANCESTORS_WIFE", "LABEL_ANCESTORS_MOTHER",
                            "LABEL_ANCESTORS_FATHER", "LABEL_Z_DOMU_PURE", "LABEL_CHILDREN", "LABEL_HEADER"})
        text += GetText(QString::fromLatin1(key));
    text += project.Footer1Text + project.HeaderText + GF_WachlarzDraw::ExtraSubsetCharacters() +
            GetText(QStringLiteral("LABEL_SKROT_UR")) + GetText(QStringLiteral("LABEL_SKROT_ZM")) +
            QStringLiteral("-~//zm ur *+()[{}]vV#.") + FormatPrefiksDataUrGlobal + FormatPrefiksDataZgGlobal;
    return text;
}

void BeginChartPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, bool screen) {
    engine.ScreenMode = screen;
    engine.ClearFrames();
    PdfLibrary& pdf = engine.BeginRun(project);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
    engine.ColumnGap = engine.MmToPoints(12);

    engine.ChartHeaderFont = engine.SelectFontSpec(project.HeaderFont, project.HeaderText, project.HeaderFontColor);
    engine.ChartHeaderSize = engine.SelectedSpec.Points();
    engine.ChartSubHeaderFont =
        engine.SelectFontSpec(project.Header2Font, project.Header2Text, project.Header2FontColor);
    engine.ChartSubHeaderSize = engine.SelectedSpec.Points();
    engine.ChartFooterFont = engine.SelectFontSpec(project.FooterFont, project.Footer1Text, project.FooterFontColor);
    engine.ChartFooterSize = engine.SelectedSpec.Points();
    const QString labels = ChartLabelCharacters(project);
    engine.ChartLabelFont = engine.SelectFontSpec(Fonts::TitleFace() + QStringLiteral(", 10pt"), labels, kBlack);
    engine.ChartLabelSize = engine.SelectedSpec.Points();
    engine.ChartPersonFont = engine.SelectFontSpec(project.cPageSchematGraficznyFontName,
                                                   labels + CollectChartPersonsText(project.OsobyWykresu), kBlack);
    engine.ChartPersonSize = engine.SelectedSpec.Points();

    // The page never has room: a new one is always started, with background.
    engine.NewPageIfNoRoom(99999999, 9, false, false, true, !screen);
    if (!screen || project.Tlo.Type != kTextureBackground) {
        engine.SetLineAndFillColor(project.Tlo.MaskaColor, project.Tlo.MaskaColor);
        pdf.SetTransparency(project.Tlo.Maska);
        pdf.DrawBox(0, 0, engine.PageWidth, engine.PageHeight, 1);
        pdf.SetTransparency(0);
    }
}

QImage RenderChartPage(GF_WachlarzDraw& engine) {
    engine.Pdf->FinishDocument();
    return engine.Pdf->RenderPage(1, 72 * engine.ScreenScale);
}
