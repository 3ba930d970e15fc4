/*
 * Turns settings text into numbers, a project name and a file path, and checks frame sizes against
 * their limits. Number text that can't be read gets a fixed fallback instead of an error, and a
 * frame size read that way still has to pass CheckChartFrameSizes. ChartProjectPath joins the name
 * just as it gets it, so the name should come from ChartProjectNameFromText.
 */
#include "ancestors_chart/ChartSettingsRules.h"

#include <algorithm>

#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/FieldLimits.h"
#include "relatives_tree/TUstawiniaWidoku.h"

namespace {

constexpr double kUnreadableFrameSize = 2.0;
constexpr double kUnreadablePreset = 20.0;

}  // namespace

double ChartFrameSizeFromText(const QString& text) { return StrToFloatAnySeparator(text, kUnreadableFrameSize); }

// Reports only the first problem found, with the field to focus. The names are indexed by the
// value of ChartFrameEdit, so they must stand in its order.
ChartFrameCheck CheckChartFrameSizes(const ChartFrameSizes& s, const QString names[4]) {
    using E = ChartFrameEdit;
    const auto name = [&](E e) { return names[int(e)]; };
    const auto range = [&](E e, double value, double least, double most, const QString& text) {
        ChartFrameCheck c;
        if (value >= least && value <= most)
            return c;
        c.Ok = false;
        c.Focus = e;
        c.Message = LangManager().FormatText(QStringLiteral("CHECK_PARAM_VALUE_ZAKRES"), name(e), text);
        return c;
    };
    using namespace FieldLimits;
    const QString widths = QStringLiteral("%1-%2").arg(LeastFrameWidthCm).arg(MostFrameWidthCm);
    const QString heights = QStringLiteral("%1-%2").arg(LeastFrameHeightCm).arg(MostFrameHeightCm);
    // Ranges are checked before the sizes are compared, both limits included, and the outer width
    // is reported first.
    for (const ChartFrameCheck& c : {range(E::OuterWidth, s.OuterWidth, LeastFrameWidthCm, MostFrameWidthCm, widths),
                                     range(E::OuterHeight, s.OuterHeight, LeastFrameHeightCm, MostFrameHeightCm, heights),
                                     range(E::InnerWidth, s.InnerWidth, LeastFrameWidthCm, MostFrameWidthCm, widths),
                                     range(E::InnerHeight, s.InnerHeight, LeastFrameHeightCm, MostFrameHeightCm, heights)})
        if (!c.Ok)
            return c;
    const auto larger = [&](E outer, E inner, double outerValue, double innerValue) {
        ChartFrameCheck c;
        // Equal sizes pass; when the inner one is larger, the focus goes to the outer field.
        if (innerValue <= outerValue)
            return c;
        c.Ok = false;
        c.Focus = outer;
        c.Message = LangManager().FormatText(QStringLiteral("CHECK_PARAM_VALUE_WIEKSZY"), name(outer), name(inner));
        return c;
    };
    const ChartFrameCheck width = larger(E::OuterWidth, E::InnerWidth, s.OuterWidth, s.InnerWidth);
    if (!width.Ok)
        return width;
    return larger(E::OuterHeight, E::InnerHeight, s.OuterHeight, s.InnerHeight);
}

// The width stands between the first dash and the first small x, the height after that x:
// "A-30x20" gives 30 and 20. The x must come after the dash, or the width falls back.
void ParseChartFramePreset(const QString& caption, double& width, double& height) {
    const int dash = caption.indexOf(QLatin1Char('-'));
    const int x = caption.indexOf(QLatin1Char('x'));
    const QString w = dash >= 0 && x > dash ? caption.mid(dash + 1, x - dash - 1) : QString();
    const QString h = x >= 0 ? caption.mid(x + 1) : QString();
    width = StrToFloatAnySeparator(w, kUnreadablePreset);
    height = StrToFloatAnySeparator(h, kUnreadablePreset);
}

int ChartMaxFontSizeFromText(const QString& text) {
    bool ok = false;
    int size = text.trimmed().toInt(&ok);
    if (!ok)
        size = 10;
    // The fallback is clamped too, so text such as "12.5", which is no whole number, also ends
    // within the limits.
    return std::clamp(size, FieldLimits::LeastChartBoxFontSize, FieldLimits::MostChartBoxFontSize);
}

QString ChartProjectNameFromText(const QString& text) {
    // The media folder ("files_" + name) is the longest file name it makes.
    const int reserved =
        std::max(FileNameBytes(QStringLiteral("files_")), FileNameBytes(QLatin1Char('.') + ProjectExtension));
    return FitFileName(SanitizeFileName(text.trimmed()), reserved);
}

QString ChartProjectPath(const QString& name) {
    return ProjectsFolder + QLatin1Char('/') + name + QLatin1Char('.') + ProjectExtension;
}
