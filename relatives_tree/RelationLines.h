#pragma once
#include <QString>

#include "relatives_tree/VKDrzewo.h"

class VKDrzewoFamilyLines;
struct VKDrzewoRelation;

// The track of a family box in the routing table: the entry of that name in
// the level of that key; -1 when either is missing.
int FindTrack(const VKDrzewoFamilyLines& table, int levelKey, const QString& nodeName);

// The relation lines of a tree: a parent's box to its union's box, and a
// union's box to each child's box. A line leaves the upper box's bottom
// and reaches the lower box's top, running on its union's track between the
// generations in that track's palette colour. The geometry is computed once
// per relation and kept in it.
class RelationLines {
public:
    // Reads the line settings of the tree: generation gap, line width and
    // right-angled (or curved) lines.
    explicit RelationLines(VKDrzewo& tree);

    // Computes and stores the relation's geometry unless it is computed;
    // false when one of its boxes is missing (nothing is stored then).
    bool ComputeGeometry(VKDrzewoRelation& relation) const;
    // Computes when needed and draws the line with (x0, y0) the chart
    // position of the page's top-left corner; a relation without its boxes
    // is skipped.
    void Draw(VKDrzewoRelation& relation, int x0, int y0) const;

    // The colour of a track: the palette entry, the last one for tracks
    // beyond the palette, black for a family box without a track (-1).
    int TrackColour(int track) const;
    int LineWidth() const { return szerokosc_; }

private:
    VKDrzewo& tree_;
    double odstepPokolenia_;  // generation gap g, points
    int szerokosc_;           // line width, whole points
    bool proste_;             // right-angled lines ("LinieProste")
    // The boxes stay where they are while the lines are drawn.
    mutable VKFamilyPlaceCache miejscaRodzin_;
};
