// Fonts and the text primitives of the publication engine.
#include "book/GFWachlarzDraw.h"

#include <QRegularExpression>
#include <climits>
#include <cmath>

#include "pdf/PdfFontKey.h"
#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextLayout.h"
#include "sources/PersonLifeTexts.h"

int GF_WachlarzDraw::SelectFont(const QString& fontName, bool bold, bool italic) {
    const QString key = PdfFontKey(fontName, bold, italic);
    const auto found = FontCache.constFind(key);
    if (found != FontCache.constEnd()) {
        Pdf->SelectFont(found.value());
        return found.value();
    }
    const int id = Pdf->AddFont(key);
    FontCache.insert(key, id);
    return id;
}

int GF_WachlarzDraw::SelectFontSpec(const QString& fontSpec, int colour) {
    SelectedSpec = DrawnFontSpec(fontSpec);
    const int id = SelectFont(SelectedSpec.Nazwa, SelectedSpec.Pogrubienie, SelectedSpec.Pochylenie);
    Pdf->SetTextSize(SelectedSpec.Points());
    SetTextColor(colour);
    return id;
}

int GF_WachlarzDraw::DrawTextBox(double x, double y, double width, double height, const QString& text,
                                 int option) {
    if (text.isEmpty())
        return 0;
    return Pdf->DrawTextBox(x, y, width, height, text, option);
}

double GF_WachlarzDraw::TextBoxHeight(int fontId, const QString& text, double width, const QString& fontName,
                                      double size, bool bold, int& lineCount) {
    if (fontId == -1)
        SelectFont(fontName, bold, false);
    else
        Pdf->SelectFont(fontId);
    Pdf->SetTextSize(size);
    lineCount = Pdf->WrappedLineCount(width, text);
    return lineCount * Pdf->LineHeight();
}

double GF_WachlarzDraw::FontLineHeight(int fontId, double size) {
    Pdf->SelectFont(fontId);
    Pdf->SetTextSize(size);
    return Pdf->LineHeight();
}

double GF_WachlarzDraw::TextWidth(int fontId, const QString& text, double size) {
    Pdf->SelectFont(fontId);
    Pdf->SetTextSize(size);
    return Pdf->TextWidth(text);
}

double GF_WachlarzDraw::WidestWord(const PdfLibrary& pdf, const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    double widest = 0;
    const auto width = [&](const QString& part) { return pdf.TextWidth(part); };
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
        widest = std::max(widest, WidestWordPart(word, width));
    return widest;
}

double GF_WachlarzDraw::FitHeadingSize(const QString& text, double width) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(breaks);
    const auto tooWide = [&] {
        for (const QString& line : lines)
            if (Pdf->TextWidth(line) > width)
                return true;
        return false;
    };
    const double smallest = Pdf->TextSize() * kSmallestHeadingShare;
    double size = Pdf->TextSize();
    while (size > smallest && tooWide()) {
        size = std::max(smallest, size - 1.0);
        Pdf->SetTextSize(size);
    }
    return size;
}

QString GF_WachlarzDraw::BoxText::Joined() const {
    QStringList texts;
    for (const PdfTextLine& line : Lines)
        texts << line.text;
    return texts.join(QLatin1Char('\n'));
}

