#include <gtest/gtest.h>

#include "TreeDrawingTestSupport.h"
#include "relatives_tree/SessionTextMeasurer.h"

namespace {

// The graph passes measure with the drawing session: the same extent the
// text block gives when the chart draws it, in inches.
TEST(SessionTextMeasurer, MeasuresAsTheChartDraws) {
    std::unique_ptr<TreeTextMeasurer> measurer = TreeTextMeasurer::Create();
    ASSERT_NE(dynamic_cast<SessionTextMeasurer*>(measurer.get()), nullptr);
    measurer->Start();
    PdfDrawingSession& s = DrawingSession();
    ASSERT_TRUE(s.IsPdfOutput());
    const QString label = QStringLiteral("Józef Wiśniewski\r\n* 12-03-1912 Łódź");
    const TextBlockLayout layout = s.LayOutTextBlock(0, 0, 0, 0, 1, 0, 10, label, "Arial", 10000, 10000);
    double width = 0, height = 0;
    measurer->MeasureText(1, 10, label, "Arial", width, height);
    EXPECT_NEAR(width, layout.WidestLine / 72, 1e-9);
    EXPECT_NEAR(height, 2 * layout.LineAdvance / 72, 1e-9);

    measurer->Stop();
    EXPECT_FALSE(s.IsPdfOutput());
    EXPECT_EQ(s.Pdf, nullptr);
}

}  // namespace
