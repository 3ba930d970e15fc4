#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "TestSupport.h"

// "relavo-dev date TEXT" as a reviewer runs it: three lines (stored form,
// sort value, display) for a date, one error line and status 1 for anything
// else. The probe is built beside the program; without it there is nothing
// to run.
namespace {

struct ProbeRun {
    int status = -1;
    QStringList out;
    QStringList err;
};

QString probePath() { return QStringLiteral(RELAVO_BUILD_DIR) + "/relavo-dev"; }

ProbeRun runProbe(const QStringList& args) {
    // A fresh home: the probe must not depend on what a user has set.
    TempHome home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.Path());
    env.insert("XDG_CONFIG_HOME", home.ConfigFolder());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.Path());  // private (0700): Qt warns of nothing
    process.setProcessEnvironment(env);
    process.start(probePath(), args);
    ProbeRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    // Lines as printed: an empty date prints empty lines around its value.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    if (run.out.last().isEmpty())
        run.out.removeLast();
    run.err = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

const QString kNbsp = QString(QChar(0x00A0));

}  // namespace

TEST(DateProbe, TypedDatesGiveStoredFormSortValueAndDisplay) {
    if (!QFileInfo(probePath()).isExecutable())
        GTEST_SKIP() << "relavo-dev not built";
    struct Case {
        QStringList args;
        QStringList lines;
    } const cases[] = {
        {{"5-5-1900"}, {"#105051900", "836165", "05-maj-1900" + kNbsp + "r."}},
        {{"1900-5-5"}, {"#105051900", "836165", "05-maj-1900" + kNbsp + "r."}},
        {{"przed 1900"}, {"#200001900", "835998", "przed 1900" + kNbsp + "r."}},
        {{"31.12.1900"}, {"#131121900", "836415", "31-gru-1900" + kNbsp + "r."}},
        // Several arguments are one text.
        {{"od", "około", "1900", "do", "około", "1910"},
         {"#800001900#00001910", "836416", "od około 1900" + kNbsp + "r. do około 1910" + kNbsp + "r."}},
        {{"N.N."}, {"#NN#", "-1", "N.N."}},
        {{""}, {"", "-2", ""}},
    };
    for (const Case& c : cases) {
        const ProbeRun run = runProbe(QStringList{"date"} + c.args);
        EXPECT_EQ(run.status, 0) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.out, c.lines) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << c.args.join(' ').toStdString();
    }
}

TEST(DateProbe, BadInputIsOneErrorLineAndStatusOne) {
    if (!QFileInfo(probePath()).isExecutable())
        GTEST_SKIP() << "relavo-dev not built";
    const QStringList cases[] = {
        {"date", "31-2-1900"}, {"date", "od 1910 do 1900"}, {"date", "wczoraj"}, {"date"}, {"no-such-command"},
    };
    for (const QStringList& args : cases) {
        const ProbeRun run = runProbe(args);
        EXPECT_EQ(run.status, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        ASSERT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.first().startsWith("error: ")) << run.err.first().toStdString();
    }
}
