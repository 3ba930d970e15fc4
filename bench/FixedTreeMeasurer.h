#pragma once
#include "relatives_tree/TreeTextMeasurer.h"

// A measurer of box texts that costs nothing, so that a benchmark times the
// tree's own work: 0.07 inch per character, 0.18 inch high.
class FixedTreeMeasurer : public TreeTextMeasurer {
public:
    void Start() override {}
    void Stop() override {}
    void MeasureText(int, double, const QString& text, const QString&, double& w, double& h) override {
        w = text.size() * 0.07;
        h = 0.18;
    }
};
