// The statistics section: its title and the generation table; the charts
// that follow the table are book/SexAndGenerationCharts.cpp (the sex circle
// and the generation bars) and book/StatisticsCharts.cpp (the ranked charts).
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

namespace {

// The section drawn step by step from the page the book started: the
// title, the table's fonts and texts, the table in one or more parts of
// column groups, then the charts. Lengths are points.
class StatisticsSectionDrawing {
public:
    explicit StatisticsSectionDrawing(GF_WachlarzDraw& engine)
        : e(engine), p(*engine.Project), pdf(*engine.Pdf), tree(p.UkladStron), ancestors(IsEditionUQ()) {}

    StatisticsDrawing Draw() {
        drawn_.FirstPage = pdf.SelectedPage();
        drawTitle();
        selectTableFonts();
        rows_ = StatisticsTableRows(tree.Statystyki, ancestors, Today().year());
        G_ = int(rows_.size()) - 1;
        drawTable();
        if (p.ShowStat1 || p.ShowStat2)
            DrawSexAndGenerationCharts(e, c_, drawn_);
        if (p.ShowStat3 || p.ShowStat4 || p.ShowStat5)
            DrawRankedCharts(e, c_, drawn_);
        traceSection();
        return drawn_;
    }

private:
    // The fixed measures, and the title centred under the top margin; the
    // table's header ends a row below the table's spacing under it.
    void drawTitle() {
        c_.T = e.CmToPoints(p.PageMarginTop);
        c_.B = e.CmToPoints(p.PageMarginBottom);
        c_.R = e.MmToPoints(kRowMm);
        c_.M = e.MmToPoints(1);
        c_.W0 = e.MmToPoints(kGenerationColumnMm);
        c_.Y0 = c_.T + e.CmToPoints(p.PageStatystykaTitleSpaceY);
        e.SelectFontSpec(p.PageStatystykaTitleFont, p.PageStatystykaTitleFontColor);
        pdf.SetTextAlign(1);
        const double lh = pdf.LineHeight();
        c_.L = e.LeftMargin();
        c_.Rr = e.RightMargin();
        c_.CW = e.PageWidth - (c_.L + c_.Rr);
        e.FitHeadingSize(p.PageStatystykaTitle, c_.CW);
        e.DrawTextBox(c_.L, c_.Y0, c_.CW, pdf.LineHeight(), p.PageStatystykaTitle, 1);
        Yh_ = c_.Y0 + lh + e.CmToPoints(p.PageStatystykaTableSpaceY) + c_.R;
        Y_ = Yh_;
    }

    void selectTableFonts() {
        c_.Header = StatisticsHeaderTexts(ancestors);
        c_.RowColour = p.PageStatystykaTableRowFontColor;
        c_.HeaderColour = p.PageStatystykaTableHeaderFontColor;
        c_.RowFont = e.SelectFontSpec(p.PageStatystykaTableRowFont, c_.RowColour);
        c_.RowSize = e.SelectedSpec.Points();
        c_.HeaderFont = e.SelectFontSpec(p.PageStatystykaTableHeaderFont, c_.HeaderColour);
        c_.HeaderSize = e.SelectedSpec.Points();
    }

    // As many of the three column groups side by side as the page's width
    // gives room, each part of the table under the one before.
    void drawTable() {
        const int groups = StatisticsGroupsSideBySide(c_.CW, c_.W0, StatisticsColumnNeed(e, c_.Header, c_.HeaderFont));
        c_.W = (e.PageWidth - (c_.L + c_.Rr + c_.W0)) / (3 * groups);
        for (c_.FirstGroup = 0; c_.FirstGroup < 3; c_.FirstGroup += groups) {
            c_.Groups = std::min(groups, 3 - c_.FirstGroup);
            if (c_.FirstGroup > 0)
                startFurtherPart();
            drawPart();
        }
    }

    // A further part of the table: a row's space, its header and two rows.
    void startFurtherPart() {
        if (e.NewPageIfNoRoom(Y_, kPartStartRows * c_.R, true, true, true, true)) {
            c_.L = e.LeftMargin();
            c_.Rr = e.RightMargin();
            Y_ = c_.Y0;
        } else {
            Y_ += c_.R;
        }
        Yh_ = Y_ + c_.R;
        Y_ = Yh_;
    }

