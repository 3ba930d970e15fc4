#pragma once
#include <vector>

// The page tree of a book. Only the colour palette of the statistics bars
// lives here so far; the book persons and schema pages join it with the
// person-set builder.
class OV_Tree {
public:
    void AddPaletteColor(int colour) { PaletaStatystyk.push_back(colour); }

    // Colour i for bar i; the book defaults append the same 34 colours at
    // every reset, so an index keeps its colour.
    std::vector<int> PaletaStatystyk;
};
