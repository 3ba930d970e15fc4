#include <gtest/gtest.h>

#include "relatives_tree/SessionTextMeasurer.h"

#include <QDir>
#include <QLocale>
#include <clocale>
#include <optional>
#include <set>

#include "ProgramTexts.h"
#include "SaveTestSupport.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "TreeTestSupport.h"
#include "relatives_tree/DotFormat.h"

namespace {

// Parents 2 and 3 with children 1 (the probant) and 4; 1 married 5.
void buildSmallFamily(TreeDatabase& d) {
    d.Person(1);
    d.Person(2);
    d.Person(3, 0);
    d.Person(4);
    d.Person(5, 0);
    d.Family(10, 2, 3, {1, 4});
    d.Family(11, 1, 5, {});
    d.Prepare();
}

// width and height of a node line.
std::pair<double, double> nodeSize(const QString& dot, const QString& node) {
    const QRegularExpression re("^" + QRegularExpression::escape(node) +
                                " \\[shape=box,width=([0-9.]+),height=([0-9.]+)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(dot);
    return m.hasMatch() ? std::make_pair(m.captured(1).toDouble(), m.captured(2).toDouble()) : std::make_pair(-1.0, -1.0);
}

constexpr double mm = 0.03937007874015748;

}  // namespace

TEST(DotFile, HeaderLinesAndFileForm) {
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    ASSERT_TRUE(t.WriteGraph());
    QFile file(t.tree.Ustawienia.PlikGrafu);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("digraph G {\r\n"));  // no byte-order mark
    EXPECT_TRUE(bytes.endsWith("}\r\n"));
    EXPECT_FALSE(QString::fromUtf8(bytes).remove("\r\n").contains('\n'));
    const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    EXPECT_EQ(lines[1], "fontname=\"Helvetica,Arial,sans-serif\"");
    EXPECT_EQ(lines[2], "graph [ordering=\"in\";nodesep=0.39;ranksep = 0.39;]");
    EXPECT_EQ(lines[3], "node [fontname=\"Helvetica,Arial,sans-serif\"]");
    EXPECT_EQ(lines[4],
              "edge [dir=none,headclip=true,tailclip=true,samehead=\"r\",sametail=\"s\",fontname=\"Helvetica,Arial,"
              "sans-serif\"]");
}

TEST(DotFile, SeparationsUseThePointInEveryLocale) {
    EXPECT_EQ(FormatInchesForDot(25.4), "1.00");
    EXPECT_EQ(FormatInchesForDot(10), "0.39");

    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const std::string savedC = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    t.SetKey("OdstepOsoby", "254");
    t.SetKey("OdstepPokolenia", "240");
    ASSERT_TRUE(t.WriteGraph());
    QLocale::setDefault(saved);
    std::setlocale(LC_NUMERIC, savedC.c_str());
    const QString dot = t.Graph();
    EXPECT_TRUE(dot.contains("nodesep=1.00;ranksep = 0.94;]"));
    EXPECT_FALSE(dot.contains(QRegularExpression("width=\\d+,\\d")));
}

