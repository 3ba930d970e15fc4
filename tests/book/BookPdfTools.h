#pragma once
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

// The words of a written PDF page as a viewer finds them, with their boxes
// in points (poppler's pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline bool PopplerAvailable() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

inline QString RunPoppler(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline std::vector<PdfWord> PageWords(const QString& pdfPath, int page) {
    const QString n = QString::number(page);
    const QString html = RunPoppler("pdftotext", {"-bbox", "-f", n, "-l", n, pdfPath, "-"});
    std::vector<PdfWord> words;
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

// The words of every page of a written PDF, page 1 first (one poppler run).
struct PdfPageWords {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};
inline std::vector<PdfPageWords> DocumentWords(const QString& pdfPath) {
    const QString html = RunPoppler("pdftotext", {"-bbox", pdfPath, "-"});
    std::vector<PdfPageWords> pages;
    static const QRegularExpression re(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words.push_back({m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble()});
    }
    return pages;
}

// The texts of pages first to last with the size a viewer reads for each
// (poppler's pdftohtml, to a third of a point).
struct PdfSizedText {
    int page = 0;
    double size = 0;
    QString text;
};
inline std::vector<PdfSizedText> TextSizes(const QString& pdfPath, int first, int last) {
    const QString xml = RunPoppler("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "3", "-f", QString::number(first),
                                                 "-l", QString::number(last), pdfPath});
    static const QRegularExpression re(R"re(<page number="(\d+)"|<fontspec id="(\d+)" size="(-?\d+)"|)re"
                                       R"re(<text [^>]*font="(\d+)">(.*)</text>)re");
    std::vector<PdfSizedText> texts;
    QHash<QString, double> sizes;
    int page = 0;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            page = m.captured(1).toInt();
        else if (!m.captured(2).isEmpty())
            sizes[m.captured(2)] = m.captured(3).toDouble() / 3;
        else
            texts.push_back({page, sizes.value(m.captured(4)), m.captured(5).remove(QRegularExpression("<[^>]*>"))});
    }
    return texts;
}

inline const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Words of a page that lie over each other (more than a sliver), or past the
// page's left or right margin.
inline QStringList OverlappingWords(const std::vector<PdfWord>& words, double left, double right) {
    QStringList found;
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        if (a.xMin < left - 1 || a.xMax > right + 1)
            found << "margin: " + a.text;
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& b = words[j];
            const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (dx > 1 && dy > 1)
                found << a.text + " / " + b.text;
        }
    }
    return found;
}

// The pairs of a page's words that lie over each other by more than a
// sliver (for pages of small words close together, such as a chart's
// counts by their bars).
inline QStringList WordsOverEachOther(const std::vector<PdfWord>& words) {
    QStringList found;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& w = words[i];
            const PdfWord& o = words[j];
            if (w.xMin < o.xMax - 0.2 && o.xMin < w.xMax - 0.2 && w.yMin < o.yMax - 0.2 && o.yMin < w.yMax - 0.2)
                found << w.text + " / " + o.text;
        }
    return found;
}

// The numbers of a page written in groups of three digits, which a viewer
// gives as words of their own: each run of digit words on one line, the
// first of one to three digits and each next of three standing close
// after it at the same size, joined into one word (a number in one run
// stays as it is; a year after a superscript number is no group of it).
inline std::vector<PdfWord> NumberRuns(const std::vector<PdfWord>& words) {
    const auto digits = [](const QString& t) {
        return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    };
    std::vector<PdfWord> runs;
    bool open = false;  // the last run may take the next group
    for (const PdfWord& w : words) {
        if (!digits(w.text)) {
            open = false;
            continue;
        }
        PdfWord* last = runs.empty() ? nullptr : &runs.back();
        const bool next = open && last && w.text.size() == 3 && std::abs(w.yMin - last->yMin) < 0.5 &&
                          std::abs(w.yMax - last->yMax) < 0.5 && w.xMin > last->xMax &&
                          w.xMin - last->xMax < 0.5 * (w.yMax - w.yMin);
        if (next) {
            last->text += w.text;
            last->xMax = w.xMax;
        } else {
            runs.push_back(w);
            open = w.text.size() <= 3;
        }
    }
    return runs;
}

// The words of texts as a viewer splits them (at blanks and no-break
// spaces), each also in its parts after a comma that a letter follows
// ("London,England": "London," and "England"), where a line may break.
inline QStringList WordsAndParts(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    static const QRegularExpression afterComma(QStringLiteral("(?<=,)(?=\\p{L})"));
    QStringList out;
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
        out << word;
        const QStringList parts = word.split(afterComma, Qt::SkipEmptyParts);
        if (parts.size() > 1)
            out << parts;
    }
    return out;
}

// The printed words that are no word of the texts (WordsAndParts): the
// pieces of a word broken between its characters. A word that stands for
// parts of one after its commas passes, and so does a word cut with an
// ellipsis whose last part begins a word of the texts.
inline QStringList BrokenWords(const std::vector<PdfWord>& words, const QStringList& vocabulary) {
    static const QRegularExpression afterComma(QStringLiteral("(?<=,)(?=\\p{L})"));
    const QString mark(QChar(0x2026));
    const auto whole = [&](const QString& word) {
        const bool cut = word.endsWith(mark);
        const QStringList parts = (cut ? word.chopped(1) : word).split(afterComma, Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const bool last = i == parts.size() - 1;
            if (cut && last ? std::none_of(vocabulary.begin(), vocabulary.end(),
                                           [&](const QString& v) { return v.startsWith(parts[i]); })
                            : !vocabulary.contains(parts[i]))
                return false;
        }
        return true;
    };
    QStringList broken;
    for (const PdfWord& w : words)
        for (const QString& word : w.text.split(QChar(0x00A0), Qt::SkipEmptyParts))
            if (!whole(word))
                broken << w.text;
    return broken;
}

// Whether the lines a text was set in show it whole but for runs replaced
// by an ellipsis (a word cut on its line, the cut end of the text), blanks
// not counted: nothing is left out without the mark.
inline bool ShownWithCuts(const QString& shown, const QString& whole) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]"));
    QStringList pieces = QString(shown).remove(blanks).split(QChar(0x2026));
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression pattern(QLatin1Char('^') + pieces.join(QStringLiteral(".*")) + QLatin1Char('$'),
                                     QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(QString(whole).remove(blanks)).hasMatch();
}
