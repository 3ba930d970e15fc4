#pragma once
#include <QString>
#include <QStringList>

#include "book/PageRoom.h"

class GF_WachlarzDraw;
class VK_Osoba;
class VK_Rodzina;

// The schema section of the descendants book: every descendant in book
// order under his or her label, indented by generation, with the name, the
// life line and the lines of each union; a thin line joins every child to
// the parent, and where it crosses pages both ends carry the labels.

// The union lines of a book person into the engine's SchemaWorkList: per
// union an empty line, "#i (children) " when the person has more than one
// union (i: the union's place among all the person's unions, the number a
// child of that union is marked with), the marriage line ("∞ " date place),
// the end line ("ø " date place) when the project shows ends of unions, the
// spouse's name with the label of the spouse's entry in brackets and the
// spouse's life line; a final empty line. The same for every person, the
// probant of a marital book included.
void DescendantFamilyText(GF_WachlarzDraw& engine, const VK_Osoba& person);

// prefix + the marriage date and place ("∞ 5-05-1920 r. Kraków"), or the
// fallback after the prefix when the union has neither.
QString UnionMarriageLine(const VK_Rodzina& family, const QString& prefix, const QString& fallback);
// The same with the end of the union.
QString UnionEndLine(const VK_Rodzina& family, const QString& prefix, const QString& fallback);

// Height of the union lines at the width in the font: an empty line counts
// emptyLineHeight, from the first "#" header on the later lines stand right
// of the widest header (their width never below 1 cm), other lines the height of their
// lines fitted as the schema boxes fit their texts (GF_WachlarzDraw::
// FitTextInBox): smaller rather than a word broken between its characters,
// and a word even the smallest size cannot hold cut with "…".
double FamilyLinesHeight(GF_WachlarzDraw& engine, int fontId, double size, const QStringList& lines, double width,
                         double emptyLineHeight);

// The whole section, from the page the builder started; breaks its own pages.
void DrawDescendantSchema(GF_WachlarzDraw& engine);
// The room the section needs: across, the columns of an entry and the least
// room of the generations' indents; down, from the entries' top to the
// connectors' band, a line of a name.
SectionRoom DescendantSchemaRoom(GF_WachlarzDraw& engine);
