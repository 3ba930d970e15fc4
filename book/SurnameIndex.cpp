#include "book/SurnameIndex.h"

#include <algorithm>
#include <vector>

#include "book/BookMaps.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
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
// The name column is never narrower than this (cm).
constexpr double kSmallestNameColumnCm = 2.0;
// The gap before each column's texts (mm).
constexpr double kColumnGapMm = 2.0;
// The reference column holds this at least (after the abbreviation).
const char* const kReferenceSample = " 123, 234";

QString pageAbbreviation() { return GetText(QStringLiteral("LABEL_STRONA_SKROT")); }

// The widest word of a text: where its lines may break, a column must be
// at least this wide, or the word falls apart into letters.
double widestWord(PdfLibrary& pdf, const QString& text) {
    double widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, pdf.TextWidth(word));
    return widest;
}

class IndexDrawing {
public:
    IndexDrawing(GF_WachlarzDraw& engine, KR_Indeks& index)
        : e(engine), p(*engine.Project), pdf(*engine.Pdf), index_(index), ancestors_(IsEditionUQ()) {}
    void Draw();

private:
    struct Row {
        // `number`: the book number ("IV.12"); `written`: as the number
        // column writes it (an ancestor number's digits in groups).
        QString name, number, written, roman, digits, first, bracket, birth, death, references;
        double nameWidth = 0;
    };
    // The widest texts and words of the columns, over every row.
    struct ColumnTexts {
        double widestBirth = 0, widestDeath = 0, widestNumber = 0, widestLabel = 0, widestBracket = 0,
               widestReference = 0;
        double birthWord = 0, deathWord = 0, numberWord = 0, referenceWord = 0;  // of the columns that wrap
    };
    // The rows and their columns' widths, measured once.
    void measure();
    ColumnTexts makeRows();
    void setColumns(const ColumnTexts& texts, bool referencesOn);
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
    // Where a row's cells stand and how high it is.
    struct RowLayout {
        double size = 0;  // of the name
        bool wrapped = false;
        QString name;  // as drawn: a wrapped name in its lines
        QString number;
        QString acrossRow;  // a number too long for its column, on the row's whole width above it
        bool stacked = false;
        int labelLines = 1;
        int birthLines = 0, deathLines = 0;  // of the small texts
        double numberAbove = 0, firstLine = 0, height = 0;
        // The height the row takes on its page, with the space after it.
        double Room(GF_WachlarzDraw& e) const { return 1.2 * (numberAbove + height) + e.MmToPoints(5); }
    };
    // `above`: what stands above the row on its page at the least (its
    // group's heading, for the group's first row).
    RowLayout layOut(const Row& r, double above);
    void row(const QString& group, const Row& r, double above);
    // The ancestor number in the row's font as written (WrittenNumber), its
    // Roman generation on a line of its own when the whole is wider than
    // the width (a number never breaks inside the numeral), the digits on
    // the lines they need when they too are wider (FitNumberLines).
    QString numberText(const Row& r, double width) const {
        if (pdf.TextWidth(r.written) <= width)
            return r.written;
        const double size = pdf.TextSize();
        const QString digits = FitNumberLines(pdf, r.digits, size, size, width).Joined();
        pdf.SetTextSize(size);
        return r.roman + QLatin1Char('\n') + digits;
    }
    // The left edge of the small texts' columns: beside the name, or (when
    // the row is split) from the row's left edge on the line below it.
    double smallColumnsLeft() const { return split_ ? left_ + width_ - smallColumns() : left_ + numberColumn_ + nameColumn_; }
    double smallColumns() const { return birthColumn_ + deathColumn_ + referenceColumn_; }

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    PdfLibrary& pdf;
    KR_Indeks& index_;
    const bool ancestors_;
    std::vector<std::vector<Row>> rows_;  // per group, per entry
    int headerFont_ = -1, rowFont_ = -1;
    double headerSize_ = 10, rowSize_ = 10;
    double left_ = 0, width_ = 0, y_ = 0, restart_ = 0;
    double numberColumn_ = 0, nameColumn_ = 0, birthColumn_ = 0, deathColumn_ = 0, referenceColumn_ = 0;
    double labelColumn_ = 0, bracketColumn_ = 0, widestName_ = 0;
    bool references_ = false, shrinking_ = false, split_ = false, smallStacked_ = false;
};

