// The relatives tree (the family database) and the books (the read-only
// genealogy model) count the same persons as deceased: both read a
// person's dated records from one list, and both estimate the births of
// persons without dates from their lines the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "core/DatedRecords.h"
#include "database/FamilyDatabaseFile.h"
#include "database/PersonLineDays.h"
#include "relatives_tree/WidokStatystyka.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"

namespace {

// A list with the unions' own IDs left out (the two models number them
// apart): kind, day and whether the record is a union's.
using Comparable = std::vector<std::tuple<int, QDate, bool>>;

Comparable comparable(const DatedRecords& records) {
    Comparable list;
    for (const DatedRecords::Record& record : records.Items())
        list.emplace_back(int(record.kind), record.day, record.unionId != -1);
    std::sort(list.begin(), list.end());
    return list;
}

struct Fixture {
    const char* file;
    std::set<QString> living;  // given names; everybody else counts as deceased
};

}  // namespace

TEST(DeceasedAgreement, TheTreeAndTheBooksCountTheSamePersonsAsDeceased) {
    const QDate today(2026, 12, 13);
    const Fixture fixtures[] = {
        // A child known only by his baptism in 1850 and his parents; the
        // parents of a woman born in 1923; a child of a mother born in 1858
        // and of a marriage in 1884; three generations from a man born in
        // 1700; a cremation, an engagement and a census dating persons and
        // their parents; a woman born in 1920 stays living for all the
        // census of 1800 given to her.
        {"tests/data/gedcom/zmarli_z_linii.ged",
         {"Maria", "Olga", "Helena", "Roman", "Irena", "Halina"}},
        // The same in the Kinmara format, with a funeral, a burial, a second
        // ceremony, events of a person and of a union.
        {"tests/data/zmarli_z_linii.vk8", {"Maria", "Halina"}},
    };
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const QString path = SourcePath(fixture.file);
        ScriptedAnswers answers;
        TreeDatabase tree;
        ASSERT_TRUE(LoadFamilyDatabaseFile(tree.db, path));
        VK_Baza books;
        GlobalGedcomReader().PokazBledy = false;
        const bool opened = books.Open(path, false, QString());
        GlobalGedcomReader().PokazBledy = true;
        ASSERT_TRUE(opened) << books.TekstBledu.toStdString();
        ASSERT_EQ(int(tree.db.Osoby.size()), books.PersonCount());

        LineDates lines = PersonLineDays(tree.db);
        for (const auto& person : tree.db.Osoby) {
            const QString name = person->ImiePierwsze;
            SCOPED_TRACE(name.toStdString());
            // The same person: by his GEDCOM cross-reference, or by the
            // Kinmara file's ID, which both models keep.
            const VK_Osoba* model = person->GedcomRef.isEmpty()
                                        ? books.FindPerson(person->ID)
                                        : books.FindPerson(-1, '@' + person->GedcomRef + '@');
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(comparable(PersonDatedRecords(tree.db, person->ID)), comparable(books.DatedRecordsOf(model->ID)));
            const bool deceased = !fixture.living.count(name);
            EXPECT_EQ(!CountsAsLiving(*person, lines.BornBy(person->ID), today), deceased) << "the tree";
            EXPECT_EQ(model->CountsAsDeceased(today), deceased) << "the books";
        }
    }
}
