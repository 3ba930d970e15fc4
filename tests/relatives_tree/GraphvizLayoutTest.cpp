#include <gtest/gtest.h>

#include "ProgramTexts.h"
#include "relatives_tree/SessionTextMeasurer.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "core/SaveFailure.h"
#include "TreeTestSupport.h"
#include "platform/RunFolder.h"
#include "relatives_tree/GraphvizLayout.h"

namespace {

bool dotAvailable() { return !QStandardPaths::findExecutable("dot").isEmpty(); }

// Three generations with a family of four children and a married child.
void buildTree(TreeDatabase& d) {
    for (const int id : {1, 2, 4, 5, 7, 9})
        d.Person(id, 1);
    for (const int id : {3, 6, 8, 10})
        d.Person(id, 0);
    d.Family(100, 2, 3, {1, 4, 5, 6});
    d.Family(101, 1, 8, {9, 10});
    d.Family(102, 7, -1, {2});
    d.Prepare();
}

}  // namespace

TEST(GraphvizLayout, RealDotPlacesEveryBoxInsideTheGraph) {
    if (!dotAvailable())
        GTEST_SKIP() << "Graphviz dot is not installed";
    TreeDatabase d;
    buildTree(d);
    TreeUnderTest t(1, 3);
    t.tree.SetTextMeasurer(std::make_shared<SessionTextMeasurer>());
    ASSERT_TRUE(t.tree.BuildWithGraphviz()) << t.tree.Ustawienia.Komunikat.toStdString();
    EXPECT_EQ(t.tree.GetPersonCount(), 10);
    EXPECT_EQ(t.tree.GetFamilyCount(), 3);
    EXPECT_EQ(t.tree.GetRelationCount(), 2 + 4 + 2 + 2 + 1 + 1);
    ASSERT_GT(t.tree.Szerokosc, 0);
    for (int i = 0; i < t.tree.GetPersonCount() + t.tree.GetFamilyCount(); ++i) {
        const VKDrzewoItem& b = i < t.tree.GetPersonCount() ? t.tree.GetPerson(i) : t.tree.GetFamily(i - t.tree.GetPersonCount());
        // dot writes its coordinates rounded to a few decimals.
        EXPECT_GE(b.X, -1e-4) << b.Nazwa.toStdString();
        EXPECT_GE(b.Y, -1e-4) << b.Nazwa.toStdString();
        EXPECT_LE(b.X + b.Szerokosc, t.tree.Szerokosc + 1e-4) << b.Nazwa.toStdString();
        EXPECT_LE(b.Y + b.Wysokosc, t.tree.Wysokosc + 1e-4) << b.Nazwa.toStdString();
    }
    // The children of a ranked family share one level, below their parents.
    const double y = t.tree.FindPersonItem(1)->Y;
    for (const int child : {4, 5, 6})
        EXPECT_DOUBLE_EQ(t.tree.FindPersonItem(child)->Y, y);
    EXPECT_LT(t.tree.FindPersonItem(2)->Y, t.tree.FindItem("f_100")->Y);
    EXPECT_LT(t.tree.FindItem("f_100")->Y, y);
    // Every person box is as tall as the tallest (dot rounds sizes to points).
    for (int i = 0; i < t.tree.GetPersonCount(); ++i)
        EXPECT_NEAR(t.tree.GetPerson(i).Wysokosc, t.tree.Ustawienia.NajwyzszaRamkaOsoby, 1.0 / 72);

    // Limits move the kept part to the origin.
    t.tree.Ustawienia.OgraniczPokoleniaPrzodkow = 0;
    ASSERT_TRUE(t.tree.BuildWithGraphviz());
    EXPECT_EQ(t.tree.FindPersonItem(2), nullptr);
    EXPECT_DOUBLE_EQ(t.tree.FindPersonItem(1)->Y, 0);
    EXPECT_GE(t.tree.BuildFamilyLines(), 0);
}

