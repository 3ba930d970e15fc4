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

// Splits the text at its own line breaks (CR LF, CR, LF and, when not
// empty, `extraBreak`) and, when `wrap` is set, breaks every line that is
// wider than `width` at blanks (words measured by WordWidth); a word wider
// than the width alone is broken between characters. Blanks at a
// wrapping break are dropped; blanks at the end of a line hang past the
// width. `measure` gives the width of a text. An empty text gives no lines.
// With `maxLines` of 0 or more only the first maxLines lines are made and
// the rest of the text is never looked at (a box that holds that many).
std::vector<PdfTextLine> LayOutTextLines(const QString& text, double width, bool wrap, const QString& extraBreak,
                                         const PdfMeasure& measure, int maxLines = -1);

// A word too wide for its line, broken between characters (grapheme
// clusters): each piece takes the clusters that fill `room`. Every full
// piece goes to `takePiece`, which returns the room of the next line, or a
// negative room to stop there (no more lines). Returns the last, unfinished
// piece, or nothing when `takePiece` stopped. `clusterWidth` gives the width of
// word.mid(from, length).
struct PdfWordPiece {
    QString text;
    double width = 0;
};
std::optional<PdfWordPiece> BreakWideWord(const QString& word, double room,
                                          const std::function<double(qsizetype from, qsizetype length)>& clusterWidth,
                                          const std::function<double(const PdfWordPiece&)>& takePiece);

// The text without the line breaks at its end (CR LF, CR, LF and, when not
// empty, `extraBreak`), which add no lines to a box ("a\n\n" is one line).
QString WithoutTrailingBreaks(const QString& text, const QString& extraBreak);