TEST(DotFile, NodeAndEdgeLines) {
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    ASSERT_TRUE(t.WriteGraph());
    const QString dot = t.Graph();
    // Children of family 10 are grouped by it; the parents are nobody's children.
    EXPECT_TRUE(dot.contains(QRegularExpression("^1 \\[shape=box,width=\\d\\.\\d{4},height=\\d\\.\\d{4},group=\"10\",label=\"1\"\\]\r$",
                                                QRegularExpression::MultilineOption)));
    EXPECT_TRUE(dot.contains(QRegularExpression("^2 \\[shape=box,width=\\d\\.\\d{4},height=\\d\\.\\d{4},label=\"2\"\\]\r$",
                                                QRegularExpression::MultilineOption)));
    EXPECT_TRUE(dot.contains(QRegularExpression("^f_10 \\[shape=box,width=\\d\\.\\d{4},height=\\d\\.\\d{4},group=\"10\",label=\"F_10\"\\]\r$",
                                                QRegularExpression::MultilineOption)));
    for (const char* edge : {"2 -> f_10\r\n", "3 -> f_10\r\n", "f_10 -> 1\r\n", "f_10 -> 4\r\n", "1 -> f_11\r\n"})
        EXPECT_EQ(dot.count(edge), 1) << edge;
    EXPECT_TRUE(dot.contains("{rank = same;1;4}\r\n}\r\n"));

    // Without grouping no person carries a group; families always do.
    TreeUnderTest ungrouped(1, 3);
    ungrouped.SetKey("GrupujFamily", "N");
    ungrouped.SetKey("ChildSameRank", "N");
    ASSERT_TRUE(ungrouped.WriteGraph());
    const QString plain = ungrouped.Graph();
    EXPECT_FALSE(plain.contains(QRegularExpression("^\\d+ \\[.*group=", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(plain.contains("group=\"10\",label=\"F_10\""));
    EXPECT_FALSE(plain.contains("rank = same"));
}

TEST(DotFile, RankLinesHoldOnlyWrittenChildren) {
    TreeDatabase d;
    d.Person(1);
    d.Person(2);
    d.Person(3, 0);
    d.Person(4);
    d.Person(5);
    d.Person(6, 0);
    d.Person(7);
    d.Family(10, 2, 3, {4, 1, 5});  // three children, type 0 writes only the probant
    d.Family(11, 1, 6, {7});        // one child: no group at all
    d.Prepare();
    TreeUnderTest t(1, 0);
    ASSERT_TRUE(t.WriteGraph());
    EXPECT_FALSE(t.Graph().contains("rank = same"));
    EXPECT_EQ(t.tree.Ustawienia.GrupyRang, QStringList{"4;1;5"});

    t.tree.Ustawienia.ProbantRodzenstwo = true;
    ASSERT_TRUE(t.WriteGraph());
    EXPECT_TRUE(t.Graph().contains("{rank = same;4;1;5}"));
}

// Children listed in every union of their father share one rank line, not
// one per union; groups that share a child join, as dot joins them.
TEST(DotFile, ChildrenOfManyUnionsMakeOneRankLine) {
    TreeDatabase d;
    d.Person(1);
    for (const int child : {7, 8, 9, 20, 21})
        d.Person(child);
    for (int u = 0; u < 5; ++u) {
        d.Person(2 + u, 0);
        d.Family(10 + u, 1, 2 + u, {7, 8, 9});
    }
    d.Family(15, 1, 2, {9, 20});
    d.Family(16, 1, 3, {21, 21});  // one child listed twice binds nothing
    d.Prepare();
    TreeUnderTest t(1, 2);
    ASSERT_TRUE(t.WriteGraph());
    const QString graph = t.Graph();
    EXPECT_EQ(graph.count("rank = same"), 1) << graph.toStdString();
    EXPECT_TRUE(graph.contains("{rank = same;7;8;9;20}")) << graph.toStdString();
}

TEST(DotFile, EveryPersonOfTheFinalPassHasTheTallestHeight) {
    TreeDatabase d;
    buildSmallFamily(d);
    // A label line more for person 4 makes it the tallest box.
    d.db.FindPersonById(4)->Nazwisko = "Nowak\r\nvel Kowalski";
    TreeUnderTest t(1, 3);
    t.SetKey("PokazPictureTak", "N");
    ASSERT_TRUE(t.WriteGraph());
    const double tallest = t.tree.Ustawienia.NajwyzszaRamkaOsoby;
    const QString dot = t.Graph();
    for (const char* node : {"1", "2", "3", "4", "5"})
        EXPECT_NEAR(nodeSize(dot, node).second, tallest, 0.00006) << node;
    // The fake measures 0.2 in a line; the label of 4 has one line more.
    const double lines = d.db.FindPersonById(4)->GetChartLabel(gDaneOsobyDisplayStyle, false, false).count("\r\n") + 1;
    EXPECT_NEAR(tallest, lines * 0.2 + 2 * mm, 0.00001);
}

TEST(DotFile, PersonBoxWidthAndPictureRoom) {
    struct Case {
        std::vector<std::pair<QString, QString>> keys;
        bool photo;
        double extraWidthMm;
        double extraHeightMm;
    } cases[] = {
        // Keys absent: the settings window's defaults, a photo at the left.
        {{}, true, 15, 0},
        {{}, false, 0, 0},
        {{{"ZdjecieZLewej", "N"}}, false, 0, 15},
        {{{"PokazPictureTak", "N"}, {"PokazPictureTakAvatar", "Y"}}, false, 15, 0},
        {{{"PokazPictureTak", "N"}, {"PokazPictureNie", "Y"}}, true, 0, 0},
        {{{"SzerokoscPicture", "250"}}, true, 25, 0},
        {{{"ZdjecieZLewej", "N"}, {"WysokoscPicture", "200"}}, true, 0, 20},
    };
    for (const Case& c : cases) {
        TreeDatabase d;
        d.Person(1)->IdZdjecieDomyslne = c.photo ? 5 : -1;
        d.Person(2, 0);
        d.Family(10, 1, 2, {});
        d.Prepare();
        TreeUnderTest t(1, 3);
        for (const auto& [k, v] : c.keys)
            t.SetKey(k, v);
        t.SetKey("FrameWidthMin", "10");  // 1 mm: the text decides the width
        t.SetKey("FrameHeightMin", "10");
        ASSERT_TRUE(t.WriteGraph());
        const TDaneOsoby& p = *d.db.FindPersonById(1);
        const QStringList lines = p.GetChartLabel(gDaneOsobyDisplayStyle, false, false).split("\r\n");
        double textWidth = 0;
        for (const QString& line : lines)
            textWidth = std::max(textWidth, 0.1 * line.size());
        const auto [w, h] = nodeSize(t.Graph(), "1");
        EXPECT_NEAR(w, textWidth + (4 + c.extraWidthMm) * mm, 0.0001);
        EXPECT_NEAR(h, lines.size() * 0.2 + (2 + c.extraHeightMm) * mm, 0.0001);
    }
}

TEST(DotFile, BoldFirstLineMeasuresTheRestRegular) {
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    t.SetKey("RamkiFontName", "Arial, 10pt, pogrubienie");
    t.SetKey("RamkiFontNameBoldOnlyFirstLinex", "Y");
    t.SetKey("PokazPictureTak", "N");
    ASSERT_TRUE(t.WriteGraph());
    const int lines = d.db.FindPersonById(1)->GetChartLabel(gDaneOsobyDisplayStyle, false, false).count("\r\n") + 1;
    // The fake adds 0.05 in per bold line: only the first line is bold.
    EXPECT_NEAR(nodeSize(t.Graph(), "1").second, 0.25 + (lines - 1) * 0.2 + 2 * mm, 0.0001);
}

TEST(DotFile, EmptyFamilyLabelMeasuresAsOneLineWithTheRealFonts) {
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    t.tree.SetTextMeasurer(std::make_shared<SessionTextMeasurer>());
    ASSERT_TRUE(t.WriteGraph());
    const auto [w, h] = nodeSize(t.Graph(), "f_11");
    EXPECT_NEAR(w, 14 * mm, 0.0001);  // "ph" is narrower than the 10 mm minimum
    EXPECT_NEAR(h, 8 * mm, 0.0001);   // one 10 pt line is below the 6 mm minimum
    // Person boxes are measured too: five label lines of Arial 10 pt.
    const auto person = nodeSize(t.Graph(), "1");
    EXPECT_GT(person.second, 5 * 10.0 / 72);
    EXPECT_LT(person.second, 5 * 10.0 / 72 * 1.6);
}

// The boxes are measured in the font the chart draws them with: a size
// piece that reads as 0 ("pt" alone) is drawn at the fallback 12 points, so
// it is measured at 12 points too, not at whatever size came before.
TEST(DotFile, ASizeOfZeroIsMeasuredAtTheFallbackSizeTheChartDraws) {
    struct SizeRecorder : FakeMeasurer {
        void MeasureText(int style, double size, const QString& text, const QString& font, double& width,
                         double& height) override {
            sizes.insert(size);
            FakeMeasurer::MeasureText(style, size, text, font, width, height);
        }
        std::set<double> sizes;
    };
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    auto recorder = std::make_shared<SizeRecorder>();
    t.tree.SetTextMeasurer(recorder);
    t.SetKey("RamkiFontName", "Arial, pt");
    ASSERT_TRUE(t.WriteGraph());
    EXPECT_EQ(recorder->sizes, (std::set<double>{12}));
}

TEST(DotFile, AFileThatCannotBeWrittenFailsThePassWithThePathAndWhy) {
    LoadProgramTexts();
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    ASSERT_TRUE(QDir(t.dir.path()).mkpath("zajety/vk.dot/plik"));
    const struct {
        QString file, reasonKey, folder;
        bool fullDisk = false;
    } cases[] = {
        {t.dir.filePath("missing/folder/vk.dot"), "ZAPIS_POWOD_BRAK_FOLDERU", t.dir.filePath("missing/folder")},
        {t.dir.filePath("zajety/vk.dot"), "ZAPIS_POWOD_BRAK_UPRAWNIEN", t.dir.filePath("zajety")},  // a folder there
        // The disk fills up part way: said so, and no part of a graph is left.
        {t.dir.filePath("pelny/vk.dot"), "ZAPIS_POWOD_BRAK_MIEJSCA", QString(), true},
    };
    ASSERT_TRUE(QDir(t.dir.path()).mkpath("pelny"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        t.tree.Ustawienia.PlikGrafu = c.file;
        std::optional<FailingWrites> full;
        if (c.fullDisk)
            full.emplace(512);
        EXPECT_FALSE(t.tree.CreateTree());
        full.reset();
        EXPECT_EQ(t.tree.Ustawienia.Komunikat,
                  LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", c.file) + "\r\n\r\n" +
                      (c.folder.isEmpty() ? GetText(c.reasonKey) : LangManager().FormatText(c.reasonKey, c.folder)));
    }
    EXPECT_TRUE(QDir(t.dir.filePath("pelny")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(DotFile, OtherModesWriteNoContent) {
    TreeDatabase d;
    buildSmallFamily(d);
    TreeUnderTest t(1, 3);
    t.tree.Ustawienia.Tryb = 1;
    EXPECT_FALSE(t.tree.CreateTree());
    EXPECT_TRUE(DotPersons(t.Graph()).isEmpty());
}