    // One part: its header, the generation rows (each under its top line)
    // and, in the part of the first group, the total row; a closing pass
    // draws the line under the last row and the column separators. The
    // total row fills the first group's columns only: the closing line
    // leaves the others open, and a part without that group has none.
    void drawPart() {
        bool needsHeader = true;
        const bool totals = c_.FirstGroup == 0;
        const int openColumns = totals ? 3 * (c_.Groups - 1) : 0;
        const int end = totals ? G_ + 1 : G_;
        for (int m = 0; m <= end; ++m) {
            const bool closingPass = m == end;
            bool wide = m == 0 || m >= G_;
            // The last generation keeps the total row on its page.
            const double h = closingPass ? 0 : m == G_ - 1 && totals ? 2 * c_.R : c_.R;
            if (closePage(h, closingPass, totals))
                needsHeader = wide = true;
            if (needsHeader) {
                drawTableHeader(e, c_, Yh_);
                drawn_.TableHeaderPages.push_back(pdf.SelectedPage());
                needsHeader = false;
            }
            const double right = e.PageWidth - c_.Rr - (closingPass ? openColumns * c_.W : 0);
            if (wide)
                e.DrawLine(c_.L, Y_, right, Y_, kBlack, kWideMm, false, 0);
            else
                e.DrawLine(c_.L, Y_, right, Y_, kGrey, kThinMm, false, 0);
            if (closingPass)
                break;
            drawRow(m);
            Y_ += c_.R;
        }
    }

    // Where a row h high does not fit, the page's part is closed (its
    // bottom line, the separators) and a new page started, in that page's
    // margins (two-sided books exchange them), the header a row below its
    // top; true then. The closing pass only closes the part.
    bool closePage(double h, bool closingPass, bool totals) {
        bool closed = closingPass;
        if (!closingPass && e.NeedsNewPage(Y_, h)) {
            e.DrawLine(c_.L, Y_, e.PageWidth - c_.Rr, Y_, kGrey, kThinMm, false, 0);
            closed = true;
        }
        if (closed)
            drawSeparators(e, c_, Yh_, Y_, closingPass && totals);
        if (closingPass || !e.NewPageIfNoRoom(Y_, h, true, true, true, true))
            return false;
        c_.L = e.LeftMargin();
        c_.Rr = e.RightMargin();
        Y_ = c_.Y0;
        Yh_ = Y_ + c_.R;
        Y_ += c_.R;
        return true;
    }

    // A generation's row in the row font; the total row in the header
    // font, its caption right-aligned and a size larger.
    void drawRow(int m) {
        const QStringList& row = rows_[size_t(m)];
        if (m < G_) {
            e.SetTextColor(c_.RowColour);
            e.DrawFittedText(c_.RowFont, row[0], 1, c_.L, Y_, QString(), c_.RowSize, c_.W0, c_.R, false, 3, false);
            drawRowCells(e, c_, row, Y_, c_.RowFont, c_.RowSize);
        } else {
            e.SetTextColor(c_.HeaderColour);
            e.DrawFittedText(c_.HeaderFont, row[0], 2, c_.L, Y_, QString(), c_.RowSize + 1, c_.W0 - c_.M, c_.R, false,
                             3, false);
            drawRowCells(e, c_, row, Y_, c_.HeaderFont, c_.RowSize);
        }
    }

    // The table's texts, the sex circle's angle and the ranked charts' rows
    // as drawn, for the developer probe and the tests.
    void traceSection() {
        BookTrace* trace = e.Trace;
        if (!trace)
            return;
        trace->StatisticsRows = rows_;
        trace->SexAngle = p.ShowStat1 ? SexCircle(tree.Statystyki).Angle : -1;
        trace->Charts.clear();
        const int N = ChartRowsPerChart(p.PageStatystykaStatNumPerPage);
        for (int i = 0; i < tree.GetChartCount(); ++i) {
            BookTrace::Chart chart{tree.GetChart(i).Title, {}, tree.GetChart(i).Total,
                                   i < int(drawn_.Charts.size()) ? drawn_.Charts[size_t(i)].Page : 0};
            for (const ShownBar& bar : ChartRows(tree.GetChart(i), N))
                chart.Rows.push_back({bar.Name, bar.Count});
            trace->Charts.push_back(chart);
        }
    }

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    PdfLibrary& pdf;
    const OV_Tree& tree;
    const bool ancestors;
    StatisticsDrawing drawn_;
    StatisticsContext c_;
    std::vector<QStringList> rows_;
    // The generations; the bottom edge of the current part's header and
    // the top of the next row.
    int G_ = 0;
    double Yh_ = 0, Y_ = 0;
};

}  // namespace

StatisticsDrawing DrawStatistics(GF_WachlarzDraw& e) { return StatisticsSectionDrawing(e).Draw(); }