void IndexDrawing::measure() {
    const bool referencesOn = p.ShowPageSchematGraficzny && p.PageIndeksShowNumeryStron;
    references_ = ancestors_ && referencesOn;
    const ColumnTexts texts = makeRows();
    rowFont(rowSize_);
    setColumns(texts, referencesOn);
    if (e.Trace)
        e.Trace->IndexColumns = {numberColumn_, nameColumn_, birthColumn_, deathColumn_, referenceColumn_};
}

IndexDrawing::ColumnTexts IndexDrawing::makeRows() {
    ColumnTexts t;
    rows_.resize(size_t(index_.Count()));
    for (int i = 0; i < index_.Count(); ++i) {
        KR_IndeksItem& item = index_.Item(i);
        std::vector<Row>& rows = rows_[size_t(i)];
        rows.reserve(item.Wpisy.size());
        for (KR_IndeksPozycja& entry : item.Wpisy) {
            Row r;
            r.name = entry.Nazwisko + QStringLiteral(", ") + entry.Imiona;
            r.roman = IntToRoman(entry.Pokolenie, true) + QLatin1Char('.');
            r.digits = entry.Etykieta;
            r.number = ancestors_ ? r.roman + r.digits : entry.Etykieta;
            r.written = ancestors_ ? r.roman + WrittenNumber(r.digits) : r.number;
            r.first = entry.EtykietaGlowa;
            r.bracket = IndexBracketText(entry);
            r.birth = TrimBlanks(entry.UrTekst);
            r.death = TrimBlanks(entry.ZgTekst);
            rowFont(rowSize_);
            r.nameWidth = entry.Szerokosc = pdf.TextWidth(r.name);
            widestName_ = std::max(widestName_, r.nameWidth);
            t.widestNumber = std::max(t.widestNumber, pdf.TextWidth(r.written));
            if (ancestors_)
                t.numberWord = std::max(t.numberWord, pdf.TextWidth(r.roman));
            if (!ancestors_) {
                t.widestLabel = std::max(t.widestLabel, pdf.TextWidth(r.first));
                if (p.PageIndeksShowNumeryPrzodka)
                    t.widestBracket = std::max(t.widestBracket, pdf.TextWidth(r.bracket));
            }
            // The dates are measured at the row's size (a little room to
            // spare), their words at the size they are drawn.
            t.widestBirth = std::max(t.widestBirth, pdf.TextWidth(r.birth));
            t.widestDeath = std::max(t.widestDeath, pdf.TextWidth(r.death));
            pdf.SetTextSize(rowSize_ - 1);
            t.birthWord = std::max(t.birthWord, widestWord(pdf, r.birth));
            t.deathWord = std::max(t.deathWord, widestWord(pdf, r.death));
            if (references_) {
                r.references = IndexPageReferences(e, IndexEntryNumber(entry));
                t.widestReference = std::max(t.widestReference, pdf.TextWidth(r.references));
                t.referenceWord = std::max(t.referenceWord, widestWord(pdf, r.references));
            }
            rows.push_back(std::move(r));
        }
    }
    return t;
}

