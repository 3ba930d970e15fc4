// The layout of the ancestors chart: the header block, the ornament, the
// ancestor columns and the centre group, drawn on the chart page.
#include "ancestors_chart/AncestorsChart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ancestors_chart/ChartExport.h"
#include "ancestors_chart/ChartLinks.h"
#include "ancestors_chart/ChartPage.h"
#include "ancestors_chart/ChartPersonBox.h"
#include "book/GFWachlarzDraw.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kGrey = 0x808080;
constexpr int kWhite = 0xFFFFFF;
constexpr int kMale = 1, kFemale = 0, kUnknownSex = 2;
constexpr int kOwnOrnament = 8;

int childrenRowCount(const GF_WachlarzProjekt& project) {
    return project.OsobyWykresu.CountOfKind(YV_Osoba::KindChildrenRow);
}

// The photo allowance: a quarter slot when one of the two top boxes of the
// second column shows a picture above itself (16 slots only).
bool topBoxesShowPictures(const GF_WachlarzDraw& engine, const ChartLayout& l) {
    if (l.Marital)
        return HasPersonPhoto(engine, 15, YV_Osoba::KindProbantSide) ||
               HasPersonPhoto(engine, 8, YV_Osoba::KindWifeSide);
    return HasPersonPhoto(engine, 23, YV_Osoba::KindProbantSide) ||
           HasPersonPhoto(engine, 24, YV_Osoba::KindProbantSide);
}

// One line of the header block, centred over the page; y moves below it.
void drawHeaderLine(GF_WachlarzDraw& engine, const QString& text, int font, int size, int colour, double topCm,
                    double& y) {
    if (text.isEmpty())
        return;
    engine.SetTextColor(colour);
    y += engine.CmToPoints(topCm);
    engine.DrawFittedText(font, text, 1, 0, y, QString(), size, engine.PageWidth, engine.PageHeight, false, 1, false);
    y += engine.FontLineHeight(font, size);
}

// The header, sub-header and footer; returns the y below the header block.
double drawHeaderBlock(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l) {
    double y = l.T;
    drawHeaderLine(engine, p.HeaderText, engine.ChartHeaderFont, engine.ChartHeaderSize, p.HeaderFontColor,
                   p.HeaderTop, y);
    drawHeaderLine(engine, p.Header2Text, engine.ChartSubHeaderFont, engine.ChartSubHeaderSize, p.Header2FontColor,
                   p.Header2Top, y);
    if (!p.Footer1Text.isEmpty()) {
        engine.SetTextColor(p.FooterFontColor);
        const double h = engine.FontLineHeight(engine.ChartFooterFont, engine.ChartFooterSize);
        engine.DrawFittedText(engine.ChartFooterFont, p.Footer1Text, 1, 0,
                              l.H - l.T0 + l.X - h - engine.CmToPoints(p.FooterTop), QString(),
                              engine.ChartFooterSize, l.W, h, false, 2, false);
    }
    return y;
}

// The ornament under the header; returns the y below it and its spaces,
// which stay free also when there is no picture.
double drawOrnament(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l, double y) {
    PdfLibrary& pdf = *engine.Pdf;
    const double yo = y + engine.CmToPoints(p.PageTitleIMGSpaceY);
    const double height = engine.CmToPoints(p.PageTitleIMGHeight);
    int image = 0;
    if (p.PageTitleIMGType >= 1 && p.PageTitleIMGType <= 7) {
        if (const int buffer =
                engine.LoadTemplateToBuffer(QStringLiteral("Ornaments\\ornament_%1.shp").arg(p.PageTitleIMGType))) {
            image = pdf.AddImageFromBuffer(buffer, 6);
            pdf.ReleaseBuffer(buffer);
        }
    } else if (p.PageTitleIMGType == kOwnOrnament && !p.PageTitleIMGFile.isEmpty()) {
        image = pdf.AddImageFromFile(p.PageTitleIMGFile, 6);
    }
    if (image > 0) {
        pdf.SelectImage(image);
        pdf.DrawImageInBox(0, yo, l.W, height, 1, 1, 0);
    }
    return yo + height + engine.CmToPoints(p.PageTitleIMGSpaceY);
}

