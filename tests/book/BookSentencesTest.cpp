/*
 * Checks the Polish sentences that BookSentences makes of persons and families: births and deaths,
 * parents, unions, children, and the short union marks. The fixture puts one small family into a
 * model and ties the engine to the project's switches; a test then changes persons, families or
 * switches and compares the text. A BookSentences given a book takes entries and their numbers or
 * labels from it, and one given a null book works from the model alone. In the expected texts "␣"
 * passed through Nb stands for a no-break space.
 */
#include "ProseTestSupport.h"
#include "book/BookSentences.h"
#include "book/GFWachlarzDraw.h"
#include "book/UnionPhrases.h"
#include "sources/VK_Baza.h"

namespace {

// The birth text holds day, month and year after "#1": "#105011900" is 5 January 1900, and
// "#100001921", with zeros for day and month, is the year 1921 alone. An empty text leaves the
// person without a date. Sex is 1 for a man, 0 for a woman and 2 for unknown.
VK_Osoba makePerson(int id, const QString& given, const QString& surname, int sex, const char* birth,
                    const QString& birthPlace, bool deceased = false) {
    VK_Osoba p;
    p.ID = id;
    p.Imie = given;
    p.Nazwisko = surname;
    p.Plec = sex;
    p.DataUr = Date(birth);
    p.MiejsceUr = birthPlace;
    p.Zmarla = deceased ? 1 : 0;
    return p;
}

}  // namespace

// Jan Nowak (* 5/1/1900 Kraków, + 3/5/1950 Warszawa) married 5/5/1920 in
// Kraków Anna Nowak née Kowalska (* 12/3/1902 Kraków, deceased, no death
// data); children Piotr (* 1921 Kraków) and Maria (* 1923), living.
class BookSentencesTest : public ProseTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the steps below build on what it prepares.
        ProseTest::SetUp();
        engine.Project = &project;
        VK_Osoba jan = makePerson(1, "Jan", "Nowak", 1, "#105011900", "Kraków", true);
        jan.DataZg = Date("#103051950");
        jan.MiejsceZg = "Warszawa";
        // A union is linked from both sides: the partners carry the family's id, and the family
        // names them as Maz and Zona. Children are linked only through the family's Dzieci.
        jan.AddFamilyId(10);
        VK_Osoba anna = makePerson(2, "Anna", "Nowak", 0, "#112031902", "Kraków", true);
        anna.Rodowe = "Kowalska";
        anna.AddFamilyId(10);
        VK_Osoba piotr = makePerson(3, "Piotr", "Nowak", 1, "#100001921", "Kraków");
        // In a descendants book the label is what appears raised after a name, so the children
        // show as 2.1 and 2.2 while the parents, without labels, show none.
        piotr.Etykieta = "2.1";
        VK_Osoba maria = makePerson(4, "Maria", "Nowak", 0, "#100001923", "");
        maria.Etykieta = "2.2";
        for (VK_Osoba* p : {&jan, &anna, &piotr, &maria})
            model.AddPerson(*p);
        VK_Rodzina family;
        family.ID = 10;
        family.Maz = 1;
        family.Zona = 2;
        family.Typ = 1;
        family.DataSlubu = Date("#105051920");
        family.MiejsceSlubu = "Kraków";
        family.Dzieci = {3, 4};
        model.AddFamily(family);
    }

    // Gives the model's own record, so a change made through it reaches the sentences. The id must
    // exist, as the result of the search is not checked.
    VK_Osoba& person(int id) { return *model.FindPerson(id); }
    // An entry of an ancestors book: a copy with its number.
    VK_Osoba entry(int id, qint64 number) {
        // A copy, so that the number and later changes to the entry leave the model's person as it
        // was.
        VK_Osoba copy = person(id);
        copy.Numer = number;
        return copy;
    }

    GF_WachlarzDraw engine;
    VK_Baza model;
    // The entries of the book, handed to BookSentences by address in the tests that need one; the
    // others pass a null pointer.
    std::vector<VK_Osoba> book;
};

