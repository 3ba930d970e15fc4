// Names as other programs write them (every NAME typed, suffixes, surname
// prefixes) printed whole in the books, the tree and the chart that the
// probe makes of one small file.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "book/BookPdfTools.h"
#include "projects/XJSettings.h"

namespace {

// Three generations as GEDCOM lines: I1 and I2 are the parents of I3, and I3 and I4 those of I5,
// I6 and I7. The suffix comes in two forms, after the closing slash of the NAME ("Sr." of I1) and
// as NSFX ("II" of I3); the prefix "de" stands both in the NAME and in SPFX. I5 to I7 have a
// single NAME with a TYPE, which must still serve as the person's name.
const QStringList kFile = {
    "0 HEAD", "1 CHAR UTF-8",
    "0 @I1@ INDI", "1 NAME Joseph Patrick /Kennedy/ Sr.", "1 SEX M", "1 FAMS @F1@",
    "0 @I2@ INDI", "1 NAME Rose /Fitzgerald/", "1 SEX F", "1 FAMS @F1@",
    "0 @I3@ INDI", "1 NAME Joseph Patrick /Kennedy/", "2 GIVN Joseph Patrick", "2 SURN Kennedy", "2 NSFX II",
    "1 SEX M", "1 FAMC @F1@", "1 FAMS @F2@",
    "0 @I4@ INDI", "1 NAME Catherine /de Médicis/", "2 GIVN Catherine", "2 SPFX de", "2 SURN Médicis", "1 SEX F",
    "1 FAMS @F2@",
    "0 @I5@ INDI", "1 NAME Anna /Nowak/", "2 TYPE Birth Name", "1 SEX F", "1 FAMC @F2@",
    "0 @I6@ INDI", "1 NAME Jan /Kowalski/", "2 TYPE aka", "1 SEX M", "1 FAMC @F2@",
    "0 @I7@ INDI", "1 NAME Pierre /Dupont/", "2 TYPE Nom donné sur le certificat de Naissance", "1 SEX M",
    "1 FAMC @F2@",
    "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",
    "0 @F2@ FAM", "1 HUSB @I3@", "1 WIFE @I4@", "1 CHIL @I5@", "1 CHIL @I6@", "1 CHIL @I7@",
    "0 TRLR"};

// One run of the probe in `home`, kept so that what it wrote can be read.
ProbeRun run(const QString& home, const QStringList& args) {
    // The list holds one set of arguments, so [0] is the run made for it.
    return RunProbesTogether(home, {args}, ProbeBounds{120})[0];
}

// The text of a PDF, its blanks and line breaks made single blanks.
QString pdfText(const QString& pdf) { return RunPoppler("pdftotext", {pdf, "-"}).simplified(); }

class NamesAsWritten : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests need no check of their
        // own.
        if (!ProbeBuilt() || !PopplerAvailable())
            GTEST_SKIP() << "relavo-dev or pdftotext missing";
        data = dir.filePath("names.ged");
        // The file closes as SetUp returns, which puts the lines on disk before a test body starts
        // the probe.
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((kFile.join("\r\n") + "\r\n").toUtf8());
    }
    QString book(const QString& probant, const QString& edition) {
        // A home named after the edition keeps the runs of two editions apart. The probe answers
        // in JSON, where "pdf" is the path of the book; without that key the path is empty.
        const ProbeRun made = run(dir.filePath("home-" + edition), {"book", data, "--probant", probant, "--edition", edition});
        EXPECT_EQ(made.status, 0) << made.err.toStdString();
        return pdfText(QJsonDocument::fromJson(made.out).object()["pdf"].toString());
    }

    QTemporaryDir dir;
    QString data;
};

// Blanks in the text are single by now, so a name broken over two lines is still found. A missing
// name does not stop the loop, so one run tells them all.
void expectNames(const QString& text, const QStringList& names) {
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
}

}  // namespace

TEST_F(NamesAsWritten, InTheBooks) {
    // The numbers follow from the pedigree: Anna is 1, the father of n is 2n and the mother 2n +
    // 1, so I3 is 2, I4 is 3 and I1, the father of 2, is 4.
    const QString ancestors = book("I5", "UQ");
    expectNames(ancestors, {"Probantem niniejszej księgi jest Anna Nowak.", "1. Anna Nowak",
                            "2. Joseph Patrick Kennedy II", "3. Catherine de Médicis", "4. Joseph Patrick Kennedy Sr.",
                            // the index: the suffix after the given names, one group of the surname
                            "Kennedy (2)", "Kennedy, Joseph Patrick II", "Kennedy, Joseph Patrick Sr.",
                            "de Médicis, Catherine"});
    const QString descendants = book("I1", "QJ");
    expectNames(descendants, {"jest Joseph Patrick Kennedy Sr.", "Joseph Patrick Kennedy II", "Anna Nowak",
                              "Jan Kowalski", "Pierre Dupont", "Catherine de Médicis", "Kowalski, Jan",
                              "Dupont, Pierre"});
    // The suffix brings its own full stop, so a sentence that ends with it must not add a second.
    EXPECT_FALSE(descendants.contains("Kennedy Sr..")) << descendants.toStdString();
}

TEST_F(NamesAsWritten, InTheTreeAndTheChart) {
    // A tree shows suffixes where its settings say so ("Pokaż sufiks").
    const QString project = dir.filePath("drzewo.rlz");
    XJ_Settings settings;
    settings.ActiveList() = {"Atr_PokazDaneOsobySuffix=Y"};
    ASSERT_TRUE(settings.SaveToFile(project));
    const QString tree = dir.filePath("tree.pdf");
    const ProbeRun drawn = run(dir.filePath("home-tree"),
                               {"tree-pdf", data, tree, "--probant", "I3", "--type", "3", "--project", project});
    ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
    // Catherine's given name and surname are looked for apart, so they need not stand side by side
    // in the tree.
    expectNames(pdfText(tree), {"Joseph Patrick Kennedy Sr.", "Joseph Patrick Kennedy II", "Catherine",
                                "de Médicis", "Anna Nowak", "Jan Kowalski", "Pierre Dupont"});

    const QString chart = dir.filePath("chart.pdf");
    const ProbeRun made = run(dir.filePath("home-chart"), {"chart", data, "--probant", "I5", chart});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    expectNames(pdfText(chart), {"Anna Nowak", "Joseph Patrick Kennedy II", "Catherine de Médicis",
                                 "Joseph Patrick Kennedy Sr."});
}