void IndexDrawing::setColumns(const ColumnTexts& t, bool referencesOn) {
    const double gap = e.MmToPoints(kColumnGapMm);
    // Every column keeps its text inside: the number, date and reference
    // columns are as wide as their widest text but take no more than their
    // share of the row (the number a quarter, each date a sixth, the
    // references a quarter), a longer text wrapping inside at its blanks;
    // never narrower than their widest word (or the Roman generation); each
    // starts with a gap. The name column has the rest.
    const double quarter = width_ / 4, sixth = width_ / 6;
    auto column = [&](double widest, double word, double share) {
        return gap + std::max(word, std::min(share - gap, widest));
    };
    numberColumn_ = !ancestors_ && !p.PageIndeksShowNumeryPrzodka ? t.widestLabel + 2 * gap
                                                                   : column(t.widestNumber, t.numberWord, quarter);
    labelColumn_ = t.widestLabel;
    bracketColumn_ = t.widestBracket;
    // The reference column: at least "str. 123, 234", as wide as the widest
    // reference printed; the descendants book keeps it free.
    auto setSmallColumns = [&](double dateShare, double referenceShare) {
        birthColumn_ = column(t.widestBirth, t.birthWord, dateShare);
        deathColumn_ = column(t.widestDeath, t.deathWord, dateShare);
        if (referencesOn)
            referenceColumn_ = std::max(pdf.TextWidth(pageAbbreviation() + QLatin1String(kReferenceSample)),
                                        column(t.widestReference, t.referenceWord, referenceShare));
    };
    setSmallColumns(sixth, quarter);
    // A page too narrow for the name beside the other columns splits each
    // row: the number and the name on the first line, the dates and the
    // references under them, at the row's right end, each taking up to a
    // third of the row.
    const double smallestName = e.CmToPoints(kSmallestNameColumnCm);
    split_ = numberColumn_ + smallestName + smallColumns() > width_ + 1e-6;
    if (split_)
        setSmallColumns(width_ / 3, width_ / 3);
    nameColumn_ = split_ ? width_ - numberColumn_ : width_ - (numberColumn_ + smallColumns());
    // Narrower still than the small columns side by side (a large row
    // font): each of them takes the whole width on lines of its own.
    smallStacked_ = split_ && smallColumns() > width_;
    if (smallStacked_) {
        birthColumn_ = deathColumn_ = width_;
        referenceColumn_ = referencesOn ? width_ : 0.0;
    }
    shrinking_ = nameColumn_ < widestName_ + gap;
}

void IndexDrawing::Draw() {
    margins();
    const double top = e.CmToPoints(p.PageMarginTop);
    e.SelectFontSpec(p.PageIndeksFont, p.PageIndeksFontColor);
    pdf.SetTextAlign(1);
    restart_ = top + e.CmToPoints(p.PageIndeksTitleSpaceY);
    e.FitHeadingSize(p.PageIndeksTitle, width_);
    const double titleLine = pdf.LineHeight();
    e.DrawTextBox(left_, restart_, width_, 3 * titleLine, p.PageIndeksTitle, 1);
    y_ = restart_ + titleLine + e.CmToPoints(p.PageIndeksHeaderSpaceY);

    headerFont_ = e.SelectFontSpec(p.PageIndeksHeaderFont, p.PageIndeksHeaderFontColor);
    headerSize_ = pdf.TextSize();
    rowFont_ = e.SelectFontSpec(p.PageIndeksItemFont, p.PageIndeksItemFontColor);
    rowSize_ = pdf.TextSize();
    measure();

    bool firstOnPage = true;
    for (int i = 0; i < index_.Count(); ++i) {
        const KR_IndeksItem& item = index_.Item(i);
        const QString text = item.Klucz + QStringLiteral(" (") + QString::number(item.Wpisy.size()) + QLatin1Char(')');
        // A heading of a long surname wraps: it takes the height of its
        // lines, with half a line below the last; a surname wider than the
        // page comes down in size before it breaks.
        e.SetTextStyle(p.PageIndeksHeaderAlign, headerFont_, headerSize_, p.PageIndeksHeaderFontColor);
        const GF_WachlarzDraw::BoxText heading =
            e.FitTextInBox(text, headerSize_, width_, e.PageHeight - restart_ - e.CmToPoints(p.PageMarginBottom));
        const double header = (double(std::max<size_t>(1, heading.Lines.size())) + 0.5) * pdf.LineHeight();
        double gap = e.MmToPoints(firstOnPage ? 1 : 3);
        rowFont(rowSize_);
        const double rowLine = pdf.LineHeight();
        // The heading goes to the next page with its first row when that
        // row (or two ordinary lines) would not follow it on this one.
        const std::vector<Row>& rows = rows_[size_t(i)];
        const double firstRow = rows.empty() ? 0.0 : layOut(rows.front(), header + gap).Room(e);
        if (newPageIfNoRoom(std::max(2 * rowLine + e.MmToPoints(5), firstRow) + header + gap)) {
            firstOnPage = true;
            gap = e.MmToPoints(1);
        }
        e.SetTextStyle(p.PageIndeksHeaderAlign, headerFont_, heading.Size, p.PageIndeksHeaderFontColor);
        e.DrawTextBox(left_, y_ + gap, width_, header, heading.Joined(), 1);
        if (e.Trace)
            e.Trace->IndexGroups.push_back({item.Klucz, int(item.Wpisy.size()), pdf.SelectedPage()});
        y_ += header + gap;
        firstOnPage = false;
        for (size_t k = 0; k < rows.size(); ++k)
            row(item.Klucz, rows[k], k == 0 ? header + gap : 0.0);
    }
}

