#pragma once
#include <QImage>
#include <QString>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;

// The drawing page of the ancestors chart: a run of the publication engine
// with the chart's fonts and one page of the project's size (padded to the
// inner frame's proportions) with its background, on which the boxes and
// links are drawn; and the picture the screen view shows of it.

// Starts the run: the screen flag (also the project's), an empty frame
// list, the chart's five text roles (header, sub-header and footer from
// their specs, the label font, the title face at 10 points and the person font
// cPageSchematGraficznyFontName) and the page with its background, washed
// with the background's mask. On screen a texture is not washed again: its
// picture is the rendered background, which holds the mask already.
void BeginChartPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, bool screen);

// Finishes the document and renders its page at 72 dpi times the engine's
// screen scale: the picture the screen view shows. The run stays open.
QImage RenderChartPage(GF_WachlarzDraw& engine);