TEST(GraphvizLayout, SpousesOnDifferentRowsStayWithinTheLimits) {
    if (!dotAvailable())
        GTEST_SKIP() << "Graphviz dot is not installed";
    // The probant 1's father 2 is a son of 4 and of 5, the sister of his wife
    // 3; the sisters' parents are 6 and 7. The sisters share a row, which
    // puts the mother 3 a row above the father.
    TreeDatabase d;
    for (const int id : {1, 2, 4, 6})
        d.Person(id, 1);
    for (const int id : {3, 5, 7})
        d.Person(id, 0);
    d.Family(100, 2, 3, {1});
    d.Family(101, 4, 5, {2});
    d.Family(102, 6, 7, {3, 5});
    d.Prepare();
    struct Case {
        int ancestors;
        int persons;
    } cases[] = {{-1, 7}, {1, 3}, {2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ancestors);
        TreeUnderTest t(1, 0);
        t.tree.SetTextMeasurer(std::make_shared<SessionTextMeasurer>());
        t.tree.Ustawienia.OgraniczPokoleniaPrzodkow = c.ancestors;
        ASSERT_TRUE(t.tree.BuildWithGraphviz()) << t.tree.Ustawienia.Komunikat.toStdString();
        EXPECT_EQ(t.tree.GetPersonCount(), c.persons);
        const VKDrzewoItem* father = t.tree.FindPersonItem(2);
        const VKDrzewoItem* mother = t.tree.FindPersonItem(3);
        ASSERT_NE(father, nullptr);
        ASSERT_NE(mother, nullptr);
        if (c.persons == 7) {
            EXPECT_LT(mother->Y + mother->Wysokosc, father->Y);
        }
        // The tree's size holds every kept box.
        for (int i = 0; i < t.tree.GetPersonCount(); ++i) {
            const VKDrzewoItem& b = t.tree.GetPerson(i);
            EXPECT_LE(b.Y + b.Wysokosc, t.tree.Wysokosc + 1e-4);
            EXPECT_LE(b.X + b.Szerokosc, t.tree.Szerokosc + 1e-4);
        }
    }
}

TEST(GraphvizLayout, AFailingDotLeavesNoOldLayoutBehind) {
    LoadProgramTexts();
    if (!dotAvailable())
        GTEST_SKIP() << "Graphviz dot is not installed";
    QTemporaryDir dir;
    const QString graph = dir.filePath("vk.dot");
    QFile stale(graph + ".plain");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("graph 1 99 99\n");
    stale.close();
    QFile broken(graph);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("digraph G { this is not -> -> dot }\r\n");
    broken.close();

    VKDrzewo tree;
    EXPECT_FALSE(RunGraphvizDot(tree, graph, QStandardPaths::findExecutable("dot")));
    EXPECT_TRUE(tree.Ustawienia.Komunikat.startsWith("Program Graphviz (dot) zakończył pracę z błędem"));
    EXPECT_TRUE(tree.Ustawienia.Komunikat.contains("syntax error")) << tree.Ustawienia.Komunikat.toStdString();
    EXPECT_FALSE(QFileInfo::exists(graph + ".plain"));
}

// dot is given its files only in a folder of this user closed to others
// (the run's own): in one other users may enter or write, or one of
// another user, a link could be planted for dot to write through, so the
// layout is refused there as a failed save, and dot writes nothing.
TEST(GraphvizLayout, DotWritesOnlyInAFolderOfThisUserClosedToOthers) {
    LoadProgramTexts();
    if (!dotAvailable())
        GTEST_SKIP() << "Graphviz dot is not installed";
    const struct {
        const char* what;
        mode_t mode;
        uid_t owner;
        bool laidOut;
    } cases[] = {
        {"this user's, closed", 0700, getuid(), true},
        {"open to others", 0755, getuid(), false},
        {"written by the group", 0770, getuid(), false},
        {"another user's", 0700, 12345, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != getuid() && getuid() != 0)
            continue;
        QTemporaryDir dir;
        const QString graph = dir.filePath("vk.dot");
        QFile file(graph);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("digraph G { a -> b }\n");
        file.close();
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), c.mode), 0);
        ASSERT_EQ(chown(QFile::encodeName(dir.path()).constData(), c.owner, c.owner), 0);
        VKDrzewo tree;
        EXPECT_EQ(RunGraphvizDot(tree, graph, QStandardPaths::findExecutable("dot")), c.laidOut)
            << tree.Ustawienia.Komunikat.toStdString();
        EXPECT_EQ(QFileInfo::exists(graph + ".plain"), c.laidOut);
        if (!c.laidOut) {
            EXPECT_EQ(tree.Ustawienia.Komunikat, SaveFailureMessage(graph + ".plain", EACCES));
        }
        chown(QFile::encodeName(dir.path()).constData(), getuid(), getgid());
    }
}

