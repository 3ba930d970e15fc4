#include "pdf/PdfTextLayout.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

struct Paragraph {
    QString text;
    QString breakAfter;
};

std::vector<Paragraph> SplitParagraphs(const QString& text, const QString& extraBreak) {
    std::vector<Paragraph> out;
    const bool extra = !extraBreak.isEmpty() && extraBreak != "\n" && extraBreak != "\r" && extraBreak != "\r\n";
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype len = 0;
        if (text[i] == '\r')
            len = (i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        else if (text[i] == '\n')
            len = 1;
        else if (extra && QStringView(text).mid(i).startsWith(extraBreak))
            len = extraBreak.size();
        if (len == 0) {
            ++i;
            continue;
        }
        out.push_back({text.mid(start, i - start), text.mid(i, len)});
        i += len;
        start = i;
    }
    out.push_back({text.mid(start), QString()});
    return out;
}

class LineBreaker {
public:
    LineBreaker(double width, const PdfMeasure& measure, std::vector<PdfTextLine>& out)
        : width_(width), slack_(std::abs(width) * 1e-9 + 1e-9), measure_(measure), out_(out) {
        space_ = measure_(QStringLiteral(" "));
    }

    void Paragraph(const QString& text, const QString& breakAfter) {
        current_.clear();
        currentWidth_ = 0;
        started_ = false;
        const QStringList words = text.split(' ');
        for (const QString& word : words)
            Word(word);
        out_.push_back({current_, breakAfter, !breakAfter.isEmpty()});
    }

private:
    void Word(const QString& word) {
        const double w = word.isEmpty() ? 0.0 : measure_(word);
        if (!started_) {
            Start(word, w);
            return;
        }
        const double joined = currentWidth_ + space_ + w;
        // A blank run at the end of a line hangs instead of opening an empty line.
        if (word.isEmpty() || joined <= width_ + slack_) {
            current_ += ' ';
            current_ += word;
            currentWidth_ = joined;
            return;
        }
        out_.push_back({current_, QString(), false});
        Start(word, w);
    }

    // Begins a line with a word, breaking the word when it alone is too wide.
    void Start(const QString& word, double w) {
        started_ = true;
        if (w <= width_ + slack_ || word.size() < 2) {
            current_ = word;
            currentWidth_ = w;
            return;
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        QString piece;
        qsizetype from = 0;
        graphemes.toStart();
        for (qsizetype to = graphemes.toNextBoundary(); to != -1; to = graphemes.toNextBoundary()) {
            const QString cluster = word.mid(from, to - from);
            from = to;
            if (!piece.isEmpty() && measure_(piece + cluster) > width_ + slack_) {
                out_.push_back({piece, QString(), false});
                piece.clear();
            }
            piece += cluster;
        }
        current_ = piece;
        currentWidth_ = measure_(piece);
    }

    double width_;
    double slack_;
    const PdfMeasure& measure_;
    std::vector<PdfTextLine>& out_;
    double space_ = 0;
    QString current_;
    double currentWidth_ = 0;
    bool started_ = false;
};

}  // namespace

std::vector<PdfTextLine> LayOutTextLines(const QString& text, double width, bool wrap, const QString& extraBreak,
                                         const PdfMeasure& measure) {
    std::vector<PdfTextLine> lines;
    if (text.isEmpty())
        return lines;
    const std::vector<Paragraph> paragraphs = SplitParagraphs(text, extraBreak);
    if (!wrap) {
        for (const Paragraph& p : paragraphs)
            lines.push_back({p.text, p.breakAfter, !p.breakAfter.isEmpty()});
        return lines;
    }
    LineBreaker breaker(width, measure, lines);
    for (const Paragraph& p : paragraphs)
        breaker.Paragraph(p.text, p.breakAfter);
    return lines;
}

void DropTrailingBreakLines(std::vector<PdfTextLine>& lines) {
    while (lines.size() > 1 && lines.back().text.isEmpty() && lines[lines.size() - 2].forced)
        lines.pop_back();
    if (lines.size() == 1 && lines.back().text.isEmpty())
        lines.clear();
}
