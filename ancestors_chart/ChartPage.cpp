#include "ancestors_chart/ChartPage.h"

#include "book/GFWachlarzDraw.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kBlack = 0x000000;

// Characters every chart font holds beyond the persons' texts.
QString chartCharacters() {
    return QStringLiteral(".,[]{}^1234567890-") + GetText(QStringLiteral("LABEL_ANCESTORS_HUSBAND")) +
           GetText(QStringLiteral("LABEL_ANCESTORS_WIFE")) + GF_WachlarzDraw::ExtraSubsetCharacters() +
           QStringLiteral("-~//zm ur *+()[{}]vV#.");
}

QString personsCharacters(const GF_WachlarzProjekt& project) {
    QString text;
    for (const YV_Osoba& p : project.OsobyWykresu.Osoby)
        text += p.Imie + p.Nazwisko + p.Rodowe + p.UrMsc + p.ZgMsc + p.ZwMsc + p.GetDescription();
    return text;
}

}  // namespace

void BeginChartPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, bool screen) {
    engine.ScreenMode = screen;
    project.TrybEkranowy = screen;
    engine.ClearFrames();
    PdfLibrary& pdf = engine.BeginRun(project);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
    engine.ColumnGap = engine.MmToPoints(12);
    const QString characters = chartCharacters();
    engine.ChartLabelFont = engine.SelectFontSpec(QStringLiteral("Segoe Print, 10pt"), characters, kBlack);
    engine.ChartLabelSize = project.FontRozmiar;
    engine.ChartPersonFont = engine.SelectFontSpec(project.cPageSchematGraficznyFontName,
                                                   characters + personsCharacters(project), kBlack);
    engine.ChartPersonSize = project.FontRozmiar;
    // The page never has room: a new one is always started, with background.
    engine.NewPageIfNoRoom(99999999, 9, false, false, true, !screen);
    if (!screen) {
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
