#pragma once
#include <memory>

#include "relatives_tree/TreeTextMeasurer.h"

// The graph passes measure box texts with the drawing session itself, so a
// box is measured with exactly the fonts, sizes, line advance and wrapping
// that later draw it: one text layout for both.
class SessionTextMeasurer : public TreeTextMeasurer {
public:
    void Start() override;
    void Stop() override;
    void MeasureText(int style, double size, const QString& text, const QString& fontName, double& width,
                     double& height) override;
};
