#include "book/SurnameIndex.h"

#include <algorithm>
#include <vector>

#include "book/BookMaps.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "core/BlankText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"
#include "projects/KRIndeks.h"

namespace {

// Names are set smaller down to this size, then wrapped onto two lines.
constexpr double kSmallestNameSize = 8.0;

QString pageAbbreviation() { return GetText(QStringLiteral("LABEL_STRONA_SKROT")); }

class IndexDrawing {
public:
    IndexDrawing(GF_WachlarzDraw& engine, KR_Indeks& index)
        : e(engine), p(*engine.Project), pdf(*engine.Pdf), index_(index), ancestors_(IsEditionUQ()) {}
    void Draw();

private:
    struct Row {
        QString name, number, first, bracket, birth, death, references;
        double nameWidth = 0;
    };
    void measure();
    void margins() {
        left_ = e.LeftMargin();
        width_ = e.PageWidth - left_ - e.RightMargin();
    }
    void rowFont(double size) { e.SetTextStyle(0, rowFont_, size, p.PageIndeksItemFontColor); }
    bool newPageIfNoRoom(double needed) {
        if (!e.NewPageIfNoRoom(y_, needed, true, true, true, true))
            return false;
        y_ = restart_;
        margins();
        return true;
    }
    void row(const QString& group, const Row& r);

