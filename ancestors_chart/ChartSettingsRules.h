#pragma once
#include <QString>

// The rules of the ancestors chart's settings window that need no window:
// the frame sizes, the frame presets, the largest font size and the name
// of a new chart project.

// The four frame-size edits, in the order they are checked.
enum class ChartFrameEdit { OuterWidth, OuterHeight, InnerWidth, InnerHeight };

struct ChartFrameSizes {
    double OuterWidth = 0, OuterHeight = 0, InnerWidth = 0, InnerHeight = 0;
};

// A frame size typed by the user: "," or "." as the decimal mark; 2.0 when
// empty or unreadable (and so refused by the range check).
double ChartFrameSizeFromText(const QString& text);

// The first size that is wrong, with its message: widths 15-120 cm, heights
// 10-120 cm (both ends allowed), the inner frame not larger than the outer
// (then the outer edit is named). `names` holds the names the messages use
// for the edits, in ChartFrameEdit order ("Ramka zewnętrzna: Szerokość").
// Ok when all are right.
struct ChartFrameCheck {
    bool Ok = true;
    ChartFrameEdit Focus = ChartFrameEdit::OuterWidth;
    QString Message;
};
ChartFrameCheck CheckChartFrameSizes(const ChartFrameSizes& s, const QString names[4]);

// A frame preset's caption ("Format A1 - 59,4 x 84,1"): the width is the
// text between the first "-" and the first "x", the height the text after
// that "x" (20.0 when unreadable).
void ParseChartFramePreset(const QString& caption, double& width, double& height);

// The list "Maksymalny rozmiar czcionki" read as a size: 10 when empty or not
// a number, then kept within 6-20.
int ChartMaxFontSizeFromText(const QString& text);

// The project name typed for a new chart: trimmed, each character a file
// name may not hold made "_", cut to fit a file name with its media folder's
// "files_" before it.
QString ChartProjectNameFromText(const QString& text);
// The project file of a chart name: projects folder + "/" + name + ".qvx".
QString ChartProjectPath(const QString& name);
