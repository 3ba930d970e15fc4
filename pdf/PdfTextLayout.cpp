/*
 * Breaks a text into lines for a given width. LayOutTextLines first cuts the text into paragraphs
 * at its hard breaks, then either returns those as they are or feeds them one by one to a
 * LineBreaker, which fills lines greedily word by word. A word too wide for a line goes through
 * BreakWideWord, which hands finished pieces back through a callback and returns the unfinished
 * rest, so that the next word can follow it on the same line. The line limit counts the shared
 * output vector, and each stage stops once it is reached.
 */
#include "pdf/PdfTextLayout.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// A separator of the caller's own that breaks lines besides CR LF, CR and LF.
bool IsExtraBreak(const QString& extraBreak) {
    // An empty separator has to be refused: each text ends with it, so the loop in
    // WithoutTrailingBreaks would never shrink n.
    return !extraBreak.isEmpty() && extraBreak != "\n" && extraBreak != "\r" && extraBreak != "\r\n";
}

struct Paragraph {
    QString text;
    QString breakAfter;
};

// "a\r\nb\n" gives "a" with "\r\n", "b" with "\n" and a last empty paragraph without a break.
std::vector<Paragraph> SplitParagraphs(const QString& text, const QString& extraBreak) {
    std::vector<Paragraph> out;
    const bool extra = IsExtraBreak(extraBreak);
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype len = 0;
        // CR LF is taken as one break of two characters; taken singly it would add an empty
        // paragraph.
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
    // Pushed even when nothing is left, so the result is never empty and a break at the end of the
    // text opens one more empty line.
    out.push_back({text.mid(start), QString()});
    return out;
}

// Keeps one line in progress (current_, currentWidth_) and appends finished ones to the caller's
// vector. Measure and vector are held by reference and must outlive the breaker.
class LineBreaker {
public:
    // The slack absorbs rounding in summed widths, so a word that fits exactly is not wrapped. The
    // same width plus slack serves as measuring limit, fit test and room, which keeps the three in
    // agreement.
    LineBreaker(double width, const PdfMeasure& measure, int maxLines, const QString& wideWordMark,
                std::vector<PdfTextLine>& out)
        : width_(width), slack_(std::abs(width) * 1e-9 + 1e-9), measure_(measure), maxLines_(maxLines),
          mark_(wideWordMark), out_(out) {
        space_ = measure_(QStringLiteral(" "));
        markWidth_ = mark_.isEmpty() ? 0 : measure_(mark_);
    }

    // Counts the lines of earlier paragraphs too; a negative limit means no limit.
    bool Full() const { return maxLines_ >= 0 && int(out_.size()) >= maxLines_; }

    void Paragraph(const QString& text, const QString& breakAfter) {
        current_.clear();
        currentWidth_ = 0;
        started_ = false;
        // Empty parts are kept: two blanks in a row give an empty word between them, and an empty
        // paragraph gives one empty word and so one empty line.
        for (const QStringView word : QStringView(text).split(' ')) {
            Word(word.toString());
            // Leaves before the push below, which would otherwise add a line beyond the limit; the
            // line in progress is dropped.
            if (Full())
                return;
        }
        out_.push_back({current_, breakAfter, !breakAfter.isEmpty()});
    }

private:
    void Emit(const QString& line) { out_.push_back({line, QString(), false}); }

    void Word(const QString& word) {
        // A long word wider than the line only as far as the line reaches
        // (it is broken between characters anyway).
        const double w = word.isEmpty() ? 0.0 : WordWidth(word, measure_, width_ + slack_);
        if (!started_) {
            Start(word, w);
            return;
        }
        // With characters and blanks 1 wide and a width of 10, "Ann of York" reaches 3, then 6,
        // then would reach 11, so "Ann of" is emitted and "York" starts the next line.
        const double joined = currentWidth_ + space_ + w;
        // A blank run at the end of a line hangs instead of opening an empty line.
        if (word.isEmpty() || joined <= width_ + slack_) {
            current_ += ' ';
            current_ += word;
            currentWidth_ = joined;
            return;
        }
        Emit(current_);
        if (!Full())
            Start(word, w);
    }

