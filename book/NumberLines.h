#pragma once
#include <QString>
#include <QStringList>
#include <limits>

class PdfLibrary;

// A number of many digits (an ancestor number of a deep pedigree) set in a
// column: whole on one line as WrittenNumber writes it, at the largest
// size, from `size` down 1 pt at a time to `least`, at which the column
// holds it; otherwise, at `least`, in its groups of three digits with thin
// spaces between them, its lines breaking only between groups, so that
// they read as one number.
// What the height cannot hold keeps the lines it holds (one at least), the
// last ending in "…", and is not Whole.
struct NumberLines {
    QStringList Lines;
    double Size = 0;
    double LineHeight = 0;
    double Width = 0;  // of the widest line
    bool Whole = true;
    double Height() const { return Lines.size() * LineHeight; }
    QString Joined() const { return Lines.join(QLatin1Char('\n')); }
};

// In the selected font; the text size is left at the size chosen.
NumberLines FitNumberLines(PdfLibrary& pdf, const QString& number, double size, double least, double width,
                           double height = std::numeric_limits<double>::infinity());

// The number in groups of three digits from its end, `separator` (a thin
// space) between them.
QString GroupedDigits(const QString& number, QChar separator = QChar(0x2009));

// An ancestor number as every part of a book writes it (the schema's
// boxes, the person list, the narrative's entries and references, the
// index): from five digits on in groups of three with thin spaces between
// them (1024, 16 384), as it stands on more lines.
QString WrittenNumber(const QString& number);

// A number `digits` long of the widest digit of the selected font: the
// room any number of that length takes.
QString WidestDigits(const PdfLibrary& pdf, qsizetype digits);
