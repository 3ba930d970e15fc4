// The rich-text layout of the publication engine: a marked-up text flowed
// word by word into a column, across pages.
#include "book/GFWachlarzDraw.h"

#include <algorithm>
#include <optional>

#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextLayout.h"

namespace {

const QString kParagraph = QStringLiteral("$%$");
const QString kTags[] = {QStringLiteral("<hr>"), QStringLiteral("<b>"), QStringLiteral("</b>"),
                         QStringLiteral("<sup>"), QStringLiteral("</sup>")};
constexpr QChar kNoBreakSpace(0x00A0);
// "<hr>": the space it adds (in line heights) and the indent it toggles.
constexpr double kRuleSpace = 0.2;
constexpr double kIndent = 10;
constexpr double kSuperscriptScale = 0.8;

// A superscript is smaller than its text, but not under 5 pt: a text of 5
// pt or more keeps its numbers readable. (A text set smaller still keeps
// the usual share.)
double superscriptSize(double body) {
    const double least = GF_WachlarzDraw::kSmallestFittedSize;
    return body < least ? kSuperscriptScale * body : std::max(kSuperscriptScale * body, least);
}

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

namespace {

// The layout of one text in the making: the fonts of the style, the run in
// effect, and the line being filled (x from the column's left edge).
class RichTextLayoutBuilder {
public:
    RichTextLayoutBuilder(PdfLibrary& pdf, const GF_WachlarzDraw::RichTextStyle& style, double size, double width)
        : pdf_(pdf), style_(style), width_(width) {
        // An italic text style makes every run italic.
        const bool italic = style.ItalicFont != -1;
        regularFont_ = italic ? style.ItalicFont : style.RegularFont;
        boldFont_ = italic ? style.BoldItalicFont : style.BoldFont;
        body_ = style.BodySize;
        select(regularFont_, size);
        // Line height and blank stay those of the regular font at the start size.
        layout_.Width = width;
        layout_.LineHeight = pdf.LineHeight();
        layout_.RuleSpace = kRuleSpace * layout_.LineHeight;
        space_ = pdf.TextWidth(QStringLiteral(" "));
        layout_.Lines.emplace_back();
        layout_.Texts << QString();
    }

    GF_WachlarzDraw::RichTextLayout Build(const QStringList& words) {
        words_ = &words;
        last_ = int(words.size()) - 1;
        for (int i = 0; i <= last_; ++i)
            takeWord(i);
        layout_.LastFont = font_;
        layout_.LastSize = fontSize_;
        return std::move(layout_);
    }

private:
    void select(int font, double size) {
        font_ = font;
        fontSize_ = size;
        pdf_.SelectFont(font);
        pdf_.SetTextSize(size);
    }

    // The run a tag starts; false for any other word.
    bool switchRun(const QString& w, bool& superscript) {
        if (w == QLatin1String("<b>"))
            select(boldFont_, body_);
        else if (w == QLatin1String("</b>"))
            select(regularFont_, body_);
        else if (w == QLatin1String("<sup>"))
            select(style_.BoldFont, superscriptSize(body_)), superscript = true;
        else if (w == QLatin1String("</sup>"))
            select(regularFont_, body_), superscript = false;
        else
            return false;
        return true;
    }

    double widthOf(const QString& w) const { return pdf_.WordWidth(w); }

    void takeWord(int i) {
        const QString& w = (*words_)[i];
        if (switchRun(w, superscript_))
            return;
        if (w == QLatin1String("<hr>")) {
            ++layout_.Lines.back().Rules;
            indent_ = indent_ == 0 ? kIndent : 0;
            return;
        }
        if (w == kParagraph) {
            if (i == last_)
                return;  // a break at the very end of the text
            layout_.Lines.back().EndsParagraph = true;
            newLine();
            firstOnLine_ = true;
            return;
        }

        const double ww = widthOf(w);
        const double column = width_ - indent_;
        double needed = neededWithNextWord(i, ww);
        // A word with its superscript and punctuation stays whole when a line holds it.
        const double attached = attachedWidth(i);
        if (ww + attached <= column)
            needed = std::max(needed, ww + attached);
        const bool blank = !(firstOnLine_ || superscript_ || ClosesPhrase(w) || OpensPhrase(previous_) ||
                             previous_.endsWith(kNoBreakSpace));
        const double lead = blank ? space_ : 0;
        previous_ = w;

        if (ww > column) {
            layout_.TooWide = true;
            layout_.WordBroken =
                layout_.WordBroken || WidestWordPart(w, [this](const QString& part) { return widthOf(part); }) > column;
        }
        if (ww > column && style_.BreakWideWords) {
            placeWideWord(w);
            return;
        }
        // The first word of a line never wraps: there is nowhere better.
        if (!firstOnLine_ && x_ + lead + needed > width_) {
            newLine();
            place(w, ww);
            return;
        }
        if (blank) {
            x_ += space_;  // a blank draws nothing
            layout_.Texts.last() += QLatin1Char(' ');
        }
        place(w, ww);
        firstOnLine_ = false;
    }