// The ancestor columns, row by row, each column visited from the outermost
// inwards, so that a box's parents are always drawn before its links.
void drawAncestorColumns(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l) {
    struct Column {
        int every;     // rows i with (i + 1) divisible by it
        double shift;  // of the box's top, in slots above its row
        double x;
    };
    const double cw = l.Cw, G = l.G;
    const bool wide = l.N == 32;
    const std::vector<Column> columns =
        wide ? std::vector<Column>{{1, 0, l.L},
                                   {2, 0.5, l.L + cw + G},
                                   {4, 1.5, l.L + 2 * cw + 2 * G},
                                   {8, 3.5, l.L + 2.75 * cw + 2 * G},
                                   {16, 7.5, l.L + 3.5 * cw + 2 * G}}
             : std::vector<Column>{{1, 0, l.L},
                                   {2, 0.5, l.L + cw + G},
                                   {4, 1.5, l.L + 2 * cw + 2 * G},
                                   {8, 3.5, l.L + 2.5 * cw + 2.5 * G}};
    const int rightKind = l.Marital ? YV_Osoba::KindWifeSide : YV_Osoba::KindProbantSide;
    engine.SetLineAndFillColor(kGrey, kWhite);
    std::fill(std::begin(engine.ColumnCounters), std::end(engine.ColumnCounters), 0);
    for (int i = 0; i < l.N; ++i) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const Column& column = columns[c];
            if ((i + 1) % column.every != 0)
                continue;
            const int counter = engine.ColumnCounters[c];
            const int g = l.Gc - int(c);
            const double y = l.T + (i - column.shift) * l.P + l.Pad;
            const double h = l.P - 2 * l.Pad;
            const qint64 leftNumber = p.ChartSlotIndex(g, true, counter);
            const qint64 rightNumber = p.ChartSlotIndex(g, false, counter);
            DrawPersonBox(engine, {column.x, y, cw, h, counter % 2 == 1 ? kMale : kFemale, g, leftNumber,
                                   YV_Osoba::KindProbantSide});
            DrawPersonBox(engine, {l.W - column.x - cw, y, cw, h, counter % 2 == 0 ? kMale : kFemale, g,
                                   rightNumber, rightKind});
            DrawAncestorLinks(engine, g, YV_Osoba::KindProbantSide, leftNumber, true);
            DrawAncestorLinks(engine, g, rightKind, rightNumber, false);
            ++engine.ColumnCounters[c];
        }
    }
}

// The centre frame, a light fill and then its outline; returns the top of
// the siblings' frame (0 when the chart shows no siblings).
double drawCentreFrame(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l,
                       double belowOrnament, int n) {
    PdfLibrary& pdf = *engine.Pdf;
    const double W = l.W, H = l.H, mm = engine.MmToPoints(1);
    double ys = 0;
    QRectF frame;
    if (l.Marital) {
        frame = QRectF(W / 2 - l.B / 2, l.Mid - l.D / 2, l.B, l.D + l.ChildArea);
    } else if (l.Siblings && n > 0) {
        const double height = n * l.D - (n - 1) * 3 * mm;
        ys = H / 2 - height / 2;
        if (belowOrnament < H / 4 && ys < belowOrnament)
            ys = belowOrnament;
        frame = QRectF(W / 2 - l.A / 2, ys, l.A, height);
    } else {
        frame = QRectF(W / 2 - l.A / 2, l.Mid - l.D / 2, l.A, l.D);
    }
    engine.SetLineAndFillColor(p.PageSchematGraficznyKolorLiniiZwiazekProbanat, kWhite);
    pdf.SetLineWidth(engine.MmToPoints(0.3));
    pdf.SetLineDash(0, 0);
    pdf.SetTransparency(80);
    pdf.DrawBox(frame.x(), frame.y(), frame.width(), frame.height(), 2);
    pdf.SetTransparency(0);
    pdf.DrawBox(frame.x(), frame.y(), frame.width(), frame.height(), 0);
    return ys;
}

// The children's rows under the centre (a template draws ruled lines in
// their place); returns the top of the room below them.
double drawChildrenRows(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l, int n) {
    PdfLibrary& pdf = *engine.Pdf;
    const double W = l.W, H = l.H, mm = engine.MmToPoints(1);
    const bool childrenView = !l.Marital && !l.Siblings;
    double yr = (l.Siblings && n > 0 ? H / 2 + n * l.D / 2 : l.Mid + l.D / 2) + 15 * mm;
    yr += mm;
    if (!engine.TemplateToFill) {
        for (int j = 0; j < l.Rows; ++j) {
            if (childrenView && j == 0)
                engine.DrawLine(W / 2, yr, W / 2, yr - 15 * mm, p.PageSchematGraficznyKolorLinii, 0.3, false, 0);
            DrawPersonBox(engine, {W / 2 - l.B / 2 + 3 * mm, yr, l.B - 6 * mm, l.P, kFemale, 0, j + 1,
                                   YV_Osoba::KindChildrenRow});
            yr += l.P + 2 * mm;
        }
        return yr;
    }
    const int lines = int(std::trunc(l.Rows * (l.P + 2 * mm) / (5 * mm)));
    const double yb = H / 2 + l.D / 2 + l.ChildArea;
    pdf.SetTransparency(70);
    for (int k = 1; k <= lines; ++k)
        engine.DrawLine(W / 2 - l.B / 2 + 3 * mm, yb - 5 * k * mm, W / 2 + l.B / 2 - 3 * mm, yb - 5 * k * mm, kGrey,
                        0.2, true, mm);
    pdf.SetTransparency(0);
    pdf.SetLineDash(0, 0);
    return yr;
}

