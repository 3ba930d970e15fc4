#pragma once

// The rectangle of one drawn person box of the ancestors chart, in points of
// the drawing page (y downwards from the top edge). The chart's connectors
// find a box's parents by it and the screen view hit-tests it.
struct FrameObject {
    // Ancestor number within its side (1 the probant or spouse, 2n father,
    // 2n + 1 mother); 1, 2, ... for a child or sibling; -1 for the add frame.
    int Number = -1;
    // 1 side 1 (the probant's, in the marital view the husband's), 2 side 2
    // (the wife's), 3 a child or sibling (with number -1 the add frame).
    int Kind = 0;
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    FrameObject() = default;
    FrameObject(int number, int kind, double x, double y, double width, double height)
        : Number(number), Kind(kind), X(x), Y(y), Width(width), Height(height) {}

    // The left edge less d, or the right edge plus d.
    double SideX(bool left, double d) const { return left ? X - d : X + Width + d; }
    double MidY() const { return Y + Height / 2; }
    // The top edge less d, or the bottom edge plus d.
    double SideY(bool above, double d) const { return above ? Y - d : Y + Height + d; }
};