TEST_F(BookSentencesTest, LifeDescriptionOfAPersonWithDatesAndPlaces) {
    BookSentences prose(engine, model, nullptr, false);
    EXPECT_EQ(prose.PersonLifeDescription(person(1), false, false),
              Nb("<b>Jan Nowak</b> urodził się 5␣stycznia␣1900␣r. w Krakowie, zmarł 3␣maja␣1950␣r. w Warszawie."));
}

// A name that ends with a full stop ("Jr.") keeps it once, whether the
// life that follows tells something or nothing.
TEST_F(BookSentencesTest, ANameEndingInAFullStopKeepsOneFullStop) {
    person(1).Sufiks = "Jr.";
    person(4).Sufiks = "Jr.";
    // Without a birth date, with no birth place and not marked deceased, Maria has nothing to
    // tell, so only the name is left and no second full stop may follow it.
    person(4).DataUr = __VKData();
    BookSentences prose(engine, model, nullptr, false);
    EXPECT_EQ(prose.PersonLifeDescription(person(4), false, false), "<b>Maria Nowak Jr.</b>");
    EXPECT_TRUE(prose.PersonLifeDescription(person(1), false, false).startsWith("<b>Jan Nowak Jr.</b> urodził się"));
}

TEST_F(BookSentencesTest, AncestorsBookNamesBothParentsWithTheirNumbers) {
    // Ancestors are numbered so that the parents of n are 2n and 2n + 1: Piotr is 1, his father 2
    // and his mother 3.
    book = {entry(3, 1), entry(1, 2), entry(2, 3)};
    BookSentences prose(engine, model, &book, true);
    const QString anna = "<b>Anna Nowak z" + NB + "d." + NB + "Kowalska<sup>3</sup></b>";
    EXPECT_EQ(prose.PersonLifeDescription(book[0], true, true),
              Nb("<b>Piotr Nowak</b> urodził się w␣1921␣r. w Krakowie. Jego rodzicami byli "
                 "<b>Jan Nowak<sup>2</sup></b> i␣") +
                  anna + ".");
    // Living: not marked deceased and born less than 110 years ago.
    const __VKData recent = Date("#10000" + QString::number(QDate::currentDate().year() - 70));
    // Clearing the death mark is not enough: with her birth in 1902 the mother would still count
    // as dead by age. With only one parent living the sentence splits into "był" for him and
    // "jest" for her.
    book[2].Zmarla = 0;
    book[2].DataUr = recent;
    BookSentences living(engine, model, &book, true);
    EXPECT_EQ(living.ParentsSentence(book[0], true),
              " Jego ojcem był <b>Jan Nowak<sup>2</sup></b>, a matką jest " + anna + ".");
    book[1].Zmarla = 0;
    book[1].DataUr = recent;
    BookSentences bothLiving(engine, model, &book, true);
    EXPECT_TRUE(bothLiving.ParentsSentence(book[0], true).startsWith(" Jego rodzicami są <b>Jan"));
}