    // Begins a line with a word, breaking the word when it alone is too wide:
    // each piece takes the characters whose widths fill the line.
    void Start(const QString& word, double w) {
        // A flag rather than a test for empty text, since a line may begin with an empty word: "
        // a" must keep its leading blank.
        started_ = true;
        if (w <= width_ + slack_ || word.size() < 2) {
            current_ = word;
            currentWidth_ = w;
            return;
        }
        const auto clusterWidth = [&](qsizetype from, qsizetype length) { return measure_(word.mid(from, length)); };
        const std::optional<PdfWordPiece> rest = BreakWideWord(word, width_ + slack_, clusterWidth, [&](const PdfWordPiece& piece) {
            Emit(piece.text);
            // Emit may have filled the last allowed line; the negative room then ends the
            // breaking.
            return Full() ? -1.0 : width_ + slack_;
        }, mark_, markWidth_);
        // Nothing comes back only when the limit is reached, so the stale current_ is never
        // emitted: Paragraph returns at its own check.
        if (!rest)
            return;
        current_ = rest->text;
        currentWidth_ = rest->width;
    }

    double width_;
    double slack_;
    const PdfMeasure& measure_;
    int maxLines_;
    QString mark_;
    double markWidth_ = 0;
    std::vector<PdfTextLine>& out_;
    double space_ = 0;
    QString current_;
    double currentWidth_ = 0;
    bool started_ = false;
};

}  // namespace

// Once the sum passes the limit the result is only a lower bound, good for the comparison with the
// limit but not as the word's width.
double WordWidth(const QString& word, const PdfMeasure& measure, double limit) {
    if (word.size() <= kLongWord)
        return measure(word);
    double sum = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to != -1; to = graphemes.toNextBoundary()) {
        sum += measure(word.mid(from, to - from));
        from = to;
        if (sum > limit)
            break;
    }
    return sum;
}

std::vector<qsizetype> WordPartEnds(QStringView word) {
    std::vector<qsizetype> ends;
    // The comma must have a character after it, so "a," stays one part and no empty part arises.
    for (qsizetype i = 0; i + 1 < word.size(); ++i)
        if (word[i] == QLatin1Char(',') && word[i + 1].isLetter())
            ends.push_back(i + 1);
    if (!word.isEmpty())
        ends.push_back(word.size());
    return ends;
}

// "b. London,England" gives 2 and 10; the end at 17 is the line's own and is left out.
std::vector<qsizetype> LineCutEnds(QStringView line) {
    std::vector<qsizetype> ends;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != QLatin1Char(' ') && line[i] != QChar(0x00A0))
            continue;
        for (const qsizetype end : WordPartEnds(line.mid(from, i - from)))
            if (from + end < line.size())
                ends.push_back(from + end);
        from = i + 1;
    }
    return ends;
}

double WidestWordPart(const QString& word, const std::function<double(const QString&)>& width) {
    const std::vector<qsizetype> ends = WordPartEnds(word);
    if (ends.size() <= 1)
        return word.isEmpty() ? 0 : width(word);
    double widest = 0;
    qsizetype from = 0;
    for (const qsizetype end : ends) {
        widest = std::max(widest, width(word.mid(from, end - from)));
        from = end;
    }
    return widest;
}

