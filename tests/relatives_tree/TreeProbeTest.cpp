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
