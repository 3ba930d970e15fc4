#include <gtest/gtest.h>

#include <QFileInfo>

#include "TestSupport.h"

// "relavo-dev date TEXT" as a reviewer runs it: three lines (stored form,
// sort value, display) for a date, one error line and status 1 for anything
// else. The probe is built beside the program; without it there is nothing
// to run.
namespace {

// The probe's output as lines: an empty date prints empty lines around its value.
struct DateRun {
    int status = -1;
    QStringList out;
    QStringList err;
};

DateRun runProbe(const QStringList& args) {
    const ProbeRun probe = RunProbe(args);
    DateRun run;
    run.status = probe.status;
    run.out = QString::fromUtf8(probe.out).split('\n');
    if (run.out.last().isEmpty())
        run.out.removeLast();
    run.err = QString::fromUtf8(probe.err).split('\n', Qt::SkipEmptyParts);
    return run;
}

const QString kNbsp = QString(QChar(0x00A0));

}  // namespace

TEST(DateProbe, TypedDatesGiveStoredFormSortValueAndDisplay) {
    if (!ProbeBuilt())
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
        const DateRun run = runProbe(QStringList{"date"} + c.args);
        EXPECT_EQ(run.status, 0) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.out, c.lines) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << c.args.join(' ').toStdString();
    }
}

TEST(DateProbe, BadInputIsOneErrorLineAndStatusOne) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    const QStringList cases[] = {
        {"date", "31-2-1900"}, {"date", "od 1910 do 1900"}, {"date", "wczoraj"}, {"date"}, {"no-such-command"},
    };
    for (const QStringList& args : cases) {
        const DateRun run = runProbe(args);
        EXPECT_EQ(run.status, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        ASSERT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.first().startsWith("error: ")) << run.err.first().toStdString();
    }
}

// "relavo-dev gedcom-date PHRASE": how the GEDCOM reader reads a phrase:
// the phrase, its date text, the stored form and the display, tab-separated.
TEST(DateProbe, GedcomPhrasesGiveDateTextStoredFormAndDisplay) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    const DateRun run = runProbe({"gedcom-date", "ABT", "990", "BC"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringList{"ABT 990 BC\tokoło -0990\t#70000-0990\tokoło 990" + kNbsp + "r." + kNbsp +
                                   "p.n.e."});
}