    GF_WachlarzDraw& e;
    GF_WachlarzProjekt& p;
    PdfLibrary& pdf;
    KR_Indeks& index_;
    const bool ancestors_;
    std::vector<std::vector<Row>> rows_;  // per group, per entry
    int headerFont_ = -1, rowFont_ = -1;
    double headerSize_ = 10, rowSize_ = 10;
    double left_ = 0, width_ = 0, y_ = 0, restart_ = 0;
    double numberColumn_ = 0, nameColumn_ = 0, birthColumn_ = 0, deathColumn_ = 0, referenceColumn_ = 0;
    double labelColumn_ = 0, bracketColumn_ = 0, widestName_ = 0;
    bool references_ = false, shrinking_ = false;
};

void IndexDrawing::measure() {
    const double mm2 = e.MmToPoints(2);
    const bool referencesOn = p.ShowPageSchematGraficzny && p.PageIndeksShowNumeryStron;
    references_ = ancestors_ && referencesOn;
    double widestBirth = 0, widestDeath = 0, widestNumber = 0, widestLabel = 0, widestBracket = 0, widestReference = 0;
    rows_.resize(size_t(index_.Count()));
    for (int i = 0; i < index_.Count(); ++i) {
        KR_IndeksItem& item = index_.Item(i);
        std::vector<Row>& rows = rows_[size_t(i)];
        rows.reserve(item.Wpisy.size());
        for (KR_IndeksPozycja& entry : item.Wpisy) {
            Row r;
            r.name = entry.Nazwisko + QStringLiteral(", ") + entry.Imiona;
            r.number = ancestors_ ? IntToRoman(entry.Pokolenie, true) + QLatin1Char('.') + entry.Etykieta : entry.Etykieta;
            r.first = entry.EtykietaGlowa;
            r.bracket = IndexBracketText(entry);
            r.birth = TrimBlanks(entry.UrTekst);
            r.death = TrimBlanks(entry.ZgTekst);
            rowFont(rowSize_);
            r.nameWidth = entry.Szerokosc = pdf.TextWidth(r.name);
            widestName_ = std::max(widestName_, r.nameWidth);
            widestBirth = std::max(widestBirth, pdf.TextWidth(r.birth));
            widestDeath = std::max(widestDeath, pdf.TextWidth(r.death));
            widestNumber = std::max(widestNumber, pdf.TextWidth(r.number));
            if (!ancestors_) {
                widestLabel = std::max(widestLabel, pdf.TextWidth(r.first));
                if (p.PageIndeksShowNumeryPrzodka)
                    widestBracket = std::max(widestBracket, pdf.TextWidth(r.bracket));
            }
            if (references_) {
                r.references = IndexPageReferences(e, IndexEntryNumber(entry));
                pdf.SetTextSize(rowSize_ - 1);
                widestReference = std::max(widestReference, pdf.TextWidth(r.references));
            }
            rows.push_back(std::move(r));
        }
    }
    rowFont(rowSize_);
    // Every column keeps its text inside: the number, date and reference
    // columns are as wide as their widest text but take no more than their
    // share of the row (the number a quarter, each date a sixth, the
    // references a quarter), a longer text wrapping inside; the name column
    // has the rest.
    const double quarter = width_ / 4, sixth = width_ / 6;
    // The reference column: at least "str. 123, 234", as wide as the widest
    // reference printed; the descendants book keeps it free.
    if (referencesOn)
        referenceColumn_ = std::min(
            quarter, std::max(pdf.TextWidth(pageAbbreviation() + QStringLiteral(" 123, 234")), widestReference));
    numberColumn_ = !ancestors_ && !p.PageIndeksShowNumeryPrzodka ? widestLabel + 2 * mm2
                                                                   : std::min(quarter, widestNumber + mm2);
    labelColumn_ = widestLabel;
    bracketColumn_ = widestBracket;
    birthColumn_ = std::min(sixth, widestBirth + mm2);
    deathColumn_ = std::min(sixth, widestDeath + mm2);
    nameColumn_ = std::max(e.CmToPoints(2),
                           width_ - (referenceColumn_ + numberColumn_ + birthColumn_ + deathColumn_));
    shrinking_ = nameColumn_ < widestName_ + mm2;
    if (e.Trace)
        e.Trace->IndexColumns = {numberColumn_, nameColumn_, birthColumn_, deathColumn_, referenceColumn_};
}

void IndexDrawing::Draw() {
    margins();
    const double top = e.CmToPoints(p.PageMarginTop);
    e.SelectFontSpec(p.PageIndeksFont, p.PageIndeksTitle + QStringLiteral(" (,IVX.^0123456789ABCDEFGHIJKLMNOPRSRQWZ<>) "),
                     p.PageIndeksFontColor);
    pdf.SetTextAlign(1);
    restart_ = top + e.CmToPoints(p.PageIndeksTitleSpaceY);
    e.FitHeadingSize(p.PageIndeksTitle, width_);
    const double titleLine = pdf.LineHeight();
    e.DrawTextBox(left_, restart_, width_, 3 * titleLine, p.PageIndeksTitle, 1);
    y_ = restart_ + titleLine + e.CmToPoints(p.PageIndeksHeaderSpaceY);

    headerFont_ = e.SelectFontSpec(p.PageIndeksHeaderFont, e.SubsetCharacters, p.PageIndeksHeaderFontColor);
    headerSize_ = pdf.TextSize();
    rowFont_ = e.SelectFontSpec(p.PageIndeksItemFont, e.SubsetCharacters, p.PageIndeksItemFontColor);
    rowSize_ = pdf.TextSize();
    measure();

    bool firstOnPage = true;
    for (int i = 0; i < index_.Count(); ++i) {
        const KR_IndeksItem& item = index_.Item(i);
        e.SetTextStyle(p.PageIndeksHeaderAlign, headerFont_, headerSize_, p.PageIndeksHeaderFontColor);
        const double header = 1.5 * pdf.LineHeight();
        double gap = e.MmToPoints(firstOnPage ? 1 : 3);
        rowFont(rowSize_);
        const double rowLine = pdf.LineHeight();
        if (newPageIfNoRoom(2 * rowLine + e.MmToPoints(5) + header + gap)) {
            firstOnPage = true;
            gap = e.MmToPoints(1);
        }
        e.SetTextStyle(p.PageIndeksHeaderAlign, headerFont_, headerSize_, p.PageIndeksHeaderFontColor);
        const QString text = item.Klucz + QStringLiteral(" (") + QString::number(item.Wpisy.size()) + QLatin1Char(')');
        e.DrawTextBox(left_, y_ + gap, width_, 3 * header, text, 1);
        if (e.Trace)
            e.Trace->IndexGroups.push_back({item.Klucz, int(item.Wpisy.size()), pdf.SelectedPage()});
        y_ += header + gap;
        firstOnPage = false;
        for (const Row& r : rows_[size_t(i)])
            row(item.Klucz, r);
    }
}

void IndexDrawing::row(const QString& group, const Row& r) {
    rowFont(rowSize_);
    const double line = pdf.LineHeight();
    const double mm2 = e.MmToPoints(2);
    double size = rowSize_;
    bool wrapped = false;
    if (shrinking_ && r.nameWidth > nameColumn_) {
        while (pdf.TextWidth(r.name) > nameColumn_) {
            if (size - 1 < kSmallestNameSize) {
                wrapped = true;
                break;
            }
            pdf.SetTextSize(--size);
        }
    }
    // The row is as high as its tallest cell: a wrapped name, a wrapped
    // number, dates or references (never more than a page holds).
    const int nameLines = wrapped ? std::max(1, pdf.WrappedLineCount(nameColumn_, r.name)) : 1;
    double height = nameLines * pdf.LineHeight();
    rowFont(rowSize_);
    const double numberWidth = std::max(numberColumn_ - mm2, 1.0);
    // A descendant's label and its bracket stand side by side when both fit
    // the column, otherwise the bracket goes under the label, each wrapping
    // inside the column.
    const bool stacked = !ancestors_ && p.PageIndeksShowNumeryPrzodka && !r.bracket.isEmpty() &&
                         labelColumn_ + mm2 + pdf.TextWidth(r.bracket) > numberColumn_;
    const int labelLines = stacked ? pdf.WrappedLineCount(numberWidth, r.first) : 1;
    const int numberLines = ancestors_ ? pdf.WrappedLineCount(numberWidth, r.number)
                            : stacked  ? labelLines + pdf.WrappedLineCount(numberWidth, r.bracket)
                                       : 1;
    // A number of more than two lines in its column (a deep ancestry's
    // hundreds of digits) takes the row's whole width on lines of its own
    // above the other cells, rather than a narrow column many times higher
    // than the row.
    const double numberAbove = ancestors_ && numberLines > 2 ? pdf.WrappedLineCount(width_, r.number) * line : 0;
    if (numberAbove == 0)
        height = std::max(height, numberLines * line);
    pdf.SetTextSize(rowSize_ - 1);
    int smallLines = std::max(pdf.WrappedLineCount(birthColumn_, r.birth), pdf.WrappedLineCount(deathColumn_, r.death));
    if (references_)
        smallLines = std::max(smallLines, pdf.WrappedLineCount(referenceColumn_, r.references));
    height = std::max(height, smallLines * pdf.LineHeight());
    const double pageRoom = (e.PageHeight - e.CmToPoints(p.PageMarginBottom) - restart_ - e.MmToPoints(5)) / 1.2;
    height = std::min(height, pageRoom - numberAbove);
    pdf.SetTextSize(size);
    if (newPageIfNoRoom(1.2 * (numberAbove + height) + e.MmToPoints(5)))
        rowFont(wrapped ? kSmallestNameSize : size);
    if (e.Trace)
        e.Trace->IndexRows.push_back({group, r.number, r.name, r.references, pdf.SelectedPage(), pdf.TextSize(), wrapped});

    if (numberAbove > 0) {
        rowFont(rowSize_);
        e.DrawTextBox(left_, y_, width_, numberAbove, r.number, 1);
        y_ += numberAbove;
        pdf.SetTextSize(size);
    }
    e.DrawTextBox(left_ + numberColumn_, y_, nameColumn_, height, r.name, wrapped ? 1 : 5);
    rowFont(rowSize_);
    if (ancestors_) {
        if (numberAbove == 0)
            e.DrawTextBox(left_, y_, numberWidth, height, r.number, 1);
    } else if (stacked) {
        e.DrawTextBox(left_, y_, numberWidth, height, r.first, 1);
        e.DrawTextBox(left_, y_ + labelLines * line, numberWidth, height - labelLines * line, r.bracket, 1);
    } else {
        e.DrawTextBox(left_, y_, std::max(labelColumn_, 1.0), height, r.first, 5);
        if (p.PageIndeksShowNumeryPrzodka)
            e.DrawTextBox(left_ + labelColumn_ + mm2, y_, std::max(bracketColumn_, 1.0), height, r.bracket, 5);
    }
    pdf.SetTextSize(rowSize_ - 1);
    pdf.SetTextAlign(2);
    e.DrawTextBox(left_ + numberColumn_ + nameColumn_, y_, birthColumn_, height, r.birth, 1);
    e.DrawTextBox(left_ + numberColumn_ + nameColumn_ + birthColumn_, y_, deathColumn_, height, r.death, 1);
    if (references_)
        e.DrawTextBox(left_ + width_ - referenceColumn_, y_, referenceColumn_, height, r.references, 1);
    const bool dashed = p.PageIndeksItemLineStyle == 1;
    e.DrawLine(left_, y_ + height, left_ + width_, y_ + height, p.PageIndeksItemLineColor, 1.0 / 6, dashed,
               e.MmToPoints(2.0 / 3));
    y_ += 1.2 * height + 0.2 * numberAbove;
    pdf.SetLineWidth(e.MmToPoints(0.5));
    pdf.SetLineDash(0, 0);
    pdf.SetTextSize(rowSize_);
}

}  // namespace

void DrawIndex(GF_WachlarzDraw& engine, KR_Indeks& index) { IndexDrawing(engine, index).Draw(); }

QString IndexBracketText(const KR_IndeksPozycja& entry) {
    return entry.EtykietaNawias.isEmpty() ? QString() : QLatin1Char('[') + entry.EtykietaNawias + QLatin1Char(']');
}

AncestorNumber IndexEntryNumber(const KR_IndeksPozycja& entry) { return AncestorNumber::FromDecimal(entry.Etykieta); }

QString IndexPageReferences(GF_WachlarzDraw& engine, const AncestorNumber& number) {
    QStringList pages;
    if (number)
        for (int page : BookMapsOf(engine).PagesContaining(number))
            pages << QString::number(engine.PageNumberOffset + page);
    return pageAbbreviation() + QLatin1Char(' ') + pages.join(QStringLiteral(", "));
}
