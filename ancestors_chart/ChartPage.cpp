/*
 * Opens a drawing run on the engine and later turns its finished page into an image.
 * BeginChartPage comes first and leaves font ids, sizes and the page in the engine, where the box
 * drawing reads them. RenderChartPage finishes the document, so whatever the picture is to show
 * must be drawn between the two calls.
 */
#include "ancestors_chart/ChartPage.h"

#include "book/GFWachlarzDraw.h"
#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kBlack = 0x000000;
// The background kind whose screen picture is the rendered background.
constexpr int kTextureBackground = 2;

}  // namespace

void BeginChartPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, bool screen) {
    engine.ScreenMode = screen;
    engine.ClearFrames();
    PdfLibrary& pdf = engine.BeginRun(project);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
    engine.ColumnGap = engine.MmToPoints(12);

    // Each selection replaces SelectedSpec, so a role's size must be read before the next font is
    // selected.
    engine.ChartHeaderFont = engine.SelectFontSpec(project.HeaderFont, project.HeaderFontColor);
    engine.ChartHeaderSize = engine.SelectedSpec.Points();
    engine.ChartSubHeaderFont = engine.SelectFontSpec(project.Header2Font, project.Header2FontColor);
    engine.ChartSubHeaderSize = engine.SelectedSpec.Points();
    engine.ChartFooterFont = engine.SelectFontSpec(project.FooterFont, project.FooterFontColor);
    engine.ChartFooterSize = engine.SelectedSpec.Points();
    engine.ChartLabelFont = engine.SelectFontSpec(Fonts::TitleFace() + QStringLiteral(", 10pt"), kBlack);
    engine.ChartLabelSize = engine.SelectedSpec.Points();
    engine.ChartPersonFont = engine.SelectFontSpec(project.cPageSchematGraficznyFontName, kBlack);
    engine.ChartPersonSize = engine.SelectedSpec.Points();

    // The page never has room: a new one is always started, with background.
    engine.NewPageIfNoRoom(99999999, 9, false, false, true, !screen);
    if (!screen || project.Tlo.Type != kTextureBackground) {
        engine.SetLineAndFillColor(project.Tlo.MaskaColor, project.Tlo.MaskaColor);
        pdf.SetTransparency(project.Tlo.Maska);
        pdf.DrawBox(0, 0, engine.PageWidth, engine.PageHeight, 1);
        // A gradient-filled person box sets no transparency before its fill, so a mask value left
        // here would carry over to it.
        pdf.SetTransparency(0);
    }
}

QImage RenderChartPage(GF_WachlarzDraw& engine) {
    engine.Pdf->FinishDocument();
    // A ScreenScale of 2 gives 144 dpi, two pixels per point.
    return engine.Pdf->RenderPage(1, 72 * engine.ScreenScale);
}
