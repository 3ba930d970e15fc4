// The statistics section: its title and the generation table; the charts
// that follow the table are book/StatisticsCharts.cpp.
#include "book/StatisticsSection.h"

#include <QDate>

#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "core/DateTime.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"

namespace {

constexpr int kGrey = 0x808080;
constexpr int kBlack = 0;
constexpr double kThinMm = 0.3, kWideMm = 0.5;
// The header's own sizes.
constexpr double kHeaderTextSize = 10, kSubTextSize = 7;
// The width of the table's generation column and the height of its rows
// (mm); a part of the table starts where a row's space, its header and two
// rows fit.
constexpr double kGenerationColumnMm = 20, kRowMm = 12;
constexpr int kPartStartRows = 4;

QString text(const char* key) { return GetText(QLatin1String(key)); }

QString totalCaption() { return text("STAT_RAZEM") + QLatin1Char(':'); }

// Left edge of table column k (0 the generation column) in the table part
// of the context's groups.
double columnLeft(const StatisticsContext& c, int k) {
    return k == 0 ? c.L : c.L + c.W0 + (k - 1 - 3 * c.FirstGroup) * c.W;
}
int firstColumn(const StatisticsContext& c) { return 1 + 3 * c.FirstGroup; }
int lastColumn(const StatisticsContext& c) { return 3 * (c.FirstGroup + c.Groups); }

}  // namespace

QStringList StatisticsHeaderTexts(bool ancestors) {
    QStringList h{text("STAT_TAB_POKOLENIE")};
    if (ancestors)
        h << text("STAT_TAB_LICZBA_PRZODKOW") << text("STAT_TAB_ALL") << text("STAT_TAB_WPISANYCH")
          << text("STAT_TAB_PROC");
    else
        h << text("STAT_TAB_LICZBA_POTOMKOW") << text("STAT_TAB_LICZBA_POTOMKOW_ALL")
          << text("STAT_TAB_LICZBA_POTOMKOW_K") << text("STAT_TAB_LICZBA_POTOMKOW_M");
    for (const char* key : {"STAT_TAB_ROZPIETOSC", "STAT_TAB_MIN_DATA_UR", "STAT_TAB_MIN_DATA_ZG", "STAT_TAB_LICZBA_LAT",
                            "STAT_TAB_DLUGOSC_ZYCIA", "STAT_TAB_NAJMNIEJSZA", "STAT_TAB_NAJWIEKSZA", "STAT_TAB_SREDNIA",
                            "STAT_TAB_LICZBA_POTOMKOW_M", "STAT_TAB_LICZBA_POTOMKOW_K", "STAT_LAST_ROW_RANGE"})
        h << text(key);
    return h;
}

std::vector<QStringList> StatisticsTableRows(const GenerationStatistics& s, bool ancestors, int currentYear) {
    std::vector<QStringList> rows;
    const int G = std::min(s.Generations, int(s.PersonsPerGeneration.size()) - 1);
    qint64 placesSum = 0, personsSum = 0, womenSum = 0, menSum = 0;
    for (int g = 1; g <= G; ++g) {
        const int persons = s.PersonsPerGeneration[size_t(g)];
        QStringList row{IntToRoman(g, true)};
        if (ancestors) {
            const qint64 places = s.PossibleCell(g);
            placesSum = SaturatingAdd(placesSum, places);
            row << PlacesText(places) << QString::number(persons) << PercentText(persons, places);
        } else {
            row << QString::number(persons) << QString::number(s.WomenPerGeneration[size_t(g)])
                << QString::number(s.MenPerGeneration[size_t(g)]);
            womenSum += s.WomenPerGeneration[size_t(g)];
            menSum += s.MenPerGeneration[size_t(g)];
        }
        personsSum += persons;
        row << s.CellText(g, 1, 1, currentYear) << s.CellText(g, 2, 2, currentYear)
            << s.CellText(g, 10, 0, currentYear) << s.CellText(g, 3, 1, currentYear)
            << s.CellText(g, 3, 2, currentYear) << s.CellText(g, 3, 3, currentYear);
        rows.push_back(row);
    }
    if (ancestors)
        rows.push_back({totalCaption(), PlacesText(placesSum), QString::number(personsSum),
                        PercentText(personsSum, placesSum)});
    else
        rows.push_back(
            {totalCaption(), QString::number(personsSum), QString::number(womenSum), QString::number(menSum)});
    return rows;
}

