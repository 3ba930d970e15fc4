/*
 * Builds ancestor and descendant sets from a real family file and checks the number of entries,
 * their numbering and the marks of repeats. Each test makes its own fixture, sets the project's
 * limits, runs the build and reads the entries it left in the project. All is skipped when the
 * shared file is absent.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "PersonSetsTestSupport.h"

namespace {
class TudorFamily : public ::testing::Test {
protected:
    void SetUp() override {
        file = SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged");
        if (!SharedDataAvailable() || !QFileInfo::exists(file))
            GTEST_SKIP() << "shared GEDCOM data not available";
    }
    int build(PersonSetsFixture& f, const QString& xref) {
        // The fixture's own opener reads nothing, so this one loads the real file into the
        // fixture's model.
        f.builder.OpenDataFile = [&f](const QString& name) { return f.model.Open(name, false, QString()); };
        return f.builder.BuildProjectPersons(true, file, 0, xref, true, 1);
    }
    QString file;
};
}  // namespace

TEST_F(TudorFamily, AncestorsOfJamesStuart) {
    PersonSetsFixture f("UQ");
    f.project.DanePrzodkowMaxGeneration = 4;
    ASSERT_EQ(build(f, "@I257@"), 1);
    EXPECT_EQ(f.Numbers(), QString("1 2 3 4 5 10 11 6 7 12 13").split(' '));
    // 13 repeats 11, Margaret Tudor.
    const VK_Osoba& margaret = f.Entries()[6];
    EXPECT_EQ(margaret.FormatName(VK_Osoba::NameGivenSurname), "Margaret Tudor");
    const VK_Osoba& repeat = f.Entries().back();
    EXPECT_EQ(repeat.ID, -1);
    EXPECT_EQ(repeat.NumerPierwszegoWystapienia, 11);

    // With 0 the generations are not cut at four: the same person now gives ten.
    f.project.DanePrzodkowMaxGeneration = 0;
    ASSERT_EQ(build(f, "@I257@"), 1);
    EXPECT_EQ(f.Entries().size(), 43u);
    EXPECT_EQ(f.project.UkladStron.MaxPokolenie, 10);
    AncestorNumber highest;
    for (const VK_Osoba& e : f.Entries())
        highest = std::max(highest, e.NumerDokladny);
    // 723 lies between 512 and 1023, the numbers of generation 10.
    EXPECT_EQ(highest.ToString(), "723");
}

TEST_F(TudorFamily, DescendantsOfHenryTudor) {
    PersonSetsFixture f("QJ");
    f.project.PageSchematNarracyjnyPokazWspolmalzonkow = false;
    ASSERT_EQ(build(f, "I1"), 1);
    EXPECT_EQ(f.Entries().size(), 36u);
    QStringList labels;
    for (const VK_Osoba& e : f.Entries())
        if (e.GedcomId == "@I257@")
            labels << e.Etykieta;
    // Reached by two lines of descent, the person stands twice in generation 5, both times under
    // the full GEDCOM ID.
    EXPECT_EQ(labels, QStringList({"5.1", "5.3"}));
}
