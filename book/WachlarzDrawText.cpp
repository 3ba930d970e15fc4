// Fonts and the text primitives of the publication engine.
#include "book/GFWachlarzDraw.h"

#include <QRegularExpression>
#include <climits>
#include <cmath>

#include "pdf/PdfFontKey.h"
#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextLayout.h"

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

GF_WachlarzDraw::BoxText GF_WachlarzDraw::FitTextInBox(const QString& text, double size, double width,
                                                       double height) {
    // Widths grow with the size: the words are measured once.
    Pdf->SetTextSize(size);
    const double widest = WidestWord(*Pdf, text) / size;
    // Words joined by no-break spaces (a date with its mark) that even the
    // smallest size cannot hold on a line break between their words after
    // all, rather than being cut; other joined words of the text stay whole.
    const QChar noBreak(0x00A0);
    if (widest * kSmallestFittedSize > width && text.contains(noBreak)) {
        const auto measured = [&](const QString& part) { return Pdf->TextWidth(part); };
        QString freed = text;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= freed.size(); ++i) {
            if (i < freed.size() && (freed[i] == noBreak || !freed[i].isSpace()))
                continue;
            const QString word = freed.mid(start, i - start);
            if (word.contains(noBreak) && WidestWordPart(word, measured) / size * kSmallestFittedSize > width)
                for (qsizetype j = start; j < i; ++j)
                    if (freed[j] == noBreak)
                        freed[j] = QLatin1Char(' ');
            start = i + 1;
        }
        if (freed != text)
            return FitTextInBox(freed, size, width, height);
    }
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
        return Pdf->WrappedLineCount(width, text, room + 1) > room;
    });
    Pdf->SetTextSize(box.Size);
    box.Lines = Pdf->WrapTextToLineList(width, std::max(1, lines()), text, QString(QChar(0x2026)), true);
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
