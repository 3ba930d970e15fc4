#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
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
