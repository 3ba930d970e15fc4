#include "projects/GFWachlarzProjekt.h"

#include <bit>

// Slot rules of the ancestors chart: each generation is a column of slots;
// the single view centres the probant between two half-columns, the couple
// view places the two probants' ancestors on the two sides.

int GF_WachlarzProjekt::ChartGenerationCount(bool marital, bool thirtyTwoSlots) {
    return (marital ? 5 : 6) + (thirtyTwoSlots ? 1 : 0);
}

int GF_WachlarzProjekt::ChartSlotIndex(int g, bool left, int p) const {
    if (g < 1)
        return 0;
    if (ProbanKsiegaMalzenska)
        return left ? (1 << g) - 1 - p : (1 << (g - 1)) + p;
    const int h = 1 << (g - 1);
    const int t = h + h / 2;
    return left ? t - 1 - p : t + p;
}

bool GF_WachlarzProjekt::SkipEmptyFrame(int g) const { return g > 2 && SkipEmptyFrames; }

bool GF_WachlarzProjekt::SkipEmptyFrameInDrawing(int g, bool screen) const {
    // The screen always shows empty boxes, so that they can be clicked and filled.
    return screen ? false : SkipEmptyFrame(g);
}

bool GF_WachlarzProjekt::IsChartSlotShown(qint64 number, int kind, int g, bool screen) const {
    if (!SkipEmptyFrameInDrawing(g, screen))
        return true;
    return OsobyWykresu.FindPerson(number, kind) != nullptr;
}

bool GF_WachlarzProjekt::ChartDrawsAncestorBox(qint64 number, int kind) const {
    const bool side = kind == YV_Osoba::KindProbantSide || (kind == YV_Osoba::KindWifeSide && ProbanKsiegaMalzenska);
    return side && number > 0 && int(std::bit_width(quint64(number))) <= ChartGenerationCount();
}