namespace {

// A box's text with its phrases held or parted for a line `width` wide at
// the selected size, and the width of its widest word as it then stands.
struct HeldPhrases {
    QString Text;
    double Widest = 0;
    bool Parted = false;  // a phrase too wide was parted
};

// Words joined by no-break spaces (a date with its mark), and the two ends
// of a range joined by kRangeJoint, stay whole while the line holds them;
// a phrase too wide parts between the ends of its range first, and an end
// still too wide between its words. The range's joint is never kept.
HeldPhrases holdPhrases(const PdfLibrary& pdf, const QString& text, double width) {
    const QChar noBreak(0x00A0);
    HeldPhrases held;
    held.Text = QString(text).replace(kRangeJoint, noBreak);
    held.Widest = GF_WachlarzDraw::WidestWord(pdf, held.Text);
    // Nothing wider than the line, or no phrase to part: the text as it is.
    if (held.Widest <= width || !held.Text.contains(noBreak))
        return held;
    const auto measured = [&](const QString& part) { return pdf.TextWidth(part); };
    const auto tooWide = [&](QStringView words) { return WidestWordPart(words.toString(), measured) > width; };
    QString parted;
    parted.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (text[i] == noBreak || text[i] == kRangeJoint || !text[i].isSpace()))
            continue;
        const QStringView phrase = QStringView(held.Text).mid(start, i - start);
        if (!phrase.contains(noBreak) || !tooWide(phrase)) {
            parted += phrase;
        } else {
            held.Parted = true;
            const QStringView original = QStringView(text).mid(start, i - start);
            qsizetype from = 0;
            for (qsizetype j = 0; j <= original.size(); ++j) {
                if (j < original.size() && original[j] != kRangeJoint)
                    continue;
                QString end = phrase.mid(from, j - from).toString();
                if (tooWide(end))
                    end.replace(noBreak, QLatin1Char(' '));
                parted += end;
                if (j < original.size())
                    parted += QLatin1Char(' ');
                from = j + 1;
            }
        }
        if (i < text.size())
            parted += text[i];
        start = i + 1;
    }
    if (held.Parted) {
        held.Text = parted;
        held.Widest = GF_WachlarzDraw::WidestWord(pdf, held.Text);
    }
    return held;
}

}  // namespace

GF_WachlarzDraw::BoxText GF_WachlarzDraw::FitTextInBox(const QString& text, double size, double width,
                                                       double height) {
    // Widths grow with the size: the words are measured once.
    Pdf->SetTextSize(size);
    // Phrases are held whole when the smallest size holds them; a phrase
    // parted comes down to that size first.
    const double smallest = std::min(size, kSmallestFittedSize);
    const HeldPhrases held = holdPhrases(*Pdf, text, width * size / smallest);
    if (held.Parted)
        size = smallest;
    const double widest = held.Widest / Pdf->TextSize();
    // A box of any height holds every line (one more is asked for below).
    const auto lines = [&] {
        return int(std::min(std::floor(height / Pdf->LineHeight() + 1e-6), double(INT_MAX - 1)));
    };
    BoxText box;
    box.Size = FitTextSize(size, [&](double s) {
        Pdf->SetTextSize(s);
        if (widest * s > width)
            return true;
        if (std::isinf(height))
            return false;
        const int room = lines();
        return Pdf->WrappedLineCount(width, held.Text, room + 1) > room;
    });
    Pdf->SetTextSize(box.Size);
    box.Lines = Pdf->WrapTextToLineList(width, std::max(1, lines()), held.Text, QString(QChar(0x2026)), true);
    return box;
}

double GF_WachlarzDraw::DrawFittedText(int fontId, const QString& text, int alignment, double x, double y,
                                       const QString& fontName, double size, double width, double height,
                                       bool bold, int option, bool fit) {
    const QString shown = text.isEmpty() ? QStringLiteral(" ") : text;
    if (fontId == -1)
        SelectFont(fontName, bold, false);
    else
        Pdf->SelectFont(fontId);
    Pdf->SetTextSize(size);
    if (fit) {
        size = FitTextSize(size, [&](double s) {
            Pdf->SetTextSize(s);
            return Pdf->TextWidth(shown) > width;
        });
        Pdf->SetTextSize(size);
    }
    const double lineHeight = Pdf->LineHeight();
    Pdf->SetTextAlign(alignment);
    return DrawTextBox(x, y, width, height, shown, option) * lineHeight;
}

void GF_WachlarzDraw::SetTextStyle(int alignment, int fontId, double size, int colour) {
    Pdf->SetTextAlign(alignment);
    Pdf->SelectFont(fontId);
    Pdf->SetTextSize(size);
    SetTextColor(colour);
}