IndexDrawing::RowLayout IndexDrawing::layOut(const Row& r, double above) {
    rowFont(rowSize_);
    const double line = pdf.LineHeight();
    const double gap = e.MmToPoints(kColumnGapMm);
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
    rowFont(rowSize_);
    const double numberWidth = std::max(numberColumn_ - gap, 1.0);
    const QString number = ancestors_ ? numberText(r, numberWidth) : r.number;
    // A descendant's label and its bracket stand side by side when both fit
    // the column, otherwise the bracket goes under the label, each wrapping
    // inside the column.
    const bool stacked = !ancestors_ && p.PageIndeksShowNumeryPrzodka && !r.bracket.isEmpty() &&
                         labelColumn_ + gap + pdf.TextWidth(r.bracket) > numberColumn_;
    const int labelLines = stacked ? pdf.WrappedLineCount(numberWidth, r.first) : 1;
    const int numberLines = ancestors_ ? pdf.WrappedLineCount(numberWidth, number)
                            : stacked  ? labelLines + pdf.WrappedLineCount(numberWidth, r.bracket)
                                       : 1;
    // A number of more than two lines in its column (a deep ancestry's
    // hundreds of digits) takes the row's whole width on lines of its own
    // above the other cells, rather than a narrow column many times higher
    // than the row.
    const QString acrossRow = ancestors_ && numberLines > 2 ? numberText(r, width_) : QString();
    const double numberAbove = acrossRow.isEmpty() ? 0 : pdf.WrappedLineCount(width_, acrossRow) * line;
    // The row never takes more than a page holds.
    const double pageRoom =
        (e.PageHeight - e.CmToPoints(p.PageMarginBottom) - restart_ - above - e.MmToPoints(5)) / 1.2 - numberAbove;
    // A wrapped name whose word (a long surname with its comma) is wider
    // than the column comes down further before the word breaks; what the
    // smallest size cannot hold ends in "…".
    QString name = r.name;
    double height = line;
    if (wrapped) {
        const GF_WachlarzDraw::BoxText fitted = e.FitTextInBox(r.name, size, nameColumn_, pageRoom);
        size = fitted.Size;
        name = fitted.Joined();
        height = std::max<size_t>(1, fitted.Lines.size()) * pdf.LineHeight();
    } else {
        pdf.SetTextSize(size);
        height = pdf.LineHeight();
    }
    // The row is as high as its tallest cell: a wrapped name, a wrapped
    // number, dates or references; a split row adds the line of the small
    // texts.
    rowFont(rowSize_);
    if (numberAbove == 0)
        height = std::max(height, numberLines * line);
    pdf.SetTextSize(rowSize_ - 1);
    const double birthWidth = std::max(birthColumn_ - gap, 1.0), deathWidth = std::max(deathColumn_ - gap, 1.0);
    const double referenceWidth = std::max(referenceColumn_ - gap, 1.0);
    const int birthLines = pdf.WrappedLineCount(birthWidth, r.birth);
    const int deathLines = pdf.WrappedLineCount(deathWidth, r.death);
    const int referenceLines = references_ ? pdf.WrappedLineCount(referenceWidth, r.references) : 0;
    const int smallLines = smallStacked_ ? birthLines + deathLines + referenceLines
                                    : std::max({birthLines, deathLines, referenceLines});
    const double smallHeight = smallLines * pdf.LineHeight();
    const double firstLine = split_ ? height : 0;
    height = split_ ? height + smallHeight : std::max(height, smallHeight);
    height = std::min(height, pageRoom);
    return {size,       wrapped,    name,       number,         acrossRow, stacked,
            labelLines, birthLines, deathLines, numberAbove, firstLine, height};
}

