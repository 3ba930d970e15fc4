#pragma once
#include <QString>
#include <functional>

// How long work tells how far it has come: the step it is at and, when it
// counts, its position out of `maximum` (position 0: nothing counted to
// show). The windows make one of their progress panel or bar
// (platform/windows/ProgressPanel.h); an empty one shows nothing, so the
// work runs the same with no window to show it in.
using ProgressReport = std::function<void(const QString& step, int position, int maximum)>;

// Tells `progress` when there is one.
inline void ReportProgress(const ProgressReport& progress, const QString& step, int position, int maximum) {
    if (progress)
        progress(step, position, maximum);
}
