#pragma once
#include <QImage>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;

// The drawing page of the ancestors chart: a run of the publication engine
// with the chart's fonts and one page of the project's size (padded to the
// inner frame's proportions) with its background, on which the boxes and
// links are drawn; and the picture the screen view shows of it.

// Starts the run: the screen flag (also the project's), an empty frame
// list, the label font ("Segoe Print, 10pt") and the person font
// (cPageSchematGraficznyFontName) as the chart's roles, and the page. The
// export page gets the export background and the mask wash.
void BeginChartPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, bool screen);

// Finishes the document and renders its page at 72 dpi times the engine's
// screen scale: the picture the screen view shows. The run stays open.
QImage RenderChartPage(GF_WachlarzDraw& engine);