namespace {

// The header band from Yh - R to Yh.
void drawTableHeader(GF_WachlarzDraw& e, const StatisticsContext& c, double Yh) {
    PdfLibrary& pdf = *e.Pdf;
    const double top = Yh - c.R;
    e.SetTextColor(c.HeaderColour);
    e.DrawFittedText(c.HeaderFont, c.Header[0], 1, c.L, top, QString(), kHeaderTextSize, c.W0, c.R, false, 3, false);
    for (int group = c.FirstGroup; group < c.FirstGroup + c.Groups; ++group) {
        const int index = 1 + 4 * group;  // 1, 5, 9
        const double x = columnLeft(c, 1 + 3 * group);
        // The group's caption stands above its line, the three sub-captions
        // below it; a caption wider than its group is set smaller.
        e.DrawFittedText(c.HeaderFont, c.Header[index], 1, x, top, QString(), kHeaderTextSize, 3 * c.W, c.R / 2,
                         false, 4, true);
        e.DrawLine(x, Yh - c.R / 2, x + 3 * c.W, Yh - c.R / 2, kGrey, kThinMm, false, 0);
        for (int k = 0; k < 3; ++k)
            e.DrawFittedText(c.HeaderFont, c.Header[index + 1 + k], 1, x + k * c.W, Yh - c.R / 2, QString(),
                             kSubTextSize, c.W, c.R / 2, false, 3, false);
    }
    pdf.SetTextSize(c.RowSize);
}

// The column separators of a table part, from its header down to y.
void drawSeparators(GF_WachlarzDraw& e, const StatisticsContext& c, double Yh, double y, bool closingPass) {
    for (int k = firstColumn(c); k <= lastColumn(c); ++k) {
        const double x = columnLeft(c, k);
        const double from = (k == 1 || k == 4 || k == 7) ? Yh - c.R : Yh - c.R / 2;
        // The total row leaves its last six columns open.
        const double to = closingPass && k >= 5 ? y - c.R : y;
        e.DrawLine(x, from, x, to, kGrey, kThinMm, false, 0);
    }
}

void drawRowCells(GF_WachlarzDraw& e, const StatisticsContext& c, const QStringList& row, double y, int font,
                  double size) {
    for (int k = firstColumn(c); k < row.size() && k <= lastColumn(c); ++k) {
        const double width = c.W;
        // A number wider than its column is made smaller, never broken over two lines.
        e.DrawFittedText(font, row[k], 1, columnLeft(c, k), y, QString(), size, width, c.R, false, 3, true);
    }
}

}  // namespace