// The graph file is written, given to dot and its layout read through the
// handle of the run's folder: a user who may rename things in the folder
// above it (a Temp the family shares) and puts a folder of his own in its
// place, while the graph is written or while dot runs, neither gets the
// graph file nor has a layout of his choosing read.
TEST(GraphvizLayout, TheGraphAndItsLayoutGoThroughTheRunFoldersHandle) {
    const QString dotProgram = QStandardPaths::findExecutable("dot");
    if (dotProgram.isEmpty())
        GTEST_SKIP() << "Graphviz dot is not installed";
    TreeDatabase d;
    buildTree(d);
    for (const bool whileDotRuns : {false, true}) {
        SCOPED_TRACE(whileDotRuns ? "swapped while dot runs" : "swapped while the graph is written");
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Temp")));
        const Platform::RunFolder run(dir.filePath("Temp"), Platform::RunFolder::Privacy::Required);
        ASSERT_TRUE(run.isValid());
        const QString aside = dir.filePath("Temp/aside");
        // His folder in the run folder's place, closed to others as the
        // run's is, with a layout of his own in it.
        const QString swap =
            QStringLiteral("mv '%1' '%2' && mkdir -m 700 '%1' && printf 'graph 1 99 99\\nstop\\n' > '%1/vk.dot.plain'")
                .arg(run.path(), aside);
        TreeUnderTest t(1, 3);
        t.tree.SetTextMeasurer(std::make_shared<SessionTextMeasurer>());
        t.tree.Ustawienia.PlikGrafu = run.filePath("vk.dot");
        t.tree.Ustawienia.FolderGrafu = run.Handle();
        bool swapped = false;
        if (whileDotRuns) {
            const QString script = t.dir.filePath("dot");
            QFile file(script);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("#!/bin/sh\n%1\nexec '%2' \"$@\"\n").arg(swap, dotProgram).toUtf8());
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            t.tree.ProgramDot = script;
        } else {
            t.tree.SetProgress([&](const QString&, int, int) {
                if (!swapped)
                    swapped = QProcess::execute("/bin/sh", {"-c", swap}) == 0;
            });
        }
        EXPECT_TRUE(t.tree.BuildWithGraphviz()) << t.tree.Ustawienia.Komunikat.toStdString();
        EXPECT_EQ(t.tree.GetPersonCount(), 10);
        EXPECT_EQ(t.tree.GetFamilyCount(), 3);
        EXPECT_TRUE(QFileInfo::exists(aside + "/vk.dot"));
        EXPECT_TRUE(QFileInfo::exists(aside + "/vk.dot.plain"));
        EXPECT_EQ(QDir(run.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vk.dot.plain"});
    }
}

TEST(GraphvizLayout, MissingOrUnstartableDotIsReported) {
    LoadProgramTexts();
    TreeDatabase d;
    buildTree(d);
    TreeUnderTest t(1, 3);
    t.tree.ProgramDot = t.dir.filePath("no-dot-here");
    EXPECT_FALSE(t.tree.BuildWithGraphviz());
    EXPECT_FALSE(t.tree.Ustawienia.Komunikat.isEmpty());
    EXPECT_EQ(t.measurer->starts, 0);  // nothing was written

    QFile notProgram(t.dir.filePath("not-a-program"));
    ASSERT_TRUE(notProgram.open(QIODevice::WriteOnly));
    notProgram.close();
    VKDrzewo tree;
    EXPECT_FALSE(RunGraphvizDot(tree, t.dir.filePath("vk.dot"), notProgram.fileName()));
    EXPECT_TRUE(tree.Ustawienia.Komunikat.contains("Nie można uruchomić"));
}

TEST(GraphvizLayout, AbortBeforeOrDuringDotEndsCleanly) {
    if (!dotAvailable())
        GTEST_SKIP() << "Graphviz dot is not installed";
    TreeDatabase d;
    buildTree(d);
    {
        TreeUnderTest t(1, 3);
        // Pressed while the graph is written: dot never runs.
        t.tree.SetProgress([&](const QString&, int, int) { t.tree.Ustawienia.Przerwane = true; });
        EXPECT_FALSE(t.tree.BuildWithGraphviz());
        EXPECT_TRUE(t.tree.Ustawienia.Komunikat.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(t.tree.Ustawienia.PlikGrafu + ".plain"));
    }
    {
        // A long-running "dot": a script that sleeps; the abort kills it.
        QTemporaryDir dir;
        const QString script = dir.filePath("slowdot");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nsleep 30\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        VKDrzewo tree;
        QTimer::singleShot(100, [&] { tree.Ustawienia.Przerwane = true; });
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(RunGraphvizDot(tree, dir.filePath("vk.dot"), script));
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_TRUE(tree.Ustawienia.Komunikat.isEmpty());
    }
}
