#pragma once
#include <QString>
#include <QStringList>

class GF_WachlarzDraw;

// The title page, the introduction and the pages of the extra-pages
// section of a book. Each draws on the page the book has just started; the
// introduction and a text file go on over further pages by themselves.

void DrawTitlePage(GF_WachlarzDraw& engine);
// True when the title page fits the engine's page at half its sizes or more
// (the title page comes down in size until it fits).
bool TitlePageFits(GF_WachlarzDraw& engine);
// The subtitle with the probant's name put in and a line of its own for a
// maiden name, the siblings phrase and the second person of a couple (the
// subtitle's own " & ", or a marital book's joint; never a " & " that the
// probant's name holds).
QString TitleSubtitleText(GF_WachlarzDraw& engine);

void DrawIntroductionPage(GF_WachlarzDraw& engine);
// The introduction's body: the generated text (automatic introduction of a
// book from data) or the user's own, with the no-break spaces put in.
QString IntroductionBodyText(GF_WachlarzDraw& engine);

// One extra page: its title, then the text file (a "#" name in the txt
// folder of the projects folder) or the picture. A text file that is
// missing, unreadable or named with a folder gives the title alone.
void DrawTextFilePage(GF_WachlarzDraw& engine, const QString& title, const QString& file);
// The lines of an extra page's text file; false when it cannot be read.
bool ReadExtraPageText(const QString& file, QStringList& lines);

// The heading of a page left for the reader's notes.
void DrawNotesPage(GF_WachlarzDraw& engine);

// Lays paragraphs out from y on, under their heading, between the margins
// of each page, each whole on one page when it fits a fresh page (a page is
// started when it does not fit below y), and line by line over as many
// pages as it needs when it is taller; an empty paragraph adds 2 mm. A new
// page goes on at restartY. The heading never stands alone: the first
// paragraph goes on line by line from under it where it does not fit there
// whole. A last line never stands alone at the top of a page: a paragraph
// flowed line by line takes the line before along, and the text's last
// paragraph of one line, when it would go to a new page by itself, takes
// the last line of the paragraph before it. Returns the y under the last
// paragraph.
double FlowParagraphs(GF_WachlarzDraw& engine, const QStringList& paragraphs, int fontId, double size, int colour,
                      double y, double restartY);