    // A one-letter word goes down with its next word: the width both need.
    double neededWithNextWord(int i, double ww) {
        if (!GF_WachlarzDraw::IsShortWord((*words_)[i]) || i == last_)
            return ww;
        const int savedFont = font_;
        const double savedSize = fontSize_;
        double needed = ww;
        for (int j = i + 1; j <= last_; ++j) {
            if ((*words_)[j] == QLatin1String("<b>")) {
                select(boldFont_, body_);
                continue;
            }
            needed = ww + space_ + widthOf((*words_)[j]);
            break;
        }
        select(savedFont, savedSize);
        return needed;
    }

    // The width of the words that follow word i without a blank
    // (superscripts and closing punctuation), which go to the next line
    // with it when it wraps.
    double attachedWidth(int i) {
        const int savedFont = font_;
        const double savedSize = fontSize_;
        bool superscript = superscript_;
        double attached = 0;
        for (int j = i + 1; j <= last_; ++j) {
            const QString& n = (*words_)[j];
            if (switchRun(n, superscript))
                continue;
            if (!(superscript || ClosesPhrase(n) || n == QLatin1String("?}.")))
                break;
            attached += widthOf(n);
        }
        select(savedFont, savedSize);
        return attached;
    }

    // Wider than the column: on a line of its own, broken between
    // characters as the library's text boxes break such a word.
    void placeWideWord(const QString& w) {
        if (!firstOnLine_)
            newLine();
        const auto clusterWidth = [&](qsizetype from, qsizetype length) { return pdf_.TextWidth(w.mid(from, length)); };
        const std::optional<PdfWordPiece> rest =
            BreakWideWord(w, width_ - x_, clusterWidth, [&](const PdfWordPiece& piece) {
                place(piece.text, piece.width);
                newLine();
                return std::max(0.0, width_ - x_);  // never a stop: the word goes on
            });
        place(rest->text, rest->width);
        firstOnLine_ = false;
    }

    void newLine() {
        layout_.Lines.emplace_back();
        layout_.Texts << QString();
        x_ = indent_;
    }

    void place(const QString& w, double ww) {
        GF_WachlarzDraw::RichTextLine& line = layout_.Lines.back();
        line.Words.push_back({w, x_, line.Rules, font_, fontSize_});
        layout_.Texts.last() += w;
        x_ += ww;
    }

    PdfLibrary& pdf_;
    const GF_WachlarzDraw::RichTextStyle& style_;
    const double width_;
    int regularFont_ = 0, boldFont_ = 0;
    double body_ = 0;
    int font_ = 0;
    double fontSize_ = 0;
    double space_ = 0;
    const QStringList* words_ = nullptr;
    int last_ = -1;
    bool superscript_ = false;
    bool firstOnLine_ = true;
    double x_ = 0, indent_ = 0;
    QString previous_;
    GF_WachlarzDraw::RichTextLayout layout_;
};

}  // namespace

double GF_WachlarzDraw::RichTextLayout::Height(double y) const {
    double bottom = y;
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0)
            bottom += LineHeight;
        for (int rule = 0; rule < Lines[i].Rules; ++rule)
            bottom += RuleSpace;
    }
    return bottom - y + LineHeight;
}

GF_WachlarzDraw::RichTextLayout GF_WachlarzDraw::LayOutRichText(const QString& text, double size, double width) {
    return RichTextLayoutBuilder(*Pdf, RichText, size, width).Build(Words(text));
}

namespace {

// Draws a laid-out text line by line from its first line's top on,
// breaking pages between the lines.
class RichTextPainter {
public:
    RichTextPainter(GF_WachlarzDraw& engine, const GF_WachlarzDraw::RichTextLayout& layout, double endRoom)
        : engine_(engine),
          pdf_(*engine.Pdf),
          layout_(layout),
          lh_(layout.LineHeight),
          // The room a line asks below its top; the last line's, with its
          // "<hr>" marks and what follows the text.
          room_(engine.MmToPoints(GF_WachlarzDraw::kRichTextLineRoomMm)),
          lastRoom_(endRoom > 0 ? std::max(room_, lh_ + layout.Lines.back().Rules * layout.RuleSpace + endRoom)
                                : room_),
          // Words stand at the line's top: a smaller superscript sits high.
          box_(std::max(layout.Width, 2 * lh_)),
          lines_(int(layout.Lines.size())) {}

