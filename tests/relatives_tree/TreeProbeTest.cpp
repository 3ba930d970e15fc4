// relavo-dev tree: a relatives tree made through its windows offscreen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "projects/XJSettings.h"

// The pictures of a tree that are no picture files: a GEDCOM photo that is
// /dev/zero itself, one behind a link to it, and a folder as the title
// page's logo. The tree is made without them, and each is told once, by
// the path the data file or the project gives.
TEST(TreeProbe, PicturesThatAreNoRegularFilesAreToldOnceByTheirOwnPath) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    if (QStandardPaths::findExecutable("dot").isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    QTemporaryDir dir;
    const QString zeros = dir.filePath("zera.jpg");
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    const QString logo = dir.filePath("logo.png");
    ASSERT_TRUE(QDir().mkpath(logo));
    const QString data = dir.filePath("rodzina.ged");
    {
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n"
                                  "0 @I1@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 FAMC @F1@\n"
                                  "1 OBJE\n2 FILE /dev/zero\n2 FORM image/jpeg\n"
                                  "0 @I2@ INDI\n1 NAME Adam /Kowalski/\n1 SEX M\n1 FAMS @F1@\n"
                                  "1 OBJE\n2 FILE %1\n"
                                  "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n")
                       .arg(zeros)
                       .toUtf8());
    }
    const QString project = dir.filePath("drzewo.rlz");
    XJ_Settings file;
    file.ActiveList() = {"Atr_StartPageShow=Y", "Atr_StartPageLogo=" + logo};
    ASSERT_TRUE(file.SaveToFile(project));

    const ProbeRun run = RunProbe({"tree", data, "--probant", "I1", "--type", "0", "--project", project},
                                  {60, 4000LL << 20});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList messages = QString::fromUtf8(run.err).split('\n').filter("message: ");
    for (const QString& path : {QStringLiteral("/dev/zero"), zeros, logo})
        EXPECT_EQ(messages.filter("[" + path + "]").size(), 1) << path.toStdString() << "\n"
                                                               << messages.join("\n").toStdString();
    EXPECT_EQ(messages.size(), 3) << messages.join("\n").toStdString();
}

// Two trees made at the same time by one user: each run has work files of
// its own, so each tree is laid out at its own positions, as when made
// alone, and no work folder is left in Temp when the runs end.
TEST(TreeProbe, TwoTreesMadeAtOnceEachGetTheirOwnLayout) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    if (QStandardPaths::findExecutable("dot").isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath("home")));
    const QString data = home.filePath("baza.vk8");
    ASSERT_EQ(RunProbe({"gen-kinmara", "1500", data}).status, 0);
    // The relatives of two persons: two layouts of their own.
    const QStringList trees[] = {{"--probant", "750", "--type", "4"}, {"--probant", "1000", "--type", "4"}};
    const auto layout = [](const QString& dot) {
        QFile file(dot + ".plain");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto args = [&](int i, const QString& dot) {
        return QStringList{"tree", data} + trees[i] + QStringList{"--dot", dot};
    };
    QByteArray alone[2];
    for (int i = 0; i < 2; ++i) {
        const QString dot = home.filePath(QStringLiteral("alone%1.dot").arg(i));
        const ProbeRun run = RunProbesTogether(home.filePath("home"), {args(i, dot)}, {120})[0];
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        alone[i] = layout(dot);
        ASSERT_FALSE(alone[i].isEmpty());
    }
    ASSERT_NE(alone[0], alone[1]);

    const QString together[] = {home.filePath("together0.dot"), home.filePath("together1.dot")};
    const std::vector<ProbeRun> runs =
        RunProbesTogether(home.filePath("home"), {args(0, together[0]), args(1, together[1])}, {120});
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(runs[size_t(i)].status, 0) << runs[size_t(i)].err.toStdString();
        EXPECT_EQ(layout(together[i]), alone[i]);
    }
    const QDir temp(home.filePath("home/Documents/Relavo/Temp"));
    EXPECT_TRUE(temp.entryList({"quorvane-run-*"}, QDir::AllEntries | QDir::Hidden).isEmpty())
        << temp.entryList().join(", ").toStdString();
    EXPECT_FALSE(temp.exists("vk.dot"));
}
