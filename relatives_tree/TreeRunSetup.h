#pragma once
#include <QString>

class VKBaza;
class TWidok;
class GF_WachlarzProjekt;

// The steps of a generation run that prepare the database and the view
// before the layout.

// Every person's parents' family (IdRodzinyRodzicow) becomes the last
// family, in database order, that lists the person as a child who is not
// adopted (-1 when none); every family's walk marks go back to 0.
void LinkChildrenToParentFamilies(VKBaza& database);

// The ID of the first person whose GEDCOM cross-reference is exactly xref;
// -1 when none.
int FindPersonByGedcomId(const VKBaza& database, const QString& xref);

// The view becomes a Graphviz relatives tree of the project's settings:
// tree type, siblings, generation limits, a copy of the relatives-tree keys,
// the probant and the graph file.
void PrepareTreeView(TWidok& view, const GF_WachlarzProjekt& project, int probantId, const QString& graphFile);