TEST_F(BookSentencesTest, ParentsAreFoundThroughRepeatsButNotInEmptySlots) {
    VK_Osoba emptySlot;  // a parent the data lacks
    emptySlot.Numer = 3;
    // The father's entry is complete, but the mother's slot holds no person, so the whole sentence
    // is left out and not cut down to the father.
    book = {entry(3, 1), entry(1, 2), emptySlot};
    EXPECT_EQ(BookSentences(engine, model, &book, true).ParentsSentence(book[0], true), "");

    VK_Osoba repeat;  // the mother stands elsewhere in the book already
    repeat.Numer = 3;
    repeat.PowtorzonyPrzodek = 1;
    repeat.NumerPierwszegoWystapienia = 7;
    // The mother's slot 3 only refers to number 7, where her full entry stands. The sentence takes
    // her name from there and shows 7, the number under which a reader finds her.
    book = {entry(3, 1), entry(1, 2), repeat, entry(2, 7)};
    EXPECT_TRUE(BookSentences(engine, model, &book, true)
                    .ParentsSentence(book[0], true)
                    .endsWith("Kowalska<sup>7</sup></b>."));

    // The descendants book takes the parents of the model's family.
    person(1).Etykieta = "1";
    const QString sentence = BookSentences(engine, model, nullptr, false).ParentsSentence(person(3), false);
    EXPECT_TRUE(sentence.startsWith(" Jego rodzicami byli <b>Jan Nowak<sup>1</sup></b> i" + NB + "<b>Anna"));
    EXPECT_TRUE(sentence.endsWith("Kowalska</b>."));  // no label: no "<sup>"

    // A name that ends with a full stop ends the sentence with it.
    person(2).Rodowe.clear();
    // The maiden name is cleared above because it would follow the suffix, and the name would then
    // no longer end with the full stop under test.
    person(2).Sufiks = "Jr.";
    const QString suffixed = BookSentences(engine, model, nullptr, false).ParentsSentence(person(3), false);
    EXPECT_TRUE(suffixed.endsWith("<b>Anna Nowak Jr.</b>")) << suffixed.toStdString();
    person(2).Zmarla = 0;  // a living mother: "ojcem był ..., a matką jest ..."
    // The later birth date is needed along with the cleared death mark; the one of 1902 would make
    // her dead by age.
    person(2).DataUr = Date("#101011990");
    const QString other = BookSentences(engine, model, nullptr, false).ParentsSentence(person(3), false);
    EXPECT_TRUE(other.endsWith("jest <b>Anna Nowak Jr.</b>")) << other.toStdString();
}

// A child of two families, of his father and mother and of his mother
// alone, is told as the child of both, whichever family the file has first.
TEST_F(BookSentencesTest, ParentsAreThoseOfTheFamilyWithBoth) {
    person(1).Etykieta = "1";
    // Only the mother and the child are set, so this family competes with family 10 for Piotr
    // without offering a father.
    VK_Rodzina motherAlone;
    motherAlone.ID = 9;
    motherAlone.Zona = 2;
    motherAlone.Dzieci = {3};
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the mother's family first" : "the mother's family last");
        // Each round starts from a fresh copy, so the family inserted in the first does not remain
        // in the second.
        VK_Baza reordered = model;
        reordered.Rodziny.insert(first ? reordered.Rodziny.begin() : reordered.Rodziny.end(), motherAlone);
        // The family went straight into the vector and not through AddFamily, so lookups made for
        // the old order must be dropped.
        reordered.InvalidateIndexes();
        const QString sentence = BookSentences(engine, reordered, nullptr, false).ParentsSentence(person(3), false);
        EXPECT_TRUE(sentence.startsWith(" Jego rodzicami byli <b>Jan Nowak<sup>1</sup></b> i" + NB + "<b>Anna"))
            << sentence.toStdString();
    }
}

// A person of unknown sex is told in forms that state no sex: no pronoun,
// "ur." and "zm.", the impersonal "zawarto", and as a spouse "drugą
// stroną ... jest".
TEST_F(BookSentencesTest, UnknownSexStatesNoSex) {
    person(1).Etykieta = "1";
    // Only the child's sex is unknown here. The parents keep theirs, but the pronoun before
    // "rodzicami" goes, and the sentence begins with "Rodzicami".
    person(3).Plec = 2;
    BookSentences prose(engine, model, nullptr, false);
    EXPECT_EQ(prose.PersonLifeDescription(person(3), true, false),
              Nb("<b>Piotr Nowak</b> ur. w␣1921␣r. w Krakowie. Rodzicami byli <b>Jan Nowak<sup>1</sup></b> i␣<b>Anna "
                 "Nowak z␣d.␣Kowalska</b>."));

    // Now Jan's sex is unknown. Told from his side the union is impersonal while Anna is still
    // "małżonką"; told from hers the verb stays feminine and he becomes "drugą stroną".
    person(1).Plec = 2;
    const QString his = prose.UnionsText(person(1), false, false);
    EXPECT_TRUE(his.startsWith(Nb("Związek małżeński zawarto 5␣maja␣1920␣r. w Krakowie. Małżonką w tym związku "
                                  "została <b>Anna")))
        << ::testing::PrintToString(his);
    const QString hers = prose.UnionsText(person(2), false, false);
    EXPECT_TRUE(hers.startsWith(Nb("Związek małżeński zawarła 5␣maja␣1920␣r. w Krakowie. Drugą stroną w tym związku "
                                   "jest <b>Jan Nowak</b>, ur. 5␣stycznia␣1900␣r. w Krakowie, zm. 3␣maja␣1950␣r. w "
                                   "Warszawie. Z tego")))
        << ::testing::PrintToString(hers);
    // The blank after the verbs matters: "urodził " must not match the neuter "urodziło się" of
    // the children, nor "zawarł " the feminine "zawarła" that is right for Anna.
    for (const QString& text : {his, hers})
        for (const char* gendered : {"Jego", "Jej", "jego", "jej", "który", "urodził ", "zmarł ", "zawarł ", "został "})
            EXPECT_FALSE(text.contains(QString::fromUtf8(gendered))) << gendered << ": " << text.toStdString();

    VK_Osoba lone = makePerson(30, "Ewa", "Lipska", 2, "", "");
    VK_Rodzina family;
    family.ID = 30;
    // The person stands in the husband's place though the sex is unknown; the text still has to
    // come out impersonal.
    family.Maz = 30;
    model.AddFamily(family);
    lone.AddFamilyId(30);
    EXPECT_EQ(BookSentences(engine, model, nullptr, false).UnionsText(lone, false, false), "Zawarto jeden związek.");
}