    double Paint(bool addLeftMargin, double x, double y, double newPageY, bool& pageBroken) {
        pageBroken = false;
        textSettings();
        top_ = y;
        pageTop_ = y;
        for (int i = 0; i < lines_; ++i) {
            if (i > 0) {
                top_ += lh_;
                if (startsPage(i) &&
                    engine_.StartNewPage(engine_.PageHeight, GF_WachlarzDraw::kRichTextLineRoomMm, true, true)) {
                    top_ = newPageY;
                    pageTop_ = newPageY;
                    pageStart_ = i;
                    pageBroken = true;
                    textSettings();  // the header and footer changed them
                }
            }
            drawLine(layout_.Lines[size_t(i)], x + (addLeftMargin ? engine_.LeftMargin() : 0));
        }
        pdf_.SelectFont(layout_.LastFont);
        pdf_.SetTextSize(layout_.LastSize);
        return top_ - pageTop_ + lh_;
    }

private:
    void textSettings() {
        font_ = -1;
        pdf_.SetTextAlign(0);
        engine_.SetTextColor(engine_.RichText.Colour);
    }

    // Whether line i (after the first), standing at the top reached, goes
    // to a new page.
    bool startsPage(int i) const {
        const auto& lines = layout_.Lines;
        // The next line ends a paragraph this line belongs to too, or ends
        // the text (its last paragraph of one line: a list's last item
        // takes the line before it along).
        const bool lastFollows =
            i + 1 < lines_ &&
            (i + 2 == lines_ || (!lines[size_t(i)].EndsParagraph && lines[size_t(i) + 1].EndsParagraph));
        const double step = lh_ + lines[size_t(i)].Rules * layout_.RuleSpace;
        // The end's room never leaves a line alone on a page this paint started.
        const double endsRoom = i - 1 == pageStart_ ? room_ : lastRoom_;
        return i + 1 == lines_   ? engine_.NeedsNewPage(top_, endsRoom)
               : i + 2 == lines_ ? engine_.NeedsNewPage(top_, room_) || engine_.NeedsNewPage(top_ + step, endsRoom)
                                 : engine_.LineStartsPage(top_, step, room_, lastFollows);
    }

    // The line's words from the column's left edge at `left`; its "<hr>"
    // marks move the words after them, and the next line, down.
    void drawLine(const GF_WachlarzDraw::RichTextLine& line, double left) {
        int rules = 0;
        for (const GF_WachlarzDraw::RichTextWord& word : line.Words) {
            for (; rules < word.Rules; ++rules)
                top_ += layout_.RuleSpace;
            if (word.Font != font_ || word.Size != size_) {
                font_ = word.Font;
                size_ = word.Size;
                pdf_.SelectFont(font_);
                pdf_.SetTextSize(size_);
            }
            pdf_.DrawTextBox(left + word.X, top_, layout_.Width, box_, word.Text, 5);
        }
        for (; rules < line.Rules; ++rules)
            top_ += layout_.RuleSpace;
    }

    GF_WachlarzDraw& engine_;
    PdfLibrary& pdf_;
    const GF_WachlarzDraw::RichTextLayout& layout_;
    const double lh_, room_, lastRoom_, box_;
    const int lines_;
    int font_ = -1;
    double size_ = 0;
    double top_ = 0, pageTop_ = 0;
    // The first line of the page in hand when this paint started it.
    int pageStart_ = -1;
};

}  // namespace

double GF_WachlarzDraw::PaintRichText(const RichTextLayout& layout, bool addLeftMargin, double x, double y,
                                      double newPageY, bool& pageBroken, double endRoom) {
    return RichTextPainter(*this, layout, endRoom).Paint(addLeftMargin, x, y, newPageY, pageBroken);
}

double GF_WachlarzDraw::DrawRichText(bool draw, const QString& text, bool addLeftMargin, double x, double y,
                                     double size, double width, double newPageY, bool& pageBroken, bool& tooWide) {
    const RichTextLayout layout = LayOutRichText(text, size, width);
    LineList = layout.Texts;
    tooWide = layout.TooWide;
    if (draw)
        return PaintRichText(layout, addLeftMargin, x, y, newPageY, pageBroken);
    pageBroken = false;
    Pdf->SetTextAlign(0);
    SetTextColor(RichText.Colour);
    return layout.Height(y);
}
