/*
 * Checks how a chart's size follows from its tree, margins and title panel, what the footer says,
 * and when drawing leaves a mark. Trees are measured in inches, margins in millimetres and charts
 * in points, and PrepareLayout turns the first two into the third. It must run before a page is
 * made from the view's size.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "ChartFixture.h"
#include "TreeDrawingTestSupport.h"

namespace {

TEST(ChartExtents, MarginsTitlePanelAndTree) {
    // In points the default width is 1190.55 + 2160 + 56.69 = 3407.24, and the height 56.69 + 720
    // + 56.69 = 833.39.
    struct Case {
        std::vector<std::pair<const char*, const char*>> keys;
        double width, height;
    } cases[] = {
        // 420 mm + 30 in + 20 mm across, 20 mm + 10 in + 20 mm down.
        {{}, 3407.24, 833.39},
        // Without the panel the chart loses its 400 mm.
        {{{"StartPageShow", "N"}}, 3407.24 - 1133.86, 833.39},
        // A margin stored as 150 counts as 15 mm.
        {{{"PageMarginTop", "150"}}, 3407.24, 833.39 - 5 * 72 / 25.4},
    };
    for (const Case& c : cases) {
        ChartFixture chart;
        for (const auto& [key, value] : c.keys)
            chart.Set(key, value);
        chart.Tree().Szerokosc = 30;
        chart.Tree().Wysokosc = 10;
        EXPECT_NEAR(GetWidthPoints(chart.Tree()), c.width, 0.01);
        EXPECT_NEAR(GetHeightPoints(chart.Tree()), c.height, 0.01);
        PrepareLayout(chart.view);
        // The view keeps whole points, cut and not rounded.
        EXPECT_EQ(chart.view.SzerokoscWykresu, int(c.width));
        EXPECT_EQ(chart.view.WysokoscWykresu, int(c.height));
    }
}

TEST(ChartExtents, FooterTextEndsWithTheDateWhenAsked) {
    TWidok view;
    view.Ustawienia.StopkaT = "";
    view.Ustawienia.StopkaDa = true;
    // The pattern starts with a space because the date follows the footer text, empty here, after
    // one.
    EXPECT_TRUE(QRegularExpression("^ \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$").match(GetFooterText(view)).hasMatch())
        << GetFooterText(view).toStdString();
    view.Ustawienia.StopkaT = QStringLiteral("Ród Nowaków");
    view.Ustawienia.StopkaDa = false;
    EXPECT_EQ(GetFooterText(view), QStringLiteral("Ród Nowaków"));
}

TEST(ChartExtents, AViewWithoutItsWorkBitmapDrawsNothing) {
    TWidok view;
    view.Drzewo.Szerokosc = 2;
    view.Drzewo.Wysokosc = 2;
    PrepareLayout(view);
    SessionPage page(view.SzerokoscWykresu, view.WysokoscWykresu);
    DrawView(view, 0, 0, 1.0, true);
    EXPECT_TRUE(InkBox(page.Render()).isNull());
    // Giving the view a canvas is the single change between the two drawings.
    view.SetCanvasSize(100, 100);
    DrawView(view, 0, 0, 1.0, true);
    EXPECT_FALSE(InkBox(page.Render()).isNull());  // the title panel's separator
}

}  // namespace
