/*
 * Lays charts out with the A1 defaults and compares the boxes with coordinates in points. ChartRun
 * owns an engine but works on the program's shared project: a test sets the project's flags, calls
 * Build, and then looks boxes up by kind and number or reads whole columns from top to bottom.
 * Layout computes the underlying quantities from the flags as they stand, without disturbing the
 * frames of the last Build. Expected values follow from the page, its margins of 85.04 points (30
 * mm) and the slot height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ChartTestSupport.h"
#include "ancestors_chart/AncestorsChart.h"
#include "book/GFWachlarzDraw.h"

namespace {

// A chart laid out on screen by an engine of the test's own, on the
// program's project at the A1 defaults.
struct ChartRun {
    ChartScope scope;
    GF_WachlarzDraw engine;
    GF_WachlarzProjekt& project = Projekt();

    // Starts from the view of a single probant without siblings; tests of the couple or sibling
    // view switch their flag on before Build.
    ChartRun() {
        engine.Project = &project;
        project.ProbanKsiegaMalzenska = false;
        project.ProbantAddRodzenstwo = false;
    }
    // Returns void because ASSERT_TRUE can be used just in functions that do. A failure leaves
    // this helper, not the test that called it.
    void Build(int mode = ChartScreenMode, const QString& path = QString()) {
        ASSERT_TRUE(BuildAncestorsChart(engine, mode, path));
    }
    void AddChildren(int count) {
        for (int n = 1; n <= count; ++n)
            project.OsobyWykresu.Add(ChartPerson(n, YV_Osoba::KindChildrenRow, "Dziecko"));
    }
    // Gives null for a box the chart does not have, which the tests use to check that a box is
    // absent.
    const FrameObject* Frame(int kind, int number) const {
        return engine.GetFrame(engine.FindFrameIndex(kind, number));
    }
    // The numbers of the boxes of a side whose left edge is at x, top down.
    std::vector<int> Column(int kind, double x) const {
        // Pointers into engine.Frames are enough, since nothing changes the list before the
        // numbers are copied out.
        std::vector<const FrameObject*> boxes;
        for (const FrameObject& f : engine.Frames)
            if (f.Kind == kind && std::abs(f.X - x) < 0.01)
                boxes.push_back(&f);
        std::sort(boxes.begin(), boxes.end(), [](auto a, auto b) { return a->Y < b->Y; });
        std::vector<int> numbers;
        for (const FrameObject* f : boxes)
            numbers.push_back(f->Number);
        return numbers;
    }
    // Works before or after Build. Starting a page touches the engine's frame list, so the list is
    // put aside and restored, and EndRun closes the run that BeginChartPage opened.
    ChartLayout Layout() {
        // The quantities of the chart's page; the frame list is kept.
        const std::vector<FrameObject> frames = engine.Frames;
        BeginChartPage(engine, project, true);
        const ChartLayout l = ComputeChartLayout(engine, project);
        engine.EndRun();
        engine.Frames = frames;
        return l;
    }
};

// Both ends are included and the direction follows the arguments: Range(31, 16) counts down
// through 16 numbers, Range(16, 31) counts up.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        v.push_back(n);
    return v;
}

// The ASSERT returns on a missing box, so the lines after it can follow the pointer.
void ExpectFrame(const FrameObject* f, double x, double y, double w, double h) {
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->X, x, 0.01);
    EXPECT_NEAR(f->Y, y, 0.01);
    EXPECT_NEAR(f->Width, w, 0.01);
    EXPECT_NEAR(f->Height, h, 0.01);
}

}  // namespace

// Five generations of ancestors give 2 + 4 + 8 + 16 = 30 boxes on a side besides the spouse's own.
// The outermost column has 16 slots of (1683.78 - 2 x 85.04) / 16 = 94.61 points.
TEST(ChartLayout, CoupleViewOfTheA1Defaults) {
    ChartRun r;
    r.project.ProbanKsiegaMalzenska = true;
    const ChartLayout l = r.Layout();
    EXPECT_NEAR(l.W, 2383.94, 0.01);
    EXPECT_NEAR(l.H, 1683.78, 0.01);
    EXPECT_EQ(l.Gc, 5);
    EXPECT_NEAR(l.P, 94.61, 0.01);
    EXPECT_NEAR(l.X, 23.65, 0.01);  // the default boxes show silhouettes
    EXPECT_NEAR(l.Cw, 221.51, 0.01);

    r.Build();
    ASSERT_EQ(r.engine.FrameCount(), 63);  // 2 × 30 ancestors, the couple and the add frame
    // The top is the margin, the allowance l.X and 1 mm: 85.04 + 23.65 + 2.83 = 111.53. The height
    // is the slot less 1 mm above and below: 94.61 - 5.67 = 88.94.
    ExpectFrame(&r.engine.Frames.front(), 85.04, 111.53, 221.51, 88.94);
    EXPECT_EQ(r.engine.Frames.front().Number, 31);
    // The left side runs from the highest number down and the right side from the lowest up, so
    // the two are mirrored upside down as well as sideways.
    EXPECT_EQ(r.Column(1, 85.04), Range(31, 16));
    EXPECT_EQ(r.Column(2, l.W - 85.04 - l.Cw), Range(16, 31));
    // The innermost column: 3 above 2 on the left, 2 above 3 on the right.
    EXPECT_EQ(r.Column(1, 85.04 + 2.5 * l.Cw + 2.5 * l.G), (std::vector<int>{3, 2}));
    EXPECT_EQ(r.Column(2, l.W - (85.04 + 2.5 * l.Cw + 2.5 * l.G) - l.Cw), (std::vector<int>{2, 3}));
    // The couple stand 17.01 points (6 mm) apart around the middle of the page: 1016.22 + 167.24 =
    // 1183.46 on one side of 1191.97, 1200.47 on the other. Their boxes are centred in height:
    // 751.18 + 181.42 / 2 = 841.89.
    ExpectFrame(r.Frame(1, 1), 1016.22, 751.18, 167.24, 181.42);
    ExpectFrame(r.Frame(2, 1), 1200.47, 751.18, 167.24, 181.42);
    ExpectFrame(r.Frame(3, -1), 1170.71, 992.13, 42.52, 42.52);
    EXPECT_FALSE(r.engine.ChartPicture.isNull());
    EXPECT_EQ(r.engine.ChartPicture.size(), QSize(2384, 1684));
    if (qEnvironmentVariableIsSet("RELAVO_KEEP_RENDERS"))
        r.engine.ChartPicture.save(qEnvironmentVariable("RELAVO_KEEP_RENDERS") + "/couple.png");
}

TEST(ChartLayout, ChildrenRowsLiftTheCentreAndTheAddFrameFollowsThem) {
    struct Case {
        bool marital, siblings;
        int children;
        double lift;  // of the couple or probant
        bool addFrame;
    };
    // The lifts are multiples of a child row, 94.61 + 2 x 2.83 = 100.28 points: two rows give
    // 200.55, three give 300.83. From 8 children in the couple view and 7 in the probant view the
    // lift stops growing and the add frame goes. With siblings the lift column is not read.
    const Case cases[] = {
        {true, false, 4, 0, true},       {true, false, 6, 200.55, true}, {true, false, 7, 300.83, true},
        {true, false, 8, 300.83, false}, {true, false, 9, 300.83, false},
        {false, false, 6, 200.55, true}, {false, false, 7, 200.55, false},
        {false, true, 5, 0, true},       {false, true, 6, 0, false},
    };
    for (const Case& c : cases) {
        ChartRun r;
        r.project.ProbanKsiegaMalzenska = c.marital;
        r.project.ProbantAddRodzenstwo = c.siblings;
        r.AddChildren(c.children);
        r.Build();
        const std::string what = std::to_string(c.marital) + std::to_string(c.siblings) + " " +
                                 std::to_string(c.children);
        if (!c.siblings) {
            // In the probant view the father's box, number 2, is measured. It stands at the
            // probant's height and starts from the same 751.18.
            const FrameObject* centre = r.Frame(1, c.marital ? 1 : 2);
            ASSERT_NE(centre, nullptr) << what;
            EXPECT_NEAR(751.18 - centre->Y, c.lift, 0.01) << what;
        }
        // The children keep their boxes even in the cases where the add frame no longer has room.
        for (int n = 1; n <= c.children; ++n)
            EXPECT_NE(r.Frame(3, n), nullptr) << what << " child " << n;
        EXPECT_EQ(r.Frame(3, -1) != nullptr, c.addFrame) << what;
    }
}

TEST(ChartLayout, ProbantViewsPlaceTheParentsBesideTheCentre) {
    ChartRun r;
    r.project.ProbanKsiegaMalzenska = false;
    r.Build();
    const ChartLayout l = r.Layout();
    EXPECT_EQ(l.Gc, 6);
    // A father has twice his child's number and a mother one more. In the sixth generation the
    // father's line therefore has 32 to 47 and the mother's 48 to 63.
    EXPECT_EQ(r.Column(1, 85.04), Range(47, 32));
    EXPECT_EQ(r.Column(1, l.W - 85.04 - l.Cw), Range(48, 63));
    const double fourth = 85.04 + 2.5 * l.Cw + 2.5 * l.G;
    EXPECT_EQ(r.Column(1, fourth), (std::vector<int>{5, 4}));
    EXPECT_EQ(r.Column(1, l.W - fourth - l.Cw), (std::vector<int>{6, 7}));
    ExpectFrame(r.Frame(1, 2), 883.35, 751.18, 184.25, 181.42);
    ASSERT_NE(r.Frame(1, 3), nullptr);
    EXPECT_NEAR(r.Frame(1, 3)->X, 1316.34, 0.01);
    // The place is 184.25 points (65 mm) wide and centred on the page; the probant's box is 3 mm
    // narrower on each side.
    ExpectFrame(r.Frame(1, 1), l.W / 2 - 92.13 + 8.5, 751.18, 184.25 - 17.01, 181.42);
    EXPECT_EQ(r.Frame(2, 1), nullptr);  // the right side is the mother's line, still side 1

    // The siblings stand in the probant's place, one above the other.
    ChartRun s;
    s.project.ProbantAddRodzenstwo = true;
    s.AddChildren(3);
    s.Build();
    EXPECT_EQ(s.Frame(1, 1), nullptr);
    ASSERT_NE(s.Frame(3, 1), nullptr);
    ASSERT_NE(s.Frame(3, 3), nullptr);
    // 70 mm less 3 mm is a step of 67 mm, 189.92 points: a box of 181.42 points and a gap of 8.5.
    EXPECT_NEAR(s.Frame(3, 2)->Y - s.Frame(3, 1)->Y, 70 * 72 / 25.4 - 3 * 72 / 25.4, 0.01);
    EXPECT_NEAR(s.Frame(3, 1)->X, l.W / 2 - 92.13 + 8.5, 0.01);

    // Their template has no ruled rows of children to write into: the
    // siblings' boxes are where the names go.
    s.engine.TemplateToFill = true;
    s.engine.BlankChildRows = 4;
    EXPECT_EQ(s.Layout().Rows, 0);
    s.project.ProbantAddRodzenstwo = false;
    // Layout reads the changed flag at once; no new Build is needed.
    EXPECT_EQ(s.Layout().Rows, 4);
}

TEST(ChartLayout, ThirtyTwoSlotsAddAGenerationAndNoPhotoAllowance) {
    ChartRun couple;
    couple.project.ProbanKsiegaMalzenska = true;
    couple.project.AddOneGeneration = true;
    couple.Build();
    const ChartLayout l = couple.Layout();
    EXPECT_EQ(l.Gc, 6);
    EXPECT_EQ(l.X, 0);
    EXPECT_EQ(couple.Column(1, 85.04), Range(63, 32));
    // 62 ancestors on a side are the usual 30 and another 32.
    EXPECT_EQ(couple.engine.FrameCount(), 2 * 62 + 2 + 1);

    ChartRun single;
    single.project.AddOneGeneration = true;
    single.Build();
    // Counted from one probant, the added generation is the seventh, 64 to 127, divided into 32
    // boxes on either side.
    EXPECT_EQ(single.Column(1, 85.04), Range(95, 64));
    EXPECT_EQ(single.Column(1, single.Layout().W - 85.04 - single.Layout().Cw), Range(96, 127));
}

TEST(ChartLayout, WithoutPicturesTheGridStartsAtTheMargin) {
    ChartRun r;
    r.project.ProbanKsiegaMalzenska = true;
    r.project.PageSchematGraficznyZdjecia = 0;
    r.Build();
    // Compared with the default chart, the allowance of 23.65 points is gone and just the margin
    // and 1 mm remain.
    EXPECT_NEAR(r.engine.Frames.front().Y, 85.04 + 2.83, 0.01);
}
