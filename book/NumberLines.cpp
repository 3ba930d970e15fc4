#include "book/NumberLines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pdf/PdfLibrary.h"

namespace {

constexpr QChar kThinSpace(0x2009);
// Numbers this long and longer are written in groups (four digits stand
// together, as a year does).
constexpr qsizetype kGroupedFromDigits = 5;
const QString kEllipsis(QChar(0x2026));

// The groups of three digits, the first of one to three.
QStringList groupsOf(const QString& number) {
    QStringList groups;
    const qsizetype first = number.size() % 3 == 0 ? 3 : number.size() % 3;
    groups << number.left(first);
    for (qsizetype at = first; at < number.size(); at += 3)
        groups << number.mid(at, 3);
    return groups;
}

// The sizes tried: `size`, then 1 pt smaller each time down to `least`.
std::vector<double> sizesFrom(double size, double least) {
    std::vector<double> sizes{size};
    while (sizes.back() > least)
        sizes.push_back(std::max(least, sizes.back() - 1.0));
    return sizes;
}

}  // namespace

QString GroupedDigits(const QString& number, QChar separator) { return groupsOf(number).join(separator); }

QString WrittenNumber(const QString& number) {
    return number.size() >= kGroupedFromDigits ? GroupedDigits(number) : number;
}

QString WidestDigits(const PdfLibrary& pdf, qsizetype digits) {
    QChar widest('0');
    for (char c = '1'; c <= '9'; ++c)
        if (pdf.TextWidth(QString(QChar(c))) > pdf.TextWidth(QString(widest)))
            widest = QChar(c);
    return QString(digits, widest);
}

NumberLines FitNumberLines(PdfLibrary& pdf, const QString& number, double size, double least, double width,
                           double height) {
    least = std::min(least, size);
    // Widths and heights grow with the size: measured once at 1 pt.
    const QString written = WrittenNumber(number);
    pdf.SetTextSize(1);
    const double whole = pdf.TextWidth(written), lineHeight = pdf.LineHeight();
    NumberLines n;
    const auto result = [&](double s, QStringList lines) {
        pdf.SetTextSize(s);
        n.Size = s;
        n.LineHeight = pdf.LineHeight();
        n.Lines = std::move(lines);
        for (const QString& line : n.Lines)
            n.Width = std::max(n.Width, pdf.TextWidth(line));
        n.Whole = n.Width <= width + 1e-6 && n.Height() <= height + 1e-6;
        return n;
    };
    for (double s : sizesFrom(size, least))
        if (whole * s <= width && lineHeight * s <= height)
            return result(s, {written});

    // In groups at `least`, each line filled from the first group on (a
    // line holds one group at least).
    const double thin = pdf.TextWidth(QString(kThinSpace)) * least;
    QStringList lines;
    QString line;
    double used = 0;
    for (const QString& group : groupsOf(number)) {
        const double w = pdf.TextWidth(group) * least;
        if (!line.isEmpty() && used + thin + w > width) {
            lines << line;
            line.clear();
        }
        used = line.isEmpty() ? w : used + thin + w;
        line += line.isEmpty() ? group : kThinSpace + group;
    }
    lines << line;
    // Too many for the height: the lines it holds, the last cut.
    if (lines.size() * lineHeight * least > height) {
        const qsizetype room = std::max<qsizetype>(1, qsizetype(std::floor(height / (lineHeight * least) + 1e-9)));
        lines = lines.mid(0, room);
        QString& last = lines.last();
        while (last.size() > 1 && pdf.TextWidth(last + kEllipsis) * least > width)
            last.chop(1);
        last += kEllipsis;
    }
    result(least, lines);
    if (lines.last().endsWith(kEllipsis))
        n.Whole = false;
    return n;
}