TEST_F(BookSentencesTest, DescendantsBookUnionWithChildrenAsAList) {
    project.PageSchematNarracyjnyPokazDzieciJakoLista = true;
    BookSentences prose(engine, model, nullptr, false);
    // Anna is marked deceased without date or place, which gives "w nieznanym czasie i miejscu".
    // The list stands between two rules, one child to a line, and Maria's line ends after the year
    // as she has no birth place.
    EXPECT_EQ(prose.UnionsText(person(1), false, false),
              Nb("Związek małżeński zawarł 5␣maja␣1920␣r. w Krakowie. Jego małżonką w tym związku została <b>Anna "
                 "Nowak z␣d.␣Kowalska</b>, która urodziła się 12␣marca␣1902␣r. w Krakowie, zmarła w nieznanym czasie "
                 "i miejscu. Z tego związku urodziło się dwoje dzieci:<hr>\r\n1) <b>Piotr Nowak<sup>2.1</sup></b> "
                 "*1921␣r. Kraków\r\n2) <b>Maria Nowak<sup>2.2</sup></b> *1923␣r.<hr>\r\n"));
    // With both flags set the same text gains a leading blank and a closing line break, and
    // nothing else changes.
    EXPECT_EQ(prose.UnionsText(person(1), true, true), ' ' + prose.UnionsText(person(1), false, false) + "\r\n");
}

TEST_F(BookSentencesTest, InlineChildrenEndWithOneFullStop) {
    // Maria is now deceased without any death data, so her entry ends in "+?" and still needs the
    // full stop of the sentence.
    person(4).Zmarla = 1;
    BookSentences prose(engine, model, nullptr, false);
    const QString text = prose.UnionsText(person(2), false, false);
    EXPECT_TRUE(text.startsWith(Nb("Związek małżeński zawarła 5␣maja␣1920␣r. w Krakowie. Jej małżonkiem")));
    EXPECT_TRUE(text.endsWith("Z tego związku urodziło się dwoje dzieci: <b>Piotr Nowak<sup>2.1</sup></b> *1921" +
                              NB + "r. Kraków, <b>Maria Nowak<sup>2.2</sup></b> *1923" + NB + "r. +?."))
        << text.toStdString();
    // This format leaves out the "r." after the year. Its stop can then no longer end the
    // sentence, so one is added after 1923.
    SetDateFormat(DateFormat, false);
    person(4).Zmarla = 0;
    EXPECT_TRUE(prose.UnionsText(person(2), false, false).endsWith("<b>Maria Nowak<sup>2.2</sup></b> *1923."));
}