// The probant (or the siblings) in the centre, his parents beside him and
// their links to the ancestors.
void drawProbantAndParents(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l, int n,
                           double ys) {
    const double W = l.W, mm = engine.MmToPoints(1);
    const int lineColour = p.PageSchematGraficznyKolorLinii;
    if (l.Siblings) {
        for (int m = 0; m < n; ++m)
            DrawPersonBox(engine, {W / 2 - l.A / 2 + 3 * mm, ys + 3 * mm + m * (l.D - 3 * mm), l.A - 6 * mm,
                                   l.D - 6 * mm, kUnknownSex, 0, m + 1, YV_Osoba::KindChildrenRow});
    } else {
        DrawPersonBox(engine, {W / 2 - l.A / 2 + 3 * mm, l.Mid - l.D / 2 + 3 * mm, l.A - 6 * mm, l.D - 6 * mm,
                               kUnknownSex, 1, 1, YV_Osoba::KindProbantSide});
    }
    const double shift = 0.075 * l.B;
    engine.DrawLine(l.Xin + l.C / 2 - shift, l.Mid, W / 2 - l.A / 2, l.Mid, lineColour, 0.3, false, 0);
    engine.DrawLine(W - l.Xin - l.C / 2 + shift, l.Mid, W / 2 + l.A / 2, l.Mid, lineColour, 0.3, false, 0);
    const double y = l.Mid - l.D / 2 + 3 * mm;
    DrawPersonBox(engine, {l.Xin - l.C / 2 - shift, y, l.C, l.D - 6 * mm, kMale, 2, 2, YV_Osoba::KindProbantSide});
    DrawPersonBox(engine, {W - l.Xin - l.C / 2 + shift, y, l.C, l.D - 6 * mm, kFemale, 2, 3, YV_Osoba::KindProbantSide});
    DrawAncestorLinks(engine, 2, YV_Osoba::KindProbantSide, 2, true);
    DrawAncestorLinks(engine, 2, YV_Osoba::KindProbantSide, 3, false);
}

// A marital chart's centre: the couple side by side, the union's box below
// them and the links to both spouses' ancestors.
void drawCouple(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l) {
    const double W = l.W, mm = engine.MmToPoints(1);
    const double y = l.Mid - l.D / 2 + 3 * mm;
    DrawPersonBox(engine,
                  {W / 2 - l.B / 2 + 3 * mm, y, l.B / 2 - 6 * mm, l.D - 6 * mm, kMale, 1, 1, YV_Osoba::KindProbantSide});
    DrawPersonBox(engine, {W / 2 + 3 * mm, y, l.B / 2 - 6 * mm, l.D - 6 * mm, kFemale, 1, 1, YV_Osoba::KindWifeSide});
    DrawPersonBox(engine, {W / 2 - l.B / 2 + 3 * mm, l.Mid + l.D / 2, l.B - 6 * mm, 13 * mm, -1, -1, 0, 10});
    engine.DrawLine(W / 2, l.Mid - l.D / 2 + 10 * mm, W / 2, l.Mid + l.D / 2 - 10 * mm, p.PageSchematGraficznyKolorLinii,
                    0.3, false, 0);
    DrawAncestorLinks(engine, 1, YV_Osoba::KindProbantSide, 1, true);
    DrawAncestorLinks(engine, 1, YV_Osoba::KindWifeSide, 1, false);
}

// The centre group; returns the add frame when the chart offers one.
std::optional<FrameObject> drawCentreGroup(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const ChartLayout& l,
                                           double belowOrnament, bool screen) {
    const double W = l.W, mm = engine.MmToPoints(1);
    const int n = childrenRowCount(p);
    engine.SetLineAndFillColor(kGrey, kWhite);
    const double ys = drawCentreFrame(engine, p, l, belowOrnament, n);
    const double yr = drawChildrenRows(engine, p, l, n);

    std::optional<FrameObject> addFrame;
    const bool room = l.Siblings ? n < 6 : l.Rows <= l.MaxKids;
    if (!engine.TemplateToFill && room) {
        addFrame = FrameObject(-1, YV_Osoba::KindChildrenRow, W / 2 - 7.5 * mm, yr + 2 * mm, 15 * mm, 15 * mm);
        if (screen)
            DrawPersonBox(engine, {addFrame->X, addFrame->Y, addFrame->Width, addFrame->Height, kUnknownSex, 0, -1,
                                   YV_Osoba::KindChildrenRow});
    }
    if (l.Marital)
        drawCouple(engine, p, l);
    else
        drawProbantAndParents(engine, p, l, n, ys);
    return addFrame;
}

}  // namespace