void IndexDrawing::row(const QString& group, const Row& r, double above) {
    const RowLayout l = layOut(r, above);
    const double size = l.size, numberAbove = l.numberAbove, firstLine = l.firstLine, height = l.height;
    const bool wrapped = l.wrapped, stacked = l.stacked;
    const int labelLines = l.labelLines;
    const QString& number = l.number;
    const double gap = e.MmToPoints(kColumnGapMm);
    const double numberWidth = std::max(numberColumn_ - gap, 1.0);
    const double birthWidth = std::max(birthColumn_ - gap, 1.0), deathWidth = std::max(deathColumn_ - gap, 1.0);
    const double referenceWidth = std::max(referenceColumn_ - gap, 1.0);
    rowFont(rowSize_);
    const double line = pdf.LineHeight();
    pdf.SetTextSize(size);
    if (newPageIfNoRoom(l.Room(e)))
        rowFont(size);
    if (e.Trace)
        e.Trace->IndexRows.push_back({group, r.number, r.name, r.references, pdf.SelectedPage(), pdf.TextSize(), wrapped});

    if (numberAbove > 0) {
        rowFont(rowSize_);
        e.DrawTextBox(left_, y_, width_, numberAbove, l.acrossRow, 1);
        y_ += numberAbove;
        pdf.SetTextSize(size);
    }
    const double firstHeight = split_ ? std::max(firstLine, 1.0) : height;
    e.DrawTextBox(left_ + numberColumn_, y_, nameColumn_, firstHeight, l.name, wrapped ? 1 : 5);
    rowFont(rowSize_);
    if (ancestors_) {
        if (numberAbove == 0)
            e.DrawTextBox(left_, y_, numberWidth, firstHeight, number, 1);
    } else if (stacked) {
        e.DrawTextBox(left_, y_, numberWidth, firstHeight, r.first, 1);
        e.DrawTextBox(left_, y_ + labelLines * line, numberWidth, firstHeight - labelLines * line, r.bracket, 1);
    } else {
        e.DrawTextBox(left_, y_, std::max(labelColumn_, 1.0), firstHeight, r.first, 5);
        if (p.PageIndeksShowNumeryPrzodka)
            e.DrawTextBox(left_ + labelColumn_ + gap, y_, std::max(bracketColumn_, 1.0), firstHeight, r.bracket, 5);
    }
    // The small texts, right-aligned, each after its column's gap.
    pdf.SetTextSize(rowSize_ - 1);
    pdf.SetTextAlign(2);
    // Side by side, or one under the other across the row.
    const double smallLine = pdf.LineHeight();
    const double birthTop = y_ + firstLine;
    const double deathTop = smallStacked_ ? birthTop + l.birthLines * smallLine : birthTop;
    const double referenceTop = smallStacked_ ? deathTop + l.deathLines * smallLine : birthTop;
    const double bottom = y_ + height;
    const double birthLeft = smallStacked_ ? left_ : smallColumnsLeft();
    const double deathLeft = smallStacked_ ? left_ : birthLeft + birthColumn_;
    e.DrawTextBox(birthLeft + birthColumn_ - birthWidth, birthTop, birthWidth, bottom - birthTop, r.birth, 1);
    e.DrawTextBox(deathLeft + deathColumn_ - deathWidth, deathTop, deathWidth, bottom - deathTop, r.death, 1);
    if (references_)
        e.DrawTextBox(left_ + width_ - referenceWidth, referenceTop, referenceWidth, bottom - referenceTop,
                      r.references, 1);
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
