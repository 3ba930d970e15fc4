// A book tells every date with one reading: the date a GEDCOM file writes
// is read once, and the narrative's sentence says it with the words the
// schema's boxes, the person list and the index show it with.
#include <gtest/gtest.h>

#include "BookSectionsTestSupport.h"
#include "ProseTestSupport.h"
#include "book/BookSentences.h"
#include "book/PersonPhrases.h"
#include "sources/PersonLifeTexts.h"

namespace {

const QString& kNb = NB;

// An ancestors book of Jan Nowak from a file of dates as real files write
// them (ranges of two years joined by "or", "&", "-" and "?", years before
// Christ, a weekday and an ordinal day, an end of a range alone).
class SectionDates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(book.Build(5, SourcePath("tests/data/gedcom/daty_z_plikow.ged")), 1);
        book.run.project.TwardaSpacja = kNb;
    }
    const VK_Osoba& entry(const QString& given) {
        for (const VK_Osoba& p : book.tree().Osoby)
            if (p.Imie == given)
                return p;
        ADD_FAILURE() << given.toStdString();
        return book.tree().Osoby.front();
    }

    BookSectionsRun book;
};

}  // namespace

TEST_F(SectionDates, EverySectionReadsADateOneWay) {
    BookSentences sentences(book.run.engine);
    int compared = 0;
    for (const VK_Osoba& p : book.tree().Osoby) {
        if (p.ID == -1)
            continue;
        SCOPED_TRACE(p.Imie.toStdString());
        const QString narrative = sentences.PersonLifeDescription(p, false, true);
        const struct {
            const __VKData& date;
            int row;
            QString mark;
        } dates[] = {{p.DataUr, 2, "*"}, {p.DataZg, 3, "+"}};
        for (const auto& d : dates) {
            // The sentence names months ("kwietnia"), the lists write them
            // as numbers: the dates of years alone read word for word.
            if (d.date.IsEmpty() || !d.date.First.IsYearOnly() ||
                (!d.date.Second.IsEmpty() && !d.date.Second.IsYearOnly()))
                continue;
            const QString shown = d.date.ToDisplayText(false, true);
            // The sentence keeps the date's words on one line (no-break
            // spaces between them); the words are the list's.
            EXPECT_TRUE(QString(narrative).replace(kNb, " ").contains(QString(shown).replace(kNb, " ")))
                << narrative.toStdString() << " / " << shown.toStdString();
            // The boxes and the list hold the mark to the date, whole; the
            // boxes a range's two ends together too, while they can.
            const QString whole = ListDateText(d.date);
            EXPECT_TRUE(p.SchemaText.contains(d.mark + BoxDateText(d.date))) << p.SchemaText.toStdString();
            EXPECT_EQ(PersonListRowText(p, d.row, "*", "+", false), d.mark + kNb + whole);
            bool indexed = false;
            for (const KR_IndeksItem& group : Indeks().Grupy)
                for (const KR_IndeksPozycja& e : group.Wpisy)
                    if (e.OsobaID == p.ID) {
                        const QString entryDate = d.row == 2 ? e.UrTekst : e.ZgTekst;
                        EXPECT_TRUE(QString(entryDate).replace(kNb, " ").endsWith(QString(shown).replace(kNb, " ")))
                            << entryDate.toStdString();
                        indexed = true;
                    }
            EXPECT_TRUE(indexed);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 9);
}

// The dates of the file in the narrative's sentences.
TEST_F(SectionDates, DatesOfRealFilesInTheNarrative) {
    GF_WachlarzProjekt& project = book.run.project;
    const struct {
        const char* given;
        const char* summary;
    } cases[] = {
        {"Mieszko", " urodził się w okresie od␣1014␣r. do␣1020␣r., zmarł w okresie od␣około␣1023␣r. do␣około␣1032␣r."},
        {"Anna", " zmarła do␣około␣1580␣r."},
        {"Chlodwig", " urodził się po␣466␣r., zmarł po␣499␣r."},
        {"Jan", " urodził się 4␣sierpnia␣1900␣r., zmarł w nieznanym czasie i miejscu."},
        {"Horacy", " urodził się w␣65␣r.␣p.n.e., zmarł w␣8␣r.␣p.n.e."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LifeSummary(project, entry(c.given), " ", "."), Nb(c.summary)) << c.given;
    // A woman of a year before Christ without a death record is long dead.
    EXPECT_TRUE(entry("Salome").CountsAsDeceased());
}
