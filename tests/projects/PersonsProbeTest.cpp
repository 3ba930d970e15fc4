/*
 * Runs the persons command of relavo-dev as a user would and compares its exit status, its
 * tab-separated output and its error texts with what is expected. The listings are compared whole,
 * so the order of rows counts too. A second test looks for one union of the probant by trial and
 * then goes through the ways a call can fail. Everything is skipped when the program has not been
 * built.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
const QString Data = QStringLiteral("tests/data/gedcom/persons.ged");

// Empty parts are dropped, so the newline that ends the output adds no empty last row to the lists
// compared.
QStringList lines(const QByteArray& out) { return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts); }
}  // namespace

class PersonsProbe : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProbeBuilt())
            GTEST_SKIP() << "relavo-dev not built";
    }
};

TEST_F(PersonsProbe, PrintsEntriesPagesAndTotals) {
    struct Case {
        QStringList options;
        QStringList expected;
    };
    // Page ranges are printed with an en dash, not a hyphen.
    const QString dash = QString(QChar(0x2013));
    // An entry row holds its position, number or label, generation, kind, person ID and name. In
    // the first case 7 persons, 2 repeats and 1 sibling make the 10 entries; the sibling shares
    // the probant's number 1. Ancestor 12 is the father of 6 (2 x 6) and repeats number 4, so the
    // row has ID -1 and no name. In the last case there is no probant, yet the root still counts
    // as a person and only the two parents as empty.
    const Case cases[] = {
        {{"--probant", "I1", "--kind", "ancestors", "--siblings", "--split", "2"},
         {"1\t1\t1\tperson\t1\tJan Lipski", "2\t1\t1\tsibling\t13\tHelena Lipska", "3\t2\t2\tperson\t2\tAdam Lipski",
          "4\t3\t2\tperson\t3\tEwa Lipska", "5\t4\t3\tperson\t4\tPiotr Lipski", "6\t5\t3\tperson\t5\tZofia Grudzka",
          "7\t6\t3\tperson\t6\tTomasz Lipski", "8\t7\t3\tperson\t7\tMaria Nowak", "9\t12\t4\trepeat of 4\t-1\t",
          "10\t13\t4\trepeat of 5\t-1\t", "page\t1\t1\t4" + dash + "7", "page\t2\t6\t48" + dash + "55",
          "totals\tentries 10\tpersons 7\trepeats 2\tempty 0\tsiblings 1\tspouses 0\tpages 2\tgenerations 4\t"
          "highest 13"}},
        {{"--probant", "@I1@", "--kind", "descendants"},
         {"1\t1\t1\tperson\t1\tJan Lipski", "2\t1.a\t1\tspouse\t8\tAnna Lis", "3\t2.1\t2\tperson\t9\tKarol Lipski",
          "4\t2.2\t2\tperson\t10\tOlga Lipska", "5\t1.b\t1\tspouse\t11\tBeata Wrona",
          "6\t2.3\t2\tperson\t12\tIgor Lipski",
          "totals\tentries 6\tpersons 4\trepeats 0\tempty 0\tsiblings 0\tspouses 2\tpages 0\tgenerations 2"}},
        {{"--probant", "I1", "--kind", "descendants", "--no-spouses", "--generations", "1"},
         {"1\t1\t1\tperson\t1\tJan Lipski",
          "totals\tentries 1\tpersons 1\trepeats 0\tempty 0\tsiblings 0\tspouses 0\tpages 0\tgenerations 1"}},
        {{"--probant", "-1", "--kind", "ancestors", "--generations", "2", "--split", "-1"},
         {"1\t1\t1\tperson\t-1\t", "2\t2\t2\tempty\t-1\t", "3\t3\t2\tempty\t-1\t", "page\t1\t1\t2" + dash + "3",
          "totals\tentries 3\tpersons 1\trepeats 0\tempty 2\tsiblings 0\tspouses 0\tpages 1\tgenerations 2\t"
          "highest 3"}},
    };
    for (const Case& c : cases) {
        const ProbeRun run = RunProbe(QStringList{"persons", SourcePath(Data)} + c.options);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(lines(run.out), c.expected) << c.options.join(' ').toStdString();
    }
}

TEST_F(PersonsProbe, MaritalUnionAndFailures) {
    // The probant's unions: the first one's spouse is Anna Lis.
    ProbeRun run = RunProbe({"persons", SourcePath(Data), "--probant", "I1", "--kind", "descendants"});
    ASSERT_EQ(run.status, 0);
    int chosen = -1;
    // The test does not know the union's ID, so it tries 1 to 59 until the first spouse listed is
    // Beata Wrona. A number that is no union of the probant ends with a status other than 0 and is
    // passed over.
    for (int u = 1; u < 60 && chosen == -1; ++u) {
        run = RunProbe({"persons", SourcePath(Data), "--probant", "I1", "--kind", "descendants", "--marital",
                        QString::number(u)});
        if (run.status == 0 && lines(run.out).value(1) == "2\t1.a\t1\tspouse\t11\tBeata Wrona")
            chosen = u;
    }
    ASSERT_NE(chosen, -1);
    // The loop stops on the match, so run still holds that listing. With one union chosen the
    // labels start anew: Igor Lipski is 2.1 here and 2.3 among all the unions.
    EXPECT_EQ(lines(run.out).value(2), "3\t2.1\t2\tperson\t12\tIgor Lipski");

    struct Failure {
        QStringList args;
        QString message;
    };
    // An unknown person, a missing file, a union of somebody else and a missing option all end
    // with status 1, the reason on standard error and nothing on standard output.
    for (const Failure& f :
         {Failure{{SourcePath(Data), "--probant", "I404", "--kind", "ancestors"},
                  QString::fromUtf8("Nie można wczytać danych probanta ze wskazanego pliku!")},
          Failure{{SourcePath("tests/data/gedcom/brak.ged"), "--probant", "I1", "--kind", "ancestors"},
                  QString::fromUtf8("Brak pliku")},
          Failure{{SourcePath(Data), "--probant", "I1", "--kind", "descendants", "--marital", "99999"},
                  "union 99999 is not a union of the probant"},
          Failure{{SourcePath(Data), "--probant", "I1"}, "error: --kind is required"}}) {
        run = RunProbe(QStringList{"persons"} + f.args);
        EXPECT_EQ(run.status, 1) << f.message.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(f.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