// A child the narrative tells dead by the rule (born more than 110 years
// ago, no death record) carries the death mark a child with an undated
// death record does.
TEST_F(BookSentencesTest, ChildrenListsMarkTheChildrenDeadByTheRule) {
    // The death mark in the record stays unset, so only the birth in 1800 can bring the "+?". It
    // is checked in the running text and then in the list form.
    person(4).DataUr = Date("#100001800");
    BookSentences prose(engine, model, nullptr, false);
    EXPECT_TRUE(prose.UnionsText(person(2), false, false).endsWith("<b>Maria Nowak<sup>2.2</sup></b> *1800" + NB + "r. +?."));
    project.PageSchematNarracyjnyPokazDzieciJakoLista = true;
    EXPECT_TRUE(prose.ChildrenList(model.Rodziny[0], true).contains("<b>Maria Nowak<sup>2.2</sup></b> *1800" + NB + "r. +?"));
}

TEST_F(BookSentencesTest, ChildrenListSkipsChildrenTheModelLacks) {
    project.PageSchematNarracyjnyPokazDzieciJakoLista = true;
    // Person 99 is not in the model. The count must be 2 and the numbering must run 1, 2 without a
    // gap, so Maria is second although she stands third in the family.
    model.Rodziny[0].Dzieci = {3, 99, 4};
    BookSentences prose(engine, model, nullptr, false);
    EXPECT_EQ(prose.ShownChildCount(model.Rodziny[0]), 2);
    const QString list = prose.ChildrenList(model.Rodziny[0], true);
    EXPECT_TRUE(list.contains("\r\n2) <b>Maria")) << list.toStdString();
    EXPECT_FALSE(list.contains("3)"));
}

TEST_F(BookSentencesTest, IntroductionLeavesOutLabelsAndDatesAndIndentsTheList) {
    project.PageSchematNarracyjnyPokazDzieciJakoLista = true;
    BookSentences prose(engine, model, nullptr, false);
    {
        // The scope marks the engine as building an introduction until the closing brace. The
        // BookSentences made before it follows the mark too, so the mark is read when a sentence
        // is made.
        IntroductionScope introduction(engine);
        EXPECT_EQ(prose.ChildrenList(model.Rodziny[0], true), ":\r\n" + NB + "1) Piotr Nowak\r\n" + NB + "2) Maria Nowak\r\n");
        EXPECT_TRUE(prose.UnionsText(person(1), false, false).contains("została Anna Nowak z"));
        // The couple sentence of a marital book's introduction.
        EXPECT_EQ(prose.CoupleSentence(person(1), person(2), &model.Rodziny[0]),
                  Nb("Jan Nowak i␣Anna Nowak z␣d.␣Kowalska zawarli związek małżeński 5␣maja␣1920␣r. w Krakowie, z "
                     "którego urodziło się dwoje dzieci:\r\n␣1) Piotr Nowak\r\n␣2) Maria Nowak\r\n"));
        // Without a family there is no union to tell, so the result is empty.
        EXPECT_EQ(prose.CoupleSentence(person(1), person(2), nullptr), "");
        // Without children the part beginning "z którego" goes as well, and the sentence closes
        // after the place.
        model.Rodziny[0].Dzieci.clear();
        EXPECT_TRUE(prose.CoupleSentence(person(1), person(2), &model.Rodziny[0]).endsWith("r. w Krakowie."));
    }
    // Leaving the block has ended the introduction, so later texts carry labels and dates again.
    EXPECT_FALSE(engine.BuildingIntroduction);
}

TEST_F(BookSentencesTest, SpouseWithABookEntryCarriesItsLabel) {
    VK_Osoba spouseEntry = person(2);
    // These two fields mark the entry as a spouse's copy for union 10. Anna has no label in the
    // model, so the "1a" can only come from this entry.
    spouseEntry.KopiaMalzonka = true;
    spouseEntry.IdRodzinyMalzonka = 10;
    spouseEntry.Etykieta = "1a";
    book = {person(1), spouseEntry};
    BookSentences prose(engine, model, &book, false);
    EXPECT_TRUE(prose.UnionsText(person(1), false, false).contains("Kowalska<sup>1a</sup></b>, która"));
}