double StatisticsColumnNeed(GF_WachlarzDraw& e, const QStringList& header, int headerFont) {
    double need = 0;
    for (int index : {2, 3, 4, 6, 7, 8, 10, 11, 12})
        if (index < header.size())
            for (const QString& word : header[index].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                need = std::max(need, e.TextWidth(headerFont, word, kSubTextSize));
    return need + e.MmToPoints(1);
}

int StatisticsGroupsSideBySide(double contentWidth, double generationColumn, double columnNeed) {
    int groups = 3;
    while (groups > 1 && (contentWidth - generationColumn) / (3 * groups) < columnNeed)
        --groups;
    return groups;
}

SectionRoom StatisticsRoom(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    const QStringList header = StatisticsHeaderTexts(IsEditionUQ());
    const int font = e.SelectFontSpec(p.PageStatystykaTableHeaderFont, 0);
    SectionRoom room = SexAndGenerationChartsRoom(e, font, e.SelectedSpec.Points(), e.MmToPoints(kRowMm));
    room.Width =
        std::max(room.Width, e.MmToPoints(kGenerationColumnMm) + 3 * StatisticsColumnNeed(e, header, font));
    room.Height = std::max(room.Height, kPartStartRows * e.MmToPoints(kRowMm));
    if (p.ShowStat3 || p.ShowStat4 || p.ShowStat5) {
        const int rowFont = e.SelectFontSpec(p.PageStatystykaTableRowFont, 0);
        room.Width = std::max(room.Width, RankedChartsWidthNeeded(e, rowFont));
    }
    return room;
}

void ComputeBookStatistics(GF_WachlarzProjekt& project) {
    OV_Tree& tree = project.UkladStron;
    tree.ComputeGenerationStatistics();
    tree.ComputeGenerationTotals();
    FillStatisticsCharts(project);
}

StatisticsDrawing DrawStatistics(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const OV_Tree& tree = p.UkladStron;
    const bool ancestors = IsEditionUQ();
    StatisticsDrawing drawn;
    drawn.FirstPage = pdf.SelectedPage();

    StatisticsContext c;
    c.T = e.CmToPoints(p.PageMarginTop);
    c.B = e.CmToPoints(p.PageMarginBottom);
    c.R = e.MmToPoints(kRowMm);
    c.M = e.MmToPoints(1);
    c.W0 = e.MmToPoints(kGenerationColumnMm);
    c.Y0 = c.T + e.CmToPoints(p.PageStatystykaTitleSpaceY);

    e.SelectFontSpec(p.PageStatystykaTitleFont, p.PageStatystykaTitleFontColor);
    pdf.SetTextAlign(1);
    const double lh = pdf.LineHeight();
    c.L = e.LeftMargin();
    c.Rr = e.RightMargin();
    c.CW = e.PageWidth - (c.L + c.Rr);
    c.W = (e.PageWidth - (c.L + c.Rr + c.W0)) / 9;
    e.FitHeadingSize(p.PageStatystykaTitle, c.CW);
    e.DrawTextBox(c.L, c.Y0, c.CW, pdf.LineHeight(), p.PageStatystykaTitle, 1);

    double Yh = c.Y0 + lh + e.CmToPoints(p.PageStatystykaTableSpaceY) + c.R;
    double Y = Yh;

    const GenerationStatistics& s = tree.Statystyki;
    c.Header = StatisticsHeaderTexts(ancestors);

    c.RowColour = p.PageStatystykaTableRowFontColor;
    c.HeaderColour = p.PageStatystykaTableHeaderFontColor;
    c.RowFont = e.SelectFontSpec(p.PageStatystykaTableRowFont, c.RowColour);
    c.RowSize = e.SelectedSpec.Points();
    c.HeaderFont = e.SelectFontSpec(p.PageStatystykaTableHeaderFont, c.HeaderColour);
    c.HeaderSize = e.SelectedSpec.Points();

    const std::vector<QStringList> rows = StatisticsTableRows(s, ancestors, Today().year());
    const int G = int(rows.size()) - 1;
    const int groups = StatisticsGroupsSideBySide(c.CW, c.W0, StatisticsColumnNeed(e, c.Header, c.HeaderFont));
    c.W = (e.PageWidth - (c.L + c.Rr + c.W0)) / (3 * groups);
    for (c.FirstGroup = 0; c.FirstGroup < 3; c.FirstGroup += groups) {
        c.Groups = std::min(groups, 3 - c.FirstGroup);
        if (c.FirstGroup > 0) {
            // A further part of the table: a row's space, its header and two rows.
            if (e.NewPageIfNoRoom(Y, kPartStartRows * c.R, true, true, true, true)) {
                c.L = e.LeftMargin();
                c.Rr = e.RightMargin();
                Y = c.Y0;
            } else {
                Y += c.R;
            }
            Yh = Y + c.R;
            Y = Yh;
        }
        bool needsHeader = true;
        // The total row fills the first group's columns only: the closing line
        // leaves the others open, and a part without that group has none.
        const bool totals = c.FirstGroup == 0;
        const int openColumns = totals ? 3 * (c.Groups - 1) : 0;
        const int end = totals ? G + 1 : G;
        for (int m = 0; m <= end; ++m) {
            const bool closingPass = m == end;
            bool wide = m == 0 || m >= G;
            // The last generation keeps the total row on its page.
            const double h = closingPass ? 0 : m == G - 1 && totals ? 2 * c.R : c.R;
            bool closed = closingPass;
            if (!closingPass && e.NeedsNewPage(Y, h)) {
                e.DrawLine(c.L, Y, e.PageWidth - c.Rr, Y, kGrey, kThinMm, false, 0);
                closed = true;
            }
            if (closed)
                drawSeparators(e, c, Yh, Y, closingPass && totals);
            if (!closingPass && e.NewPageIfNoRoom(Y, h, true, true, true, true)) {
                // Two-sided books exchange the margins from page to page.
                c.L = e.LeftMargin();
                c.Rr = e.RightMargin();
                Y = c.Y0;
                Yh = Y + c.R;
                Y += c.R;
                needsHeader = true;
                wide = true;
            }
            if (needsHeader) {
                drawTableHeader(e, c, Yh);
                drawn.TableHeaderPages.push_back(pdf.SelectedPage());
                needsHeader = false;
            }
            const double right = e.PageWidth - c.Rr - (closingPass ? openColumns * c.W : 0);
            if (wide)
                e.DrawLine(c.L, Y, right, Y, kBlack, kWideMm, false, 0);
            else
                e.DrawLine(c.L, Y, right, Y, kGrey, kThinMm, false, 0);
            if (closingPass)
                break;
            const QStringList& row = rows[size_t(m)];
            if (m < G) {
                e.SetTextColor(c.RowColour);
                e.DrawFittedText(c.RowFont, row[0], 1, c.L, Y, QString(), c.RowSize, c.W0, c.R, false, 3, false);
                drawRowCells(e, c, row, Y, c.RowFont, c.RowSize);
            } else {
                e.SetTextColor(c.HeaderColour);
                e.DrawFittedText(c.HeaderFont, row[0], 2, c.L, Y, QString(), c.RowSize + 1, c.W0 - c.M, c.R, false, 3,
                                 false);
                drawRowCells(e, c, row, Y, c.HeaderFont, c.RowSize);
            }
            Y += c.R;
        }
    }

    if (p.ShowStat1 || p.ShowStat2)
        DrawSexAndGenerationCharts(e, c, drawn);
    if (p.ShowStat3 || p.ShowStat4 || p.ShowStat5)
        DrawRankedCharts(e, c, drawn);

    if (BookTrace* trace = e.Trace) {
        trace->StatisticsRows = rows;
        trace->SexAngle = p.ShowStat1 ? SexCircle(s).Angle : -1;
        trace->Charts.clear();
        const int N = ChartRowsPerChart(p.PageStatystykaStatNumPerPage);
        for (int i = 0; i < tree.GetChartCount(); ++i) {
            BookTrace::Chart chart{tree.GetChart(i).Title, {}, tree.GetChart(i).Total,
                                   i < int(drawn.Charts.size()) ? drawn.Charts[size_t(i)].Page : 0};
            for (const ShownBar& bar : ChartRows(tree.GetChart(i), N))
                chart.Rows.push_back({bar.Name, bar.Count});
            trace->Charts.push_back(chart);
        }
    }
    return drawn;
}