ChartLayout ComputeChartLayout(const GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p) {
    ChartLayout l;
    const double mm = engine.MmToPoints(1);
    l.W = engine.PageWidth;
    l.H = engine.PageHeight;
    l.N = p.ChartSlotCount();
    l.Gc = p.ChartGenerationCount();
    l.Marital = p.ProbanKsiegaMalzenska;
    l.Siblings = !l.Marital && p.ProbantAddRodzenstwo;
    l.A = 65 * mm;
    l.B = (l.Marital ? 130 : 105) * mm;
    l.C = 65 * mm;
    l.D = 70 * mm;
    l.T0 = engine.CmToPoints(engine.ExtraHeight / 2 + p.PageMarginTop);
    l.P = (l.H - 2 * l.T0) / l.N;
    l.X = l.N == 16 && p.PageSchematGraficznyZdjecia != 0 && topBoxesShowPictures(engine, l) ? l.P / 4 : 0;
    l.T = l.T0 + l.X;
    l.L = engine.CmToPoints(p.PageMarginLeft + engine.ExtraWidth / 2);
    l.G = 12 * mm;
    l.K = l.N == 16 ? 3.5 : 4.5;
    l.Cw = (l.W / 2 - l.L - l.B / 2 - l.K * l.G - 10 * mm) / l.K;
    l.Pad = mm;
    // The siblings view has no children row, in a template to fill neither.
    l.Rows = l.Siblings ? 0 : engine.TemplateToFill ? engine.BlankChildRows : childrenRowCount(p);
    l.MaxKids = l.Marital ? 7 : 6;
    l.ChildArea = l.Rows * (l.P + 2 * mm) + mm + 15 * mm;
    l.Mid = l.Rows > 4 ? l.H / 2 - (std::min(l.Rows, l.MaxKids) - 4) * (l.P + 2 * mm) : l.H / 2;
    l.Xin = l.N == 16 ? l.L + 3.5 * l.Cw + 3 * l.G : l.L + 4.5 * l.Cw + 4 * l.G;
    return l;
}

bool BuildAncestorsChart(GF_WachlarzDraw& engine, int mode, const QString& path) {
    GF_WachlarzProjekt& project = *engine.Project;
    const bool screen = mode == ChartScreenMode;
    engine.TextureImageId = -1;
    BeginChartPage(engine, project, screen);

    const ChartLayout layout = ComputeChartLayout(engine, project);
    const double belowHeader = drawHeaderBlock(engine, project, layout);
    const double belowOrnament = drawOrnament(engine, project, layout, belowHeader);
    drawAncestorColumns(engine, project, layout);
    const std::optional<FrameObject> addFrame = drawCentreGroup(engine, project, layout, belowOrnament, screen);
    // The add frame's record comes last in both modes (the export does not
    // draw it), so that the screen's frame list and the export's are one.
    if (addFrame)
        std::erase_if(engine.Frames, [](const FrameObject& f) {
            return f.Kind == YV_Osoba::KindChildrenRow && f.Number == -1;
        });

    // The library's blank first page goes: the drawing page is page 1.
    engine.Pdf->FinishDocument();
    bool written = true;
    if (screen)
        engine.ChartPicture = engine.Pdf->RenderPage(1, 72 * engine.ScreenScale);
    else
        written = WriteChartDocument(engine, project, path);
    engine.EndRun();
    if (!written)
        return false;
    if (addFrame)
        engine.Frames.push_back(*addFrame);
    return true;
}

void RenderBackgroundImage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project) {
    PdfLibrary& pdf = engine.BeginRun(project);
    engine.TextureImageId = -1;
    engine.NewPageIfNoRoom(99999999, 9, false, false, true, true);
    engine.SetLineAndFillColor(project.Tlo.MaskaColor, project.Tlo.MaskaColor);
    pdf.SetTransparency(project.Tlo.Maska);
    pdf.DrawBox(0, 0, engine.PageWidth, engine.PageHeight, 2);
    pdf.SetTransparency(0);
    pdf.FinishDocument();
    engine.BackgroundPicture = pdf.RenderPage(1, 72);
    engine.EndRun();
}