// The same wife in three unions, with spouse entries for the first two:
// each union names her with the label of its own entry, and a union
// without one with the label of her first.
TEST_F(BookSentencesTest, ASpouseInSeveralUnionsCarriesTheLabelOfEachUnionsEntry) {
    for (int id : {11, 12}) {
        // Each further union is a copy of the first with its own id and no children. The ids must
        // also be added to both partners, since AddFamily is given only the family.
        VK_Rodzina again = model.Rodziny[0];
        again.ID = id;
        again.Dzieci.clear();
        model.AddFamily(again);
        person(1).AddFamilyId(id);
        person(2).AddFamilyId(id);
    }
    book = {person(1)};
    // Entries are made for unions 10 and 11 but not for 12, which has to fall back on the first
    // label, "1a".
    for (const auto& [family, label] : {std::pair{10, "1a"}, std::pair{11, "1b"}}) {
        VK_Osoba spouseEntry = person(2);
        spouseEntry.KopiaMalzonka = true;
        spouseEntry.IdRodzinyMalzonka = family;
        spouseEntry.Etykieta = label;
        book.push_back(spouseEntry);
    }
    const QString text = BookSentences(engine, model, &book, false).UnionsText(person(1), false, false);
    const qsizetype first = text.indexOf("Kowalska<sup>1a</sup>"), second = text.indexOf("Kowalska<sup>1b</sup>");
    EXPECT_GE(first, 0) << text.toStdString();
    EXPECT_GT(second, first) << text.toStdString();
    // The search starts at the second label, so it can find only the "1a" of the third union and
    // not that of the first.
    EXPECT_GT(text.indexOf("Kowalska<sup>1a</sup>", second), second) << text.toStdString();
}

TEST_F(BookSentencesTest, OneUnionWithoutDateOrPlaceAndWithoutSpouse) {
    VK_Rodzina alone;
    alone.ID = 20;
    // No husband is given, so there is no spouse to name. Ewa is never added to the model; her
    // record is passed directly and only her family is looked up.
    alone.Zona = 5;
    model.AddFamily(alone);
    VK_Osoba ewa = makePerson(5, "Ewa", "Lis", 0, "", "");
    ewa.AddFamilyId(20);
    EXPECT_EQ(BookSentences(engine, model, nullptr, false).UnionsText(ewa, false, false), "Zawarła jeden związek.");
}

// A person with `count` unions, union i (from 0) made by `make`.
class ManyUnions : public BookSentencesTest {
protected:
    // The person goes to the caller and not into the model; the families are added with ids from
    // 200 up. For sex 0 she is the wife, for 1 or 2 the husband. `make` runs before the family is
    // added, so what it sets is what the model receives.
    VK_Osoba withUnions(int sex, int count, const std::function<void(VK_Rodzina&, int)>& make = {}) {
        VK_Osoba p = makePerson(100, "Ewa", "Lis", sex, "", "");
        for (int i = 0; i < count; ++i) {
            VK_Rodzina family;
            family.ID = 200 + i;
            (sex == 0 ? family.Zona : family.Maz) = 100;
            if (make)
                make(family, i);
            model.AddFamily(family);
            p.AddFamilyId(family.ID);
        }
        return p;
    }
};

