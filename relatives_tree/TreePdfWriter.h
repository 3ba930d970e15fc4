#pragma once

class VKDrzewo;
class TWidok;
class TUstawiniaWidoku;

// Draws a laid-out relatives tree on the current page of the drawing
// session: the title panel (when shown), every relation line, then the
// person boxes (frame by sex, highlight, label, photo or avatar) and the
// family boxes. (x0, y0) is the chart position of the page's top-left
// corner. The tree's abort flag is tested before every line and box; when
// it is set, the drawing stops and leaves the page as far as it got.
void DrawToPdf(VKDrzewo& tree, const TWidok& view, int x0, int y0, const TUstawiniaWidoku& viewSettings);
