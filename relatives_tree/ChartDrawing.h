#pragma once
#include <QString>

class VKDrzewo;
class TWidok;

// The chart page of a relatives-tree view: its size and the drawing of the
// view onto the current page of the drawing session.

// Chart width and height in points: margins, the title panel when shown,
// and the laid-out tree.
double GetWidthPoints(const VKDrzewo& tree);
double GetHeightPoints(const VKDrzewo& tree);

// Stores the chart size in the view (whole points, truncated). The run calls
// it after the layout and again after fitting the margins to a roll.
void PrepareLayout(TWidok& view);

// Draws the view's chart with (x, y) the chart position of the page's
// top-left corner (the view's drawing offsets are added). A view without its
// work bitmap draws nothing.
void DrawView(TWidok& view, int x, int y, double scale, bool printing);

// The footer text: "StopkaT", with the date switch followed by a space and
// the current local "dd-MM-yyyy hh:mm".
QString GetFooterText(const TWidok& view);