TEST_F(ManyUnions, LeadSentences) {
    auto text = [this](int sex, int count, const std::function<void(VK_Rodzina&, int)>& make = {}) {
        // Keeps only family 10, so that the ids from 200 up are not there twice when a test asks
        // for several texts. Cutting the vector directly calls for dropping the indexes.
        model.Rodziny.resize(1);
        model.InvalidateIndexes();
        return BookSentences(engine, model, nullptr, false).UnionsText(withUnions(sex, count, make), false, false);
    };
    EXPECT_EQ(text(0, 3), "Zawarła trzy związki.");
    EXPECT_EQ(text(2, 3), "Zawarto trzy związki.");
    // Five unions are already written in digits, while two, three and four have words.
    EXPECT_EQ(text(1, 5), "Zawarł 5 związków.");
    // The lead adds up the children of both unions, 2 + 3 = 5, and each union then lists its own.
    // Jan, person 1, serves as a fifth child to show a full birth and death in the list.
    EXPECT_EQ(text(0, 2, [](VK_Rodzina& f, int i) { f.Dzieci = i == 0 ? std::vector<int>{3, 4} : std::vector<int>{3, 4, 1}; }),
              "Zawarła dwa związki, z których urodziło się pięcioro dzieci. Z pierwszego związku urodziło się dwoje "
              "dzieci: <b>Piotr Nowak<sup>2.1</sup></b> *1921" + NB + "r. Kraków, <b>Maria Nowak<sup>2.2</sup></b> *1923" +
                  NB + "r. Z drugiego związku urodziło się troje dzieci: <b>Piotr Nowak<sup>2.1</sup></b> *1921" + NB +
                  "r. Kraków, <b>Maria Nowak<sup>2.2</sup></b> *1923" + NB + "r., <b>Jan Nowak</b> *5-01-1900" + NB +
                  "r. Kraków +3-05-1950" + NB + "r. Warszawa.");
    // The counts of one sentence are written alike: in words while both
    // have words, else both in digits.
    const struct {
        int sex, unions;
        std::vector<int> children;  // of each union
        const char* lead;
    } alike[] = {
        {1, 8, {3}, "Zawarł 8 związków, z których urodziło się 8 dzieci."},
        {1, 5, {}, "Zawarł 5 związków."},
        {0, 2, {3, 4, 1, 2, 3, 4}, "Zawarła 2 związki, z których urodziło się 12 dzieci."},
        {0, 4, {3, 4}, "Zawarła cztery związki, z których urodziło się ośmioro dzieci."},
    };
    // Every union gets the same children, so the total is unions times children: 8 x 1 = 8 and 4 x
    // 2 = 8. With 2 x 6 = 12 the children have no word, which puts the 2 unions in digits too.
    for (const auto& c : alike) {
        const QString lead = text(c.sex, c.unions, [&](VK_Rodzina& f, int) { f.Dzieci = c.children; });
        EXPECT_TRUE(lead.startsWith(QString::fromUtf8(c.lead))) << ::testing::PrintToString(lead);
    }
}

TEST_F(ManyUnions, HeadingsSpousesChildrenAndEnds) {
    // The ends of unions are told only with this switch on.
    project.PageDanePokazInfoORozwodach = true;
    // Each union shows one case: the first a date and a divorce, the second a spouse, the third a
    // divorce alone, the fourth nothing, the fifth a child.
    const VK_Osoba ewa = withUnions(0, 5, [](VK_Rodzina& f, int i) {
        f.Typ = 1;
        if (i == 0) {
            f.DataSlubu = Date("#100001920");
            f.Koniec = 2;
        }
        if (i == 1)
            f.Maz = 1;  // Jan
        if (i == 2)
            f.Koniec = 2;
        if (i == 4)
            f.Dzieci = {3};
    });
    const QString text = BookSentences(engine, model, nullptr, false).UnionsText(ewa, false, false);
    // The lead says "1 dziecko" because five unions are in digits, while the sentence of the fifth
    // union, which has no other count, says "jedno dziecko".
    EXPECT_TRUE(text.startsWith("Zawarła 5 związków, z których urodziło się 1 dziecko. Pierwszy związek małżeński "
                                "zawarła " + Nb("w␣1920␣r.") + " Związek zakończył się rozwodem. W drugim związku "
                                "małżeńskim jej małżonkiem został <b>Jan Nowak</b>, który urodził się"))
        << ::testing::PrintToString(text);
    // The text passes from the third union straight to the fifth: a union with nothing to tell
    // gets no sentence but still counts in the ordinals.
    EXPECT_TRUE(text.contains(" Trzeci związek małżeński zakończył się rozwodem. Z piątego związku małżeńskiego urodziło "
                              "się jedno dziecko: <b>Piotr Nowak"))
        << ::testing::PrintToString(text);
}

