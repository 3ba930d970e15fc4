// The person box of the ancestors schema pages (DrawSchemaPersonBox, declared
// in book/SchemaPages.h): a repeated ancestor's small box, or the photo
// above the box, its shadow and frame, the name line and the life lines.
#include <QRegularExpression>
#include <algorithm>

#include "book/BookMaps.h"
#include "book/BookPhotos.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
#include "book/SchemaPages.h"
#include "core/BlankText.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// The size a box's name comes down to so as to stand on one line, and the
// size of the life line it leaves room for. To hold their texts in the box
// the name and the life lines come down further, to the engine's smallest
// fitted size, before anything is cut.
constexpr double kSmallestBoxSize = 6.0;
// The life lines' marks stand in a column of their own from the box's left
// edge (its inset, its width); the text beside it keeps this off the box's
// right edge (mm).
constexpr double kMarkInsetMm = 0.5, kMarkColumnMm = 5, kTextRightMm = 1;

// A text that begins with a number (an ancestor number: the name's, or a
// repeat's), as a box sets it: written as the person list writes it
// (WrittenNumber), one word that stands whole on a line. A number the box
// cannot hold whole on a line at the smallest size is set in its groups of
// three digits (GroupedDigits) that its lines break between, and drawn
// with thin spaces between them; what the box cuts ("…") comes after the
// number, never in it.
class NumberedText {
public:
    // `text` in the selected font; the number is its leading digits.
    NumberedText(const PdfLibrary& pdf, const QString& text, double width) {
        qsizetype digits = 0;
        while (digits < text.size() && text[digits].isDigit())
            ++digits;
        qsizetype word = digits;
        while (word < text.size() && !text[word].isSpace())
            ++word;
        const QString number = text.left(digits);
        text_ = WrittenNumber(number) + text.mid(digits);
        length_ = text_.size() - (text.size() - digits);
        const double atSmallest = GF_WachlarzDraw::kSmallestFittedSize / pdf.TextSize();
        if (digits > 3 && pdf.TextWidth(text_.left(length_ + word - digits)) * atSmallest > width) {
            const QString grouped = GroupedDigits(number, QLatin1Char(' '));
            text_ = grouped + text.mid(digits);
            length_ = grouped.size();
        }
    }
    const QString& Text() const { return text_; }
    // Whether the fitted lines hold the number whole.
    bool WholeIn(const GF_WachlarzDraw::BoxText& fitted) const {
        QString shown;
        for (const PdfTextLine& line : fitted.Lines) {
            if (shown.size() >= length_)
                break;
            shown += line.text + QLatin1Char(' ');
        }
        return shown.startsWith(QStringView(text_).left(length_));
    }
    // The fitted lines as drawn: thin spaces between the number's groups.
    QString Shown(const GF_WachlarzDraw::BoxText& fitted) const {
        QStringList lines;
        qsizetype left = length_;
        for (const PdfTextLine& line : fitted.Lines) {
            QString t = line.text;
            for (qsizetype i = 0; i < std::min(left, t.size()); ++i)
                if (t[i] == QLatin1Char(' '))
                    t[i] = QChar(0x2009);
            left -= t.size() + 1;  // and the blank the line broke at
            lines << t;
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    QString text_;
    qsizetype length_ = 0;
};

// A repeated ancestor's text: the first occurrence's number, and the pages
// that hold it on a line of their own.
QString repeatText(const QString& number, const QString& pages) {
    if (pages.isEmpty())
        return number;
    return number + QStringLiteral("\r\n") + GetText(QStringLiteral("LABEL_STRONA_SKROT")) + QLatin1Char(' ') + pages;
}

// The room of a repeat's small box in a box `height` high: half the box,
// less 1 mm above and below the text.
double repeatTextHeight(const GF_WachlarzDraw& e, double height) { return height / 2 - 2 * e.MmToPoints(1); }

// The least room the life lines keep under the name, whose number takes
// the rest of the box when it needs it: one line at the smallest size under
// the separator's 1 mm.
double leastLifeRoom(GF_WachlarzDraw& e) {
    return e.FontLineHeight(e.FrameDescriptionFont, GF_WachlarzDraw::kSmallestFittedSize) + e.MmToPoints(1);
}

// Draws the text centred in the box, fitted as the boxes' texts are
// (GF_WachlarzDraw::FitTextInBox): smaller until every word fits the width
// and the lines the height, down to 5 pt; what even then finds no room is
// cut with "…" (after its number). Returns the lines drawn.
QString drawShrunkCentred(GF_WachlarzDraw& e, const QString& text, double size, double x, double y, double width,
                          double height) {
    const NumberedText numbered(*e.Pdf, text, width);
    const GF_WachlarzDraw::BoxText fitted = e.FitTextInBox(numbered.Text(), size, width, height);
    const QString shown = numbered.Shown(fitted);
    e.Pdf->SetTextAlign(1);
    e.DrawTextBox(x, y, width, height, shown, 4);
    return shown;
}

// The page numbers (offset + schema page) of the pages that hold n.
QString pageList(GF_WachlarzDraw& e, const AncestorNumber& n) {
    QStringList pages;
    for (int page : BookMapsOf(e).PagesContaining(n))
        pages << QString::number(e.PageNumberOffset + page);
    return pages.join(QStringLiteral(", "));
}

// The life lines' paragraphs, each parted into its mark ("*", "+", or the
// union's sign and a blank; "" for none) and the text beside it.
struct MarkedParagraphs {
    QStringList Marks, Bodies;
};
MarkedParagraphs splitMarks(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    MarkedParagraphs parts;
    for (const QString& paragraph : text.split(breaks)) {
        const QChar lead = paragraph.isEmpty() ? QChar() : paragraph.at(0);
        QString mark;
        if (lead == QLatin1Char('*') || lead == QLatin1Char('+'))
            mark = lead;
        else if (lead == QChar(0x221E) || lead == QChar(0x00F8))
            mark = QString(lead) + QLatin1Char(' ');
        const QString body = TrimBlanks(paragraph.mid(mark.isEmpty() ? 0 : 1));
        parts.Marks << mark;
        // A mark alone keeps its line.
        parts.Bodies << (body.isEmpty() ? QStringLiteral(" ") : body);
    }
    return parts;
}

// One box drawn step by step at (x, y, width, height). What it drew goes to
// the schema page's trace when the box is done, a box without a person too.
class SchemaPersonBox {
public:
    SchemaPersonBox(GF_WachlarzDraw& engine, const AncestorNumber& number, double x, double y, double width,
                    double height)
        : e(engine), p(*engine.Project), pdf(*engine.Pdf), x_(x), y_(y), width_(width), height_(height) {
        record_.Number = number.ToString();
        record_.Box = QRectF(x, y, width, height);
    }
    ~SchemaPersonBox() {
        if (e.Trace)
            if (BookTrace::SchemaPage* trace = e.Trace->CurrentSchemaPage())
                trace->Boxes.push_back(record_);
    }

    void Photo(bool withPhoto, double photoHeight, double photoSpan) {
        record_.WithPhoto = withPhoto;
        record_.PhotoHeight = photoHeight;
        record_.PhotoSpan = photoSpan;
    }

    // The entry's box; the column's banner names the generation of its
    // boxes, small ones too.
    void Draw(const VK_Osoba& entry) {
        record_.Drawn = true;
        pdf.SetLineDash(0, 0);
        e.SchemaGeneration = entry.Pokolenie;
        if (entry.PowtorzonyPrzodek) {
            drawRepeat(entry);
            return;
        }
        const int* colours = p.PageSchematGraficznyKolory + (entry.IsFemale() ? 0 : 5);
        pdf.SetLineWidth(e.MmToPoints(0.3));
        if (record_.WithPhoto && p.PageSchematGraficznyZdjecia > 0 && record_.PhotoHeight > 0)
            drawPhoto(entry, colours);
        drawFrame(entry, colours);
        const double separator = drawName(entry, colours);
        if (!entry.SchemaText.isEmpty())
            drawLifeLines(entry.SchemaText, separator);
    }

private:
    // A repeated ancestor: a small white box in the middle of the row with
    // the number of the first occurrence and the pages that hold it.
    void drawRepeat(const VK_Osoba& entry) {
        record_.Repeat = true;
        const AncestorNumber first = entry.NumerPierwszegoWystapieniaDokladny
                                         ? entry.NumerPierwszegoWystapieniaDokladny
                                         : AncestorNumber::FromInt64(entry.NumerPierwszegoWystapienia);
        e.SetLineAndFillColor(0x000000, 0xFFFFFF);
        pdf.SetLineWidth(e.MmToPoints(0.3));
        pdf.DrawRoundedBox(x_, y_ + height_ / 4, width_, height_ / 2, height_ * 0.2, 2);
        const QString text = repeatText(first.ToString(), pageList(e, first));
        record_.Text = text;
        e.SetTextStyle(1, e.FrameHeaderFont, e.FrameHeaderSize, p.PageSchematGraficznyFrameHeaderFontColor);
        const double mm1 = e.MmToPoints(1);
        record_.NameLines = drawShrunkCentred(e, text, e.FrameHeaderSize, x_ + mm1, y_ + height_ / 4 + mm1,
                                              width_ - 2 * mm1, repeatTextHeight(e, height_))
                                .split(QLatin1Char('\n'));
    }

    // The photo (or the sex avatar, when the project asks for it) standing
    // on the box, centred over the photo span; the box's line style after it.
    void drawPhoto(const VK_Osoba& entry, const int* colours) {
        const double photoHeight = record_.PhotoHeight;
        const double w = photoHeight * 7 / 9;
        record_.Photo = QRectF(x_ + (record_.PhotoSpan - w) / 2, y_ - e.MmToPoints(1) - photoHeight, w, photoHeight);
        const QString file = BookPhotoFile(entry.IdZdjecieDomyslne,
                                           p.PageSchematGraficznyZdjeciaPokazAvatarPlci ? entry.Plec : -1);
        record_.PhotoDrawn =
            DrawBookPhoto(e, file, record_.Photo, p.PageSchematGraficznyZdjecia, colours[1], colours[0]) > 0;
        pdf.SetLineWidth(e.MmToPoints(0.3));
        pdf.SetLineDash(0, 0);
    }

    // The shadow, when the project shows it for the person's sex, and the box.
    void drawFrame(const VK_Osoba& entry, const int* colours) {
        const bool shadow = entry.IsFemale() ? p.PageSchematGraficznyKoloryShowShadowK
                                             : p.PageSchematGraficznyKoloryShowShadowM;
        if (shadow) {
            e.SetLineAndFillColor(colours[3], colours[2]);
            pdf.DrawBox(x_ + e.MmToPoints(1.2), y_ + e.MmToPoints(1.2), width_, height_, 2);
        }
        e.SetLineAndFillColor(colours[1], colours[0]);
        pdf.DrawBox(x_, y_, width_, height_, 2);
    }

    // Name line: one line if it can, down to 6 pt; it leaves the life lines
    // one line at least, at 6 pt, or at the smallest size where its number
    // needs the room. Returns the y of the separator drawn under it.
    double drawName(const VK_Osoba& entry, const int* colours) {
        const double mm1 = e.MmToPoints(1), width = width_ - 2 * mm1;
        const bool life = !entry.SchemaText.isEmpty();
        const double textLine = life ? e.FontLineHeight(e.FrameDescriptionFont, kSmallestBoxSize) + mm1 : 0;
        const double leastLine = life ? leastLifeRoom(e) : 0;
        e.SetTextStyle(0, e.FrameHeaderFont, e.FrameHeaderSize, p.PageSchematGraficznyFrameHeaderFontColor);
        const NumberedText numbered(pdf, entry.SchemaName, width);
        double size = e.FrameHeaderSize;
        while (size > kSmallestBoxSize && pdf.WrappedLineCount(width, numbered.Text(), 2) >= 2)
            pdf.SetTextSize(size = std::max(kSmallestBoxSize, size - 1));
        GF_WachlarzDraw::BoxText name = e.FitTextInBox(numbered.Text(), size, width, height_ - 2 * mm1 - textLine);
        if (!numbered.WholeIn(name))
            name = e.FitTextInBox(numbered.Text(), size, width, height_ - 2 * mm1 - leastLine);
        record_.NameSize = name.Size;
        const QString shown = numbered.Shown(name);
        record_.NameLines = shown.split(QLatin1Char('\n'));
        e.DrawTextBox(x_ + mm1, y_ + mm1, width, height_ - 2 * mm1, shown, 5);
        const double separator = y_ + int(name.Lines.size()) * pdf.LineHeight() + mm1;
        e.DrawLine(x_ + mm1, separator, x_ + width_ - mm1, separator, colours[4], 0.2, false, 0);
        e.SchemaSeparatorY = separator;
        return separator;
    }

    // Life lines: each paragraph's mark ("*", "+", the union's sign) stands
    // in a column of its own, and the text beside it is fitted to the room
    // left: smaller before a word breaks or to take fewer lines, down to the
    // smallest fitted size, what even then finds no room cut with "…".
    void drawLifeLines(const QString& text, double separator) {
        const MarkedParagraphs parts = splitMarks(text);
        const double top = separator + e.MmToPoints(1);
        const double textWidth = SchemaBoxTextWidth(e, width_);
        e.SetTextStyle(0, e.FrameDescriptionFont, e.FrameDescriptionSize,
                       p.PageSchematGraficznyFrameDescriptionFontColor);
        const GF_WachlarzDraw::BoxText lines = e.FitTextInBox(parts.Bodies.join(QLatin1Char('\n')),
                                                              e.FrameDescriptionSize, textWidth, y_ + height_ - top);
        record_.TextSize = lines.Size;
        const double lineHeight = pdf.LineHeight();
        double yy = top;
        bool opens = true;
        int paragraph = -1;
        for (const PdfTextLine& line : lines.Lines) {
            const QString mark = opens ? parts.Marks.value(++paragraph) : QString();
            opens = line.forced;
            if (!mark.isEmpty()) {
                pdf.SetTextAlign(1);
                e.DrawTextBox(x_ + e.MmToPoints(kMarkInsetMm), yy, e.MmToPoints(kMarkColumnMm), lineHeight, mark, 5);
                pdf.SetTextAlign(0);
            }
            const QString piece = TrimBlanks(line.text);
            record_.Lines << mark + piece;
            e.DrawTextBox(x_ + e.MmToPoints(kMarkColumnMm), yy, textWidth, lineHeight, piece, 5);
            yy += lineHeight;
        }
    }

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    PdfLibrary& pdf;
    const double x_, y_, width_, height_;
    BookTrace::SchemaBox record_;
};

}  // namespace

bool DrawSchemaPersonBox(GF_WachlarzDraw& e, const AncestorNumber& number, double x, double y, double width,
                         double height, bool withPhoto, double photoHeight, double photoSpan, const VK_Osoba* person) {
    SchemaPersonBox box(e, number, x, y, width, height);
    box.Photo(withPhoto, photoHeight, photoSpan);
    const VK_Osoba* entry = person ? person : e.Project->UkladStron.FindPersonByNumber(number);
    if (!entry)
        return false;
    box.Draw(*entry);
    return true;
}

double SchemaBoxTextWidth(const GF_WachlarzDraw& e, double boxWidth) {
    return boxWidth - e.MmToPoints(kMarkColumnMm + kTextRightMm);
}

bool SchemaBoxHoldsNumber(GF_WachlarzDraw& e, const QString& number, double width, double height, bool lifeLines,
                          bool repeats) {
    const double mm1 = e.MmToPoints(1);
    const double least = lifeLines ? leastLifeRoom(e) : 0;
    const GF_WachlarzProjekt& p = *e.Project;
    e.SetTextStyle(0, e.FrameHeaderFont, GF_WachlarzDraw::kSmallestFittedSize,
                   p.PageSchematGraficznyFrameHeaderFontColor);
    // The name's words after the number and a repeat's list of pages as
    // long as a box can show: whatever the box cuts of them, the number stays.
    const QString more = QStringLiteral(" W").repeated(64);
    const auto holds = [&](const QString& text, double w, double h) {
        const NumberedText numbered(*e.Pdf, text, w);
        return numbered.WholeIn(e.FitTextInBox(numbered.Text(), GF_WachlarzDraw::kSmallestFittedSize, w, h));
    };
    if (!holds(number + QLatin1Char('.') + more, width - 2 * mm1, height - 2 * mm1 - least))
        return false;
    return !repeats || holds(repeatText(number, QStringLiteral("1") + more), width - 2 * mm1,
                             repeatTextHeight(e, height));
}
