#pragma once
#include "platform/Progress.h"

class QProgressBar;
class QWidget;

// Progress shown in a window. Both keep a guarded pointer: the work may
// outlive the window, and a closed one simply stops the display. Each report
// lets the window handle its events, so that it is painted during the work.

// A panel: its first label (a direct child) shows the step, its first
// progress bar the position, hidden while nothing is counted.
ProgressReport ProgressPanelReport(QWidget* panel);

// A bar alone: the position out of the maximum; the step is not shown.
ProgressReport ProgressBarReport(QProgressBar* bar);
