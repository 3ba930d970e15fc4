#pragma once
#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// Breaking a text into the lines of a column, shared by the wrapping, the
// wrapped-line count and the text boxes so that all three always agree.
struct PdfTextLine {
    QString text;
    QString breakAfter;  // the line break that ends it: the text's own, or "" when wrapped
    bool forced = false; // ended by a line break of the text itself
};

using PdfMeasure = std::function<double(const QString&)>;

// Words longer than this (the numbers of a deep ancestry) are measured by
// their characters rather than shaped whole.
constexpr qsizetype kLongWord = 64;

// The width of one word by `measure`: shaped whole up to kLongWord
// characters, a longer word as the sum of its characters (grapheme
// clusters), whose widths the library keeps per font, so that a number of
// thousands of digits costs its characters once. The sum stops as soon as
// it passes `limit` (a word that will be broken anyway).
double WordWidth(const QString& word, const PdfMeasure& measure,
                 double limit = std::numeric_limits<double>::infinity());

// Where a text may break, for every line breaker of the program (the text
// boxes, the wrapping, the books' rich text): between words, at blanks; a
// word wider than its line alone after a comma that a letter follows (a
// place written "London,England" or "Paris,,,France"), and only a part
// still wider than the line, or a word without such a comma, between
// characters. The ends of the word's parts (one past the last character of
// each; the last is the word's length): "Paris,,,France" gives 8 and 14.
std::vector<qsizetype> WordPartEnds(QStringView word);
// Where a line may be cut short before a mark: the end of each of its words
// (at a blank, or at a no-break space, which joins a date to its "r." only
// against a line break) and of each part of a word after its comma
// (WordPartEnds), in order; the line's own end is not among them.
std::vector<qsizetype> LineCutEnds(QStringView line);
// The width of the widest part of a word (WordPartEnds), `width` giving
// a text's width: how wide a line must be for the word not to break
// between its characters.
double WidestWordPart(const QString& word, const std::function<double(const QString&)>& width);

// Splits the text at its own line breaks (CR LF, CR, LF and, when not
// empty, `extraBreak`) and, when `wrap` is set, breaks every line that is
// wider than `width` at blanks (words measured by WordWidth); a word wider
// than the width alone is broken as WordPartEnds says. Blanks at a
// wrapping break are dropped; blanks at the end of a line hang past the
// width. `measure` gives the width of a text. An empty text gives no lines.
// With `maxLines` of 0 or more only the first maxLines lines are made and
// the rest of the text is never looked at (a box that holds that many).
// With a `wideWordMark` (an ellipsis) a part of a word wider than the width
// is cut where it and the mark fit instead of broken, the rest of that part
// left out (a box whose text cannot come down in size any further).
std::vector<PdfTextLine> LayOutTextLines(const QString& text, double width, bool wrap, const QString& extraBreak,
                                         const PdfMeasure& measure, int maxLines = -1,
                                         const QString& wideWordMark = QString());

// A word too wide for its line, broken after its commas where it has
// parts (WordPartEnds), else between characters (grapheme clusters): each
// piece takes the parts, or the clusters of a part too wide alone, that fill
// `room`. Every full
// piece goes to `takePiece`, which returns the room of the next line, or a
// negative room to stop there (no more lines). Returns the last, unfinished
// piece, or nothing when `takePiece` stopped. `clusterWidth` gives the width of
// word.mid(from, length).
struct PdfWordPiece {
    QString text;
    double width = 0;
};
// With a `cutMark` a part wider than a line is cut instead, where its
// characters and the mark (`cutMarkWidth` wide) fit, and the rest of that
// part is left out.
std::optional<PdfWordPiece> BreakWideWord(const QString& word, double room,
                                          const std::function<double(qsizetype from, qsizetype length)>& clusterWidth,
                                          const std::function<double(const PdfWordPiece&)>& takePiece,
                                          const QString& cutMark = QString(), double cutMarkWidth = 0);

// The text without the line breaks at its end (CR LF, CR, LF and, when not
// empty, `extraBreak`), which add no lines to a box ("a\n\n" is one line).
QString WithoutTrailingBreaks(const QString& text, const QString& extraBreak);