TEST(UnionPhrases, CountsOrdinalsAndEnds) {
    // This test has no fixture to prepare the language, so it loads the Polish table itself.
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    EXPECT_EQ(ChildrenCountWord(1, " "), " jedno dziecko");
    // Children have words up to ten and digits from eleven. The second argument is put before the
    // result, and true as the third asks for digits even where a word exists.
    EXPECT_EQ(ChildrenCountWord(10, ""), "dziesięcioro dzieci");
    EXPECT_EQ(ChildrenCountWord(11, ""), "11 dzieci");
    EXPECT_EQ(ChildrenCountWord(0, ""), "? dzieci");
    EXPECT_EQ(ChildrenCountWord(1, "", true), "1 dziecko");
    EXPECT_EQ(ChildrenCountWord(8, "", true), "8 dzieci");
    EXPECT_EQ(UnionCountText(3, true), "3 związki");
    EXPECT_EQ(UnionOrdinalLocative(2), "drugim");
    EXPECT_EQ(UnionOrdinalGenitive(5), "piątego");
    // A new person counts as a woman until Plec is set, so only the man needs a value.
    VK_Osoba woman, man;
    man.Plec = 1;
    GF_WachlarzProjekt project;
    EXPECT_EQ(UnionHeading(project, true, 1, woman, true), "Pierwszy związek małżeński zawarła");
    EXPECT_EQ(UnionHeading(project, false, 1, man, false), "Związek zawarł");
    EXPECT_EQ(SpouseWord(woman, false), "partnerką");
    EXPECT_EQ(SpouseWord(man, true), "małżonkiem");
}

TEST_F(BookSentencesTest, UnionMarksOfTheEntrysFamily) {
    project.PageDanePokazInfoORozwodach = true;
    SetDateFormat("dd-MM-yyyy", false);
    VK_Osoba jan = entry(1, 2);
    // Names the family whose marks are shown for this entry; here it is the one union of the
    // fixture.
    jan.IdRodzinyPotomka = 10;
    BookSentences prose(engine, model, nullptr, true);
    EXPECT_EQ(prose.PersonUnionMark(&jan), QString(QChar(0x221E)) + " 05-05-1920 Kraków");
    EXPECT_EQ(prose.PersonUnionEndMark(&jan), "");
    // The same BookSentences is used throughout, so each mark must follow the family's present
    // state.
    model.Rodziny[0].Koniec = 2;
    // A divorce without date or place still shows its sign, followed by the blank that would part
    // it from them.
    EXPECT_EQ(prose.PersonUnionEndMark(&jan), QString(QChar(0x00F8)) + " ");
    model.Rodziny[0].DataKonca = Date("#100001930");
    model.Rodziny[0].MiejsceKonca = "Opole";
    EXPECT_EQ(prose.PersonUnionEndMark(&jan), QString(QChar(0x00F8)) + " 1930 Opole");
    model.Rodziny[0].DataSlubu = __VKData();
    model.Rodziny[0].MiejsceSlubu.clear();
    // Unlike the end mark, the union mark disappears when neither date nor place is known, though
    // the family is still there.
    EXPECT_EQ(prose.PersonUnionMark(&jan), "");
    EXPECT_EQ(prose.PersonUnionMark(nullptr), "");
    project.PageDanePokazInfoORozwodach = false;
    // The family still holds the divorce with its date and place; the switch alone hides it.
    EXPECT_EQ(prose.PersonUnionEndMark(&jan), "");
}

TEST_F(BookSentencesTest, MarksInNamesAndPlacesDoNotReachTheText) {
    // Names and places come from the data and may hold the same tags the sentences use for bold
    // type and rules, so such tags must be taken out before the text is put together.
    person(1).Imie = "<b>Jan</b>";
    person(1).MiejsceZg = "War<hr>szawa";
    const QString text = BookSentences(engine, model, nullptr, false).PersonLifeDescription(person(1), false, false);
    // The one "<b>" left is the tag the sentence itself puts around the name.
    EXPECT_EQ(text.count("<b>"), 1);
    EXPECT_FALSE(text.contains("<hr>"));
    EXPECT_TRUE(text.startsWith("<b>Jan Nowak</b>"));
}
