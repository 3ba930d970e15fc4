// The rich-text layout of the publication engine: a marked-up text flowed
// word by word into a column, across pages.
#include "book/GFWachlarzDraw.h"

#include <algorithm>

#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextLayout.h"

namespace {

const QString kParagraph = QStringLiteral("$%$");
const QString kTags[] = {QStringLiteral("<hr>"), QStringLiteral("<b>"), QStringLiteral("</b>"),
                         QStringLiteral("<sup>"), QStringLiteral("</sup>")};
constexpr QChar kNoBreakSpace(0x00A0);
// Room a new line needs before the page breaks.
constexpr double kLineRoomMm = 10;
// "<hr>": the space it adds (in line heights) and the indent it toggles.
constexpr double kRuleSpace = 0.2;
constexpr double kIndent = 10;
constexpr double kSuperscriptScale = 0.8;

QStringList Words(const QString& text) {
    QString t = text.isEmpty() ? QStringLiteral(" ") : text;
    const QString mark = ' ' + kParagraph + ' ';
    t.replace(QStringLiteral("\r\n"), mark);
    t.replace(QLatin1Char('\r'), mark);
    t.replace(QLatin1Char('\n'), mark);
    for (const QString& tag : kTags)
        t.replace(tag, ' ' + tag + ' ');
    return t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Punctuation that never starts a line and takes no blank before it.
bool ClosesPhrase(const QString& w) {
    return w == QLatin1String(",") || w == QLatin1String(".") || w == QLatin1String("}.");
}

bool OpensPhrase(const QString& w) {
    return w == QLatin1String("{") || w == QLatin1String("[") || w == QLatin1String("(");
}

}  // namespace

bool GF_WachlarzDraw::IsShortWord(const QString& word) {
    if (word.size() == 1)
        return QStringLiteral("wWaAzZi{").contains(word[0]);
    return word.size() == 2 && word[0] == QLatin1Char('i');
}

double GF_WachlarzDraw::DrawRichText(bool draw, const QString& text, bool addLeftMargin, double x, double y,
                                     double size, double width, double newPageY, bool& pageBroken, bool& tooWide) {
    pageBroken = false;
    tooWide = false;
    LineList.clear();
    LineList << QString();
    const QStringList words = Words(text);

    // An italic text style makes every run italic.
    const bool italic = RichText.ItalicFont != -1;
    const int regularFont = italic ? RichText.ItalicFont : RichText.RegularFont;
    const int boldFont = italic ? RichText.BoldItalicFont : RichText.BoldFont;
    const double body = RichText.BodySize;

    int font = regularFont;
    double fontSize = size;
    const auto select = [&](int f, double s) {
        font = f;
        fontSize = s;
        Pdf->SelectFont(f);
        Pdf->SetTextSize(s);
    };
    // The run a tag starts; false for any other word.
    bool superscript = false;
    const auto switchRun = [&](const QString& w, bool& sup) {
        if (w == QLatin1String("<b>"))
            select(boldFont, body);
        else if (w == QLatin1String("</b>"))
            select(regularFont, body);
        else if (w == QLatin1String("<sup>"))
            select(RichText.BoldFont, kSuperscriptScale * body), sup = true;
        else if (w == QLatin1String("</sup>"))
            select(regularFont, body), sup = false;
        else
            return false;
        return true;
    };
    const auto widthOf = [&](const QString& w) { return Pdf->WordWidth(w); };
    select(regularFont, size);
    // Line height and blank stay those of the regular font at the start size.
    const double lh = Pdf->LineHeight();
    const double space = Pdf->TextWidth(QStringLiteral(" "));
    Pdf->SetTextAlign(0);
    SetTextColor(RichText.Colour);

    // Every line ends at the column's right edge; the indent only narrows it.
    const auto lineStart = [&] { return x + (addLeftMargin ? LeftMargin() : 0); };
    double left = lineStart();
    double right = left + width;
    double cx = left, cy = y, pageTop = y, indent = 0;
    bool firstOnLine = true;
    QString previous;
    // Words stand at the line's top: a smaller superscript sits high.
    const double box = std::max(width, 2 * lh);
    const auto drawWord = [&](const QString& w) { Pdf->DrawTextBox(cx, cy, width, box, w, 5); };
    const auto newLine = [&] {
        cy += lh;
        if (draw && StartNewPage(cy, kLineRoomMm, true, true)) {
            cy = newPageY;
            pageTop = newPageY;
            pageBroken = true;
            // The header and footer changed the text settings.
            select(font, fontSize);
            Pdf->SetTextAlign(0);
            SetTextColor(RichText.Colour);
        }
        left = lineStart();
        cx = left + indent;
        right = left + width;
    };
    const auto place = [&](const QString& w, double ww) {
        if (draw)
            drawWord(w);
        LineList.last() += w;
        cx += ww;
    };
    // The width of the words that follow w without a blank (superscripts and
    // closing punctuation), which go to the next line with it when it wraps.
    const int last = int(words.size()) - 1;
    const auto attachedWidth = [&](int i) {
        const int savedFont = font;
        const double savedSize = fontSize;
        bool sup = superscript;
        double attached = 0;
        for (int j = i + 1; j <= last; ++j) {
            const QString& n = words[j];
            if (switchRun(n, sup))
                continue;
            if (!(sup || ClosesPhrase(n) || n == QLatin1String("?}.")))
                break;
            attached += widthOf(n);
        }
        select(savedFont, savedSize);
        return attached;
    };

    for (int i = 0; i <= last; ++i) {
        const QString& w = words[i];
        if (switchRun(w, superscript))
            continue;
        if (w == QLatin1String("<hr>")) {
            cy += kRuleSpace * lh;
            indent = indent == 0 ? kIndent : 0;
            continue;
        }
        if (w == kParagraph) {
            if (i == last)
                continue;  // a break at the very end of the text
            newLine();
            firstOnLine = true;
            LineList << QString();
            continue;
        }

        const double ww = widthOf(w);
        double needed = ww;
        if (IsShortWord(w) && i != last) {
            // A one-letter word goes down with its next word.
            const int savedFont = font;
            const double savedSize = fontSize;
            for (int j = i + 1; j <= last; ++j) {
                if (words[j] == QLatin1String("<b>")) {
                    select(boldFont, body);
                    continue;
                }
                needed = ww + space + widthOf(words[j]);
                break;
            }
            select(savedFont, savedSize);
        }
        const double column = right - (left + indent);
        // A word with its superscript and punctuation stays whole when a line holds it.
        const double attached = attachedWidth(i);
        if (ww + attached <= column)
            needed = std::max(needed, ww + attached);
        const bool blank = !(firstOnLine || superscript || ClosesPhrase(w) || OpensPhrase(previous) ||
                             previous.endsWith(kNoBreakSpace));
        const double lead = blank ? space : 0;
        previous = w;

        if (ww > column)
            tooWide = true;
        if (ww > column && RichText.BreakWideWords) {
            // Wider than the column: on a line of its own, broken between
            // characters as the library's text boxes break such a word.
            if (!firstOnLine) {
                newLine();
                LineList << QString();
            }
            const auto widthOfCluster = [&](qsizetype from, qsizetype length) {
                return Pdf->TextWidth(w.mid(from, length));
            };
            const std::optional<PdfWordPiece> rest =
                BreakWideWord(w, right - cx, widthOfCluster, [&](const PdfWordPiece& piece) {
                    place(piece.text, piece.width);
                    newLine();
                    LineList << QString();
                    return std::max(0.0, right - cx);  // never a stop: the word goes on
                });
            place(rest->text, rest->width);
            firstOnLine = false;
            continue;
        }
        // The first word of a line never wraps: there is nowhere better.
        if (!firstOnLine && cx + lead + needed > right) {
            newLine();
            LineList << QString();
            place(w, ww);
            continue;
        }
        if (blank) {
            cx += space;  // a blank draws nothing
            LineList.last() += QLatin1Char(' ');
        }
        place(w, ww);
        firstOnLine = false;
    }
    return cy - pageTop + lh;
}