// With characters 1 wide, "London,England" in a room of 8 hands on "London," and returns
// "England". In a room of 5 it hands on "Londo", "n," and "Engla" and returns "nd".
std::optional<PdfWordPiece> BreakWideWord(const QString& word, double room,
                                          const std::function<double(qsizetype from, qsizetype length)>& clusterWidth,
                                          const std::function<double(const PdfWordPiece&)>& takePiece,
                                          const QString& cutMark, double cutMarkWidth) {
    PdfWordPiece piece;
    // Adds the characters from..to of the given width to the piece, first
    // handing the piece on when they do not fit beside it; false when the
    // caller stopped.
    const auto take = [&](qsizetype from, qsizetype to, double width) {
        // An empty piece accepts anything, so a single character wider than the room still gets a
        // line and the loop moves on.
        if (!piece.text.isEmpty() && piece.width + width > room) {
            room = takePiece(piece);
            if (room < 0)
                return false;
            piece = PdfWordPiece();
        }
        piece.text += QStringView(word).mid(from, to - from);
        piece.width += width;
        return true;
    };
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    const std::vector<qsizetype> ends = WordPartEnds(word);
    // A part's width as WordWidth takes it: a long one by its characters,
    // no further than the room (it is broken anyway); a word of one part is
    // wider than the room already.
    const auto partWidth = [&](qsizetype from, qsizetype end) {
        // Infinity sends the word straight to the branch that breaks between characters, without
        // measuring it again.
        if (ends.size() == 1)
            return std::numeric_limits<double>::infinity();
        if (end - from <= kLongWord)
            return clusterWidth(from, end - from);
        double sum = 0;
        graphemes.setPosition(from);
        for (qsizetype at = from, to = graphemes.toNextBoundary(); to != -1 && to <= end && sum <= room;
             at = to, to = graphemes.toNextBoundary())
            sum += clusterWidth(at, to - at);
        return sum;
    };
    qsizetype from = 0;
    for (const qsizetype end : ends) {
        const double width = partWidth(from, end);
        if (width <= room) {
            if (!take(from, end, width))
                return std::nullopt;
        } else {
            // A part wider than a line: its own lines, between characters.
            if (!piece.text.isEmpty()) {
                room = takePiece(piece);
                if (room < 0)
                    return std::nullopt;
                piece = PdfWordPiece();
            }
            // The finder is shared with partWidth, which may have moved it, so it is set back to
            // the part's start.
            graphemes.setPosition(from);
            if (cutMark.isEmpty()) {
                for (qsizetype at = from, to = graphemes.toNextBoundary(); to != -1 && to <= end;
                     at = to, to = graphemes.toNextBoundary())
                    if (!take(at, to, clusterWidth(at, to - at)))
                        return std::nullopt;
            } else {
                // Cut: the characters that fit beside the mark, the rest left out.
                const double mark = cutMarkWidth;
                // In a room of 5 with a mark 1 wide, "London," becomes "Lond" and the mark. If not
                // even one character fits beside it, the mark stands alone.
                for (qsizetype at = from, to = graphemes.toNextBoundary(); to != -1 && to <= end;
                     at = to, to = graphemes.toNextBoundary()) {
                    const double width = clusterWidth(at, to - at);
                    if (piece.width + width + mark > room)
                        break;
                    piece.text += QStringView(word).mid(at, to - at);
                    piece.width += width;
                }
                piece.text += cutMark;
                piece.width += mark;
            }
        }
        from = end;
    }
    return piece;
}

std::vector<PdfTextLine> LayOutTextLines(const QString& text, double width, bool wrap, const QString& extraBreak,
                                         const PdfMeasure& measure, int maxLines, const QString& wideWordMark) {
    std::vector<PdfTextLine> lines;
    if (text.isEmpty() || maxLines == 0)
        return lines;
    const std::vector<Paragraph> paragraphs = SplitParagraphs(text, extraBreak);
    if (!wrap) {
        for (const Paragraph& p : paragraphs) {
            if (maxLines >= 0 && int(lines.size()) >= maxLines)
                break;
            lines.push_back({p.text, p.breakAfter, !p.breakAfter.isEmpty()});
        }
        return lines;
    }
    LineBreaker breaker(width, measure, maxLines, wideWordMark, lines);
    for (const Paragraph& p : paragraphs) {
        if (breaker.Full())
            break;
        breaker.Paragraph(p.text, p.breakAfter);
    }
    return lines;
}

// A CR LF pair is removed whole, and mixed breaks go one after another: "a\r\n\n" shrinks from 4
// to 3 to 1. A text made only of breaks becomes empty.
QString WithoutTrailingBreaks(const QString& text, const QString& extraBreak) {
    const bool extra = IsExtraBreak(extraBreak);
    qsizetype n = text.size();
    while (n > 0) {
        const QStringView rest = QStringView(text).left(n);
        if (rest.endsWith(QLatin1Char('\n')) || rest.endsWith(QLatin1Char('\r')))
            n -= rest.endsWith(QLatin1String("\r\n")) ? 2 : 1;
        else if (extra && rest.endsWith(extraBreak))
            n -= extraBreak.size();
        else
            break;
    }
    return text.left(n);
}
