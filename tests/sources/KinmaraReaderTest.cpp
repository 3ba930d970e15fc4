/*
 * Opens Kinmara XML databases with VK_Baza::Open and compares the persons, families, media and
 * error text left in the model with what the file says. The fixture gives each test a new model
 * and an empty folder; small inputs are put together by database(), saved by writeFile() and
 * opened by path. Open keeps its model when it is given the name it read last, so tests that read
 * repeatedly use a new name, open another file in between or clear OtwartyPlik. A refused file
 * shows as a false result, a text in TekstBledu and a model without persons.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>

#include "ProgramTexts.h"
#include "TestSupport.h"
#include "platform/TextCodec.h"
#include "sources/VK_Baza.h"
#include "tools/KinmaraGenerator.h"

namespace {

QString fixture() { return SourcePath("tests/data/rodzina.vk8"); }

// Opening for writing alone truncates, so a second call with the same name replaces the content;
// the tests of reopening depend on that. The file is closed when f goes out of scope, so its bytes
// are written out before a caller hands the returned path to Open.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.path() + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// A small database around the given person and family elements.
QByteArray database(const QByteArray& persons, const QByteArray& families = {}, const QByteArray& rest = {},
                    const QByteArray& root = "BazaVK8") {
    // The encoding test searches for this declaration byte by byte to change or remove it. If its
    // spelling here changes, those replacements silently find nothing and the test no longer
    // covers other encodings. The rest argument lands after the families and inside the root,
    // which is where the tests put their photo list.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Wersja=\"2\"><Osoby>" + persons +
           "</Osoby><Rodziny>" + families + "</Rodziny>" + rest + "</" + root + ">";
}

}  // namespace

// A new object is made for every test, so switches set on the model in one test do not reach the
// next.
class KinmaraReader : public ::testing::Test {
protected:
    void SetUp() override {
        model.DodajImieDrugie = true;  // as every start of the program sets it
    }
    // Deleted with its files when the fixture ends. Members are destroyed in reverse order, so the
    // model goes before the folder.
    QTemporaryDir dir;
    VK_Baza model;
};

TEST_F(KinmaraReader, ReadsTheFamilyDatabase) {
    // An assertion rather than an expectation, because many of the lookups below are dereferenced
    // without a null check.
    ASSERT_TRUE(model.Open(fixture(), true, dir.path() + "/Download/")) << model.TekstBledu.toStdString();
    EXPECT_EQ(model.RodzajZrodla, VK_Baza::SourceKinmara);
    EXPECT_FALSE(model.IsGedcomSource());
    EXPECT_EQ(model.PlikBazy, fixture());
    EXPECT_EQ(model.PersonCount(), 12);
    EXPECT_EQ(model.Rodziny.size(), 4u);
    EXPECT_EQ(model.LicznikId, 12);
    EXPECT_EQ(model.Pole1, "Parafia");
    EXPECT_EQ(model.Pole3, "");
    EXPECT_EQ(model.Pole4, "Herb");

    const VK_Osoba* jan = model.FindPerson(3);
    ASSERT_NE(jan, nullptr);
    EXPECT_EQ(jan->Imie, "Jan Maria");
    EXPECT_EQ(jan->Nazwisko, "Kowalski");
    EXPECT_EQ(jan->Plec, 1);
    EXPECT_EQ(jan->Zmarla, 1);
    EXPECT_EQ(jan->DataUr.ToStorageText(), "#312041880");
    EXPECT_EQ(jan->DataZg.ToStorageText(), "#105091939");
    EXPECT_EQ(jan->MiejsceUr, "Łódź, ul. Piotrkowska");  // places kept as written
    EXPECT_EQ(jan->MiejscePochowku, "Cmentarz Powązkowski");
    EXPECT_EQ(jan->Identyfikator, "12");
    EXPECT_EQ(jan->IdRodzin, (std::vector<int>{101, 102}));
    EXPECT_EQ(jan->IdZdjecieDomyslne, 500);
    EXPECT_EQ(jan->AttributeValue("Email"), "jan@kowalscy.pl");
    // The identifier and the ID are fields of the person and can be asked for as attributes too,
    // where the number 3 comes back as the text "3".
    EXPECT_EQ(jan->AttributeValue("Identyfikator"), "12");
    EXPECT_EQ(jan->AttributeValue("ID"), "3");
    // Attributes follow the order of the attribute-name list.
    ASSERT_GE(jan->Atrybuty.size(), 2u);
    EXPECT_EQ(jan->Atrybuty.front().Nazwa, "Email");
    EXPECT_EQ(jan->Atrybuty.back().Nazwa, "Tytul");

    EXPECT_EQ(model.FindPerson(1)->AttributeValue("Dataimienin"), "") << "a lone dash is no name day";
    EXPECT_EQ(model.FindPerson(4)->AttributeValue("Dataimienin"), "7 maja");
    EXPECT_EQ(model.FindPerson(4)->Imie, "Stanisława") << "an empty second name adds no blank";
    EXPECT_EQ(model.FindPerson(2)->DataZg.ToStorageText(), "#NN#");
    EXPECT_EQ(model.FindPerson(4)->DataUr.ToStorageText(), "#401011885#31121886");
    EXPECT_EQ(model.FindPerson(9)->Plec, 2);
    EXPECT_EQ(model.FindPerson(9)->DataUr.Year(), 1925);
    EXPECT_TRUE(model.FindPerson(12)->IsFemale()) << "no stored sex counts as a woman";
    EXPECT_TRUE(model.FindPerson(12)->DataUr.IsEmpty());

    // Adopted children stay out of the family's list.
    const VK_Rodzina* f101 = model.FindFamily(101);
    ASSERT_NE(f101, nullptr);
    EXPECT_EQ(f101->Dzieci, (std::vector<int>{6, 8}));
    EXPECT_EQ(f101->Maz, 3);
    // The partner is the other spouse: for the husband 3 it is 4. Person 6 is a child of this
    // family and not a spouse, so the answer is -1.
    EXPECT_EQ(f101->GetPartnerId(3), 4);
    EXPECT_EQ(f101->GetPartnerId(6), -1);
    const VK_Rodzina* f103 = model.FindFamily(103);
    EXPECT_EQ(f103->Koniec, 2);
    EXPECT_EQ(f103->DataKonca.ToStorageText(), "#101011960");
    EXPECT_EQ(f103->MiejsceKonca, "Gdańsk");
    EXPECT_EQ(f103->IdZdjecieDomyslne, 502);
    EXPECT_EQ(model.FindFamily(100)->RodzajZwiazku, "Ślub kościelny");
    EXPECT_EQ(model.FindParentsFamily(8)->ID, 101);
    // Null is the regular answer for a person without a parents' family, so callers must test the
    // result before using it.
    EXPECT_EQ(model.FindParentsFamily(7), nullptr);
    EXPECT_EQ(model.FindParentsFamily(1), nullptr);

    // Media entries are exactly the default photos, with their stored paths.
    ASSERT_EQ(model.Multimedia.size(), 3u);
    // The download folder given to Open is not worked into the path: the "[#]" mark and the
    // backslashes stay as stored.
    EXPECT_EQ(model.FindMedia(500)->Plik, "[#]\\zdjecia\\jan.jpg");
    EXPECT_EQ(model.FindMedia(502)->Plik, "[#]\\rodzina\\ślub 1940.jpg");
    EXPECT_EQ(model.FindMedia(503), nullptr);
    EXPECT_TRUE(model.Miejsca.empty()) << "the place dictionary is read only when asked for";
}

TEST_F(KinmaraReader, PlacesBecomeLocalitiesWhenAskedFor) {
    // Must be set before Open, since the dictionary is filled and the places of the records are
    // replaced while the file is read.
    model.WczytajMscZMiejsc = true;
    ASSERT_TRUE(model.Open(fixture(), true, QString()));
    EXPECT_EQ(model.Miejsca.size(), 3u);
    // The same field holds "Łódź, ul. Piotrkowska" when the switch is off; the dictionary reduces
    // it to the town.
    EXPECT_EQ(model.FindPerson(3)->MiejsceUr, "Łódź");
    // An entry without a locality and a missing entry differ: the first empties the field, the
    // second leaves the place as written, as with the place of death below.
    EXPECT_EQ(model.FindPerson(11)->MiejsceUr, "") << "an entry with an empty locality gives empty";
    EXPECT_EQ(model.FindPerson(3)->MiejsceZg, "Warszawa") << "not in the dictionary";
    EXPECT_EQ(model.FindFamily(101)->MiejsceSlubu, "Łódź");
    EXPECT_EQ(model.LocalityOfPlace("kraków"), "kraków");
    // Turning the switch off takes effect at once for direct calls, without another Open: the
    // place comes back as it was given.
    model.WczytajMscZMiejsc = false;
    EXPECT_EQ(model.LocalityOfPlace("Lwów"), "Lwów");
}

TEST_F(KinmaraReader, PhotoPathsOnlyWhenAskedFor) {
    // The second argument governs the paths alone. The same three entries are registered as with
    // true, so the photo numbers held by persons still find their media.
    ASSERT_TRUE(model.Open(fixture(), false, QString()));
    ASSERT_EQ(model.Multimedia.size(), 3u);
    for (const VK_Miltimedia& m : model.Multimedia)
        EXPECT_EQ(m.Plik, "");
}

TEST_F(KinmaraReader, GivenNamesAndNumberedLists) {
    // Persons 1 to 4 cover the joining of given names: a blank goes between two names, and none
    // before a second name standing alone. The trailing blank of "X " is dropped for person 3, who
    // has an empty second name, but kept for person 4, who has no such attribute. For persons 5
    // and 6 ROD is the number of items to look for: 0 leaves ROD_1 unread, and 3 looks for ROD_1
    // to ROD_3 although ROD_2 is missing.
    const QByteArray persons =
        R"(<Osoba ID="1" ImiePierwsze="X" ImieDrugie="Z"/>)"
        R"(<Osoba ID="2" ImieDrugie="Z"/>)"
        R"(<Osoba ID="3" ImiePierwsze="X " ImieDrugie=""/>)"
        R"(<Osoba ID="4" ImiePierwsze="X "/>)"
        R"(<Osoba ID="5" ROD="0" ROD_1="9"/>)"
        R"(<Osoba ID="6" ROD="3" ROD_1="7" ROD_3="8"/>)"
        R"(<Osoba Nazwisko="BezID" IdZdjecieDomyslne="40"/>)"
        R"(<Osoba ID="7" IdZdjecieDomyslne="40"/>)";
    // The first family announces three children and names two, giving 1 and 3. In the second,
    // child 5 leaves the ordinary list although its adoption mark is "0".
    const QByteArray families = R"(<Rodzina ID="1" DZI="3" DZI_1="1" DZI_3="3"/>)"
                                R"(<Rodzina ID="2" DZI="2" DZI_1="4" DZI_2="5" DZI_2_ADOP="0"/>)";
    // The second photo has no ID and adds no media entry; the two entries expected below come from
    // the two persons who name photo 40.
    const QByteArray photos = R"(<Zdjecia><Zdjecie ID="40" Plik="a.jpg"/><Zdjecie Plik="b.jpg"/></Zdjecia>)";
    const QString file = writeFile(dir, "small.vk8", database(persons, families, photos));
    ASSERT_TRUE(model.Open(file, true, QString())) << model.TekstBledu.toStdString();
    EXPECT_EQ(model.FindPerson(1)->Imie, "X Z");
    EXPECT_EQ(model.FindPerson(2)->Imie, "Z");
    EXPECT_EQ(model.FindPerson(3)->Imie, "X");
    EXPECT_EQ(model.FindPerson(4)->Imie, "X ");
    EXPECT_TRUE(model.FindPerson(5)->IdRodzin.empty());
    EXPECT_EQ(model.FindPerson(6)->IdRodzin, (std::vector<int>{7, 8})) << "a missing item is skipped";
    // A person without an ID is kept with -1 and is reached here by position: six persons stand
    // before it, so its index is 6.
    EXPECT_EQ(model.PersonAt(6).ID, -1);
    EXPECT_EQ(model.PersonAt(6).Nazwisko, "BezID");
    EXPECT_EQ(model.FindFamily(1)->Dzieci, (std::vector<int>{1, 3}));
    EXPECT_EQ(model.FindFamily(2)->Dzieci, (std::vector<int>{4})) << "only the presence of _ADOP counts";
    // Two persons naming one photo register it twice; the first gets the path.
    ASSERT_EQ(model.Multimedia.size(), 2u);
    EXPECT_EQ(model.Multimedia[0].Plik, "a.jpg");
    EXPECT_EQ(model.Multimedia[1].Plik, "");

    model.DodajImieDrugie = false;
    // Forgetting the open file's name forces a real second read. Without this line Open would keep
    // the present model, and the name would still be "X Z" despite the changed switch.
    model.OtwartyPlik.clear();
    ASSERT_TRUE(model.Open(file, true, QString()));
    EXPECT_EQ(model.FindPerson(1)->Imie, "X");
}

TEST_F(KinmaraReader, OlderRootAndForeignEncodings) {
    const QByteArray persons = QString(R"(<Osoba ID="1" Nazwisko="Żółć" ImiePierwsze="Łucja"/>)").toUtf8();
    const QString geno = writeFile(dir, "stara.vk", database(persons, {}, {}, "BazaVKGeno"));
    ASSERT_TRUE(model.Open(geno, true, QString()));
    EXPECT_EQ(model.FindPerson(1)->Nazwisko, "Żółć");

    QByteArray cp1250 = Platform::EncodeCp1250(QString::fromUtf8(database(persons)));
    // The bytes are in the Polish code page by now while the declaration still says UTF-8; the two
    // must agree for this case.
    cp1250.replace("encoding=\"UTF-8\"", "encoding=\"windows-1250\"");
    ASSERT_TRUE(model.Open(writeFile(dir, "cp1250.vk8", cp1250), true, QString())) << model.TekstBledu.toStdString();
    EXPECT_EQ(model.FindPerson(1)->Nazwisko, "Żółć");
    EXPECT_EQ(model.FindPerson(1)->Imie, "Łucja");

    // Without a declared encoding, bytes that are not UTF-8 are the Polish code page.
    QByteArray undeclared = cp1250;
    // The blank before the attribute is removed with it, so the declaration stays well formed and
    // only the encoding is missing.
    undeclared.replace(" encoding=\"windows-1250\"", "");
    ASSERT_TRUE(model.Open(writeFile(dir, "bez.vk8", undeclared), true, QString()));
    EXPECT_EQ(model.FindPerson(1)->Nazwisko, "Żółć");

    // Latin-1 is a declaration the parser acts on itself: the letters must
    // not be decoded twice.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<BazaVK8><Osoby>"
                              "<Osoba ID=\"1\" Nazwisko=\"M\xFCller\" ImiePierwsze=\"J\xF6rg\"/></Osoby></BazaVK8>";
    ASSERT_TRUE(model.Open(writeFile(dir, "latin1.vk8", latin1), true, QString())) << model.TekstBledu.toStdString();
    EXPECT_EQ(model.FindPerson(1)->Nazwisko, "Müller");
    EXPECT_EQ(model.FindPerson(1)->Imie, "Jörg");

    // The declaration is changed while the document is still text. After the conversion each
    // letter takes two bytes, and a search for the plain bytes would not match.
    const QString utf16 = writeFile(dir, "utf16.vk8",
                                    Platform::EncodeText(QString::fromUtf8(database(persons)).replace(
                                                             "UTF-8", "UTF-16"),
                                                         Platform::TextEncoding::Utf16LE));
    ASSERT_TRUE(model.Open(utf16, true, QString())) << model.TekstBledu.toStdString();
    EXPECT_EQ(model.FindPerson(1)->Imie, "Łucja");
}

TEST_F(KinmaraReader, FilesThatCannotBeReadGiveFalseAndAnEmptyModel) {
    LoadProgramTexts();
    // The cases fail at different depths: no XML, broken nesting, a foreign root, and then
    // well-formed files with one bad number in a person, a child list or a photo. The last three
    // hold a sound person before the fault, so a count of 0 shows that the whole read is dropped
    // and not just the faulty record.
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"not-xml.vk8", "To nie jest XML, tylko zwykły tekst."},
        {"broken.vk8", "<?xml version=\"1.0\"?><BazaVK8><Osoby><Osoba ID=\"1\"></BazaVK8>"},
        {"other-root.vk8", "<?xml version=\"1.0\"?><Inna><Osoby><Osoba ID=\"1\"/></Osoby></Inna>"},
        {"bad-number.vk8", database(R"(<Osoba ID="1"/><Osoba ID="2" Plec="M"/>)")},
        {"bad-child.vk8", database(R"(<Osoba ID="1"/>)", R"(<Rodzina ID="5" DZI="1" DZI_1="x"/>)")},
        {"bad-photo.vk8", database(R"(<Osoba ID="1"/>)", {}, R"(<Zdjecia><Zdjecie ID="?"/></Zdjecia>)")},
        {"empty.vk8", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the text found afterwards is this case's own and not left
        // from the one before.
        model.TekstBledu.clear();
        EXPECT_FALSE(model.Open(writeFile(dir, c.name, c.content), true, QString())) << c.name;
        EXPECT_EQ(model.PersonCount(), 0) << c.name;
        EXPECT_TRUE(model.Rodziny.empty()) << c.name;
        EXPECT_EQ(model.RodzajZrodla, VK_Baza::SourceNone) << c.name;
        EXPECT_FALSE(model.TekstBledu.isEmpty()) << c.name;
    }
    // The error text is not cleared first; looking for the file's own name tells the new message
    // from the last one of the loop.
    EXPECT_FALSE(model.Open(dir.path() + "/missing.vk8", true, QString()));
    EXPECT_TRUE(model.TekstBledu.contains("missing.vk8"));
}

// A child listed twice by one union is one child, where it was first listed.
TEST_F(KinmaraReader, AChildListedTwiceIsOneChild) {
    // The formula repeats three children: i = 1 gives 1 + 7 % 3 = 2, i = 2 gives 1 + 14 % 3 = 3
    // and i = 3 gives 1 + 21 % 3 = 1. Sixty items therefore come down to 2, 3, 1, and the longer
    // list checks that the rule does not depend on its length.
    QByteArray many = R"(DZI="60")";
    for (int i = 1; i <= 60; ++i)
        many += " DZI_" + QByteArray::number(i) + "=\"" + QByteArray::number(1 + (i * 7) % 3) + "\"";
    // The short list 2, 1, 2, 3 loses its third item, leaving 2, 1, 3 in the order of first
    // mention.
    const QByteArray families = R"(<Rodzina ID="1" DZI="4" DZI_1="2" DZI_2="1" DZI_3="2" DZI_4="3"/>)"
                                "<Rodzina ID=\"2\" " + many + "/>";
    const QString file = writeFile(dir, "repeated.vk8", database(R"(<Osoba ID="1"/><Osoba ID="2"/><Osoba ID="3"/>)", families));
    ASSERT_TRUE(model.Open(file, true, QString())) << model.TekstBledu.toStdString();
    ASSERT_EQ(model.Rodziny.size(), 2u);
    EXPECT_EQ(model.Rodziny[0].Dzieci, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(model.Rodziny[1].Dzieci, (std::vector<int>{2, 3, 1}));
}

// A family a person is a child of is never his union, though his own list
// names it, as some files have it: not his parents' (10), not a second
// family he is a child of (12, his mother's alone), not the family of those
// who adopted him (14). The families he is the husband or wife of stay his,
// in the list's order, also the one that lists him as its own child (13).
TEST_F(KinmaraReader, AChildsOwnFamiliesLeaveOutTheFamiliesHeIsAChildOf) {
    // Person 3 names 10 and 11: he is a child in 10 and the husband in 11, so 11 alone remains.
    // Person 4 names three families and is a child in each, by birth or adoption, so nothing
    // remains.
    const QByteArray persons = R"(<Osoba ID="1" ROD="1" ROD_1="10"/>)"
                               R"(<Osoba ID="2" ROD="2" ROD_1="10" ROD_2="12"/>)"
                               R"(<Osoba ID="3" ROD="2" ROD_1="10" ROD_2="11"/>)"
                               R"(<Osoba ID="4" ROD="3" ROD_1="12" ROD_2="10" ROD_3="14"/>)"
                               R"(<Osoba ID="5" ROD="1" ROD_1="11"/>)"
                               R"(<Osoba ID="6" ROD="1" ROD_1="11"/>)"
                               R"(<Osoba ID="7" ROD="2" ROD_1="13" ROD_2="13"/>)"
                               R"(<Osoba ID="8" ROD="1" ROD_1="14"/>)";
    const QByteArray families = R"(<Rodzina ID="10" Maz="1" Zona="2" DZI="2" DZI_1="3" DZI_2="4"/>)"
                                R"(<Rodzina ID="11" Maz="3" Zona="5" DZI="1" DZI_1="6"/>)"
                                R"(<Rodzina ID="12" Zona="2" DZI="1" DZI_1="4"/>)"
                                R"(<Rodzina ID="13" Maz="7" DZI="1" DZI_1="7"/>)"
                                R"(<Rodzina ID="14" Zona="8" DZI="1" DZI_1="4" DZI_1_ADOP="1"/>)";
    const QString file = writeFile(dir, "own.vk8", database(persons, families));
    ASSERT_TRUE(model.Open(file, true, QString())) << model.TekstBledu.toStdString();
    // Checked first, because the empty result expected for person 4 covers adoption only if the
    // reader did take him as adopted in family 14.
    ASSERT_EQ(model.FindFamily(14)->DzieciAdoptowane, std::vector<int>{4});
    // Unlike children, repeated unions are not merged: person 7 names family 13 twice and keeps
    // both items.
    const std::pair<int, std::vector<int>> unions[] = {{1, {10}}, {2, {10, 12}}, {3, {11}}, {4, {}},
                                                       {5, {11}}, {6, {}},       {7, {13, 13}}, {8, {14}}};
    for (const auto& [person, expected] : unions)
        EXPECT_EQ(model.FindPerson(person)->IdRodzin.values(), expected) << person;
}

// Numbers of ten digits or more are read whole or refused, never cut or
// wrapped round.
TEST_F(KinmaraReader, LongNumbersAreReadWholeOrRefused) {
    // The accepted values reach up to 2147483647, the largest 32-bit int, and leading zeros do not
    // count towards the size. The refused ones would look plausible if wrapped: 4294967297 is 2 to
    // the power 32 plus 1 and would turn into 1, the ID of the other person in the file.
    const struct {
        const char* value;
        int read;  // 0: refused
    } cases[] = {
        {"999999999", 999999999},   {"1234567890", 1234567890}, {"2147483647", 2147483647},
        {"0000000000042", 42},      {"-1000000000", -1000000000}, {"2147483648", 0},
        {"4294967297", 0},          {"18446744073709551616", 0}, {"-99999999999", 0},
    };
    for (const auto& c : cases) {
        // The value is used both as an ID and as a sex code, so both fields are checked for the
        // full number.
        const QByteArray persons = R"(<Osoba ID="1" Plec="2"/><Osoba ID=")" + QByteArray(c.value) + R"(" Plec=")" +
                                   QByteArray(c.value) + R"("/>)";
        const QString file = writeFile(dir, QStringLiteral("long-%1.vk8").arg(c.value), database(persons));
        model.TekstBledu.clear();
        if (c.read == 0) {
            EXPECT_FALSE(model.Open(file, true, QString())) << c.value;
            // The message must quote the refused number as it stands in the file.
            EXPECT_TRUE(model.TekstBledu.contains(c.value)) << c.value << model.TekstBledu.toStdString();
            continue;
        }
        ASSERT_TRUE(model.Open(file, true, QString())) << c.value << model.TekstBledu.toStdString();
        const VK_Osoba* person = model.FindPerson(c.read);
        ASSERT_NE(person, nullptr) << c.value;
        EXPECT_EQ(person->Plec, c.read) << c.value;
    }
}

TEST_F(KinmaraReader, OpenReadsAFileOnceAndAgainAfterAFailure) {
    const QString file = writeFile(dir, "a.vk8", database(R"(<Osoba ID="1" Nazwisko="Pierwsza"/>)"));
    ASSERT_TRUE(model.Open(file, true, "/p1/"));
    // Same name, new content: the next Open returns true without reading it, yet it still takes
    // over the new photo folder.
    writeFile(dir, "a.vk8", database(R"(<Osoba ID="1" Nazwisko="Druga"/>)"));
    EXPECT_TRUE(model.Open(file, true, "/p2/"));
    EXPECT_EQ(model.FindPerson(1)->Nazwisko, "Pierwsza") << "the same name keeps the model";
    EXPECT_EQ(model.FolderZdjec, "/p2/");
    EXPECT_EQ(model.RodzajZrodla, VK_Baza::SourceKinmara);

    // Only the last file is remembered. Opening another one makes the first name unknown again, so
    // its changed content is read at last.
    const QString other = writeFile(dir, "b.vk8", database(R"(<Osoba ID="2"/>)"));
    ASSERT_TRUE(model.Open(other, true, QString()));
    ASSERT_TRUE(model.Open(file, true, QString()));
    EXPECT_EQ(model.FindPerson(1)->Nazwisko, "Druga");

    // A failed read is not remembered: once mended, the same name is read.
    const QString bad = writeFile(dir, "c.vk8", database(R"(<Osoba ID="x"/>)"));
    // Tried twice on purpose: if the failed name were remembered as open, the second call would
    // return true.
    EXPECT_FALSE(model.Open(bad, true, QString()));
    EXPECT_FALSE(model.Open(bad, true, QString()));
    writeFile(dir, "c.vk8", database(R"(<Osoba ID="3"/>)"));
    ASSERT_TRUE(model.Open(bad, true, QString()));
    EXPECT_NE(model.FindPerson(3), nullptr);

    // The reader alone skips a file it read last unless forced.
    EXPECT_TRUE(model.LoadXmlDatabase(bad, true, false));
}

TEST_F(KinmaraReader, GedcomFilesGoToTheGedcomConversion) {
    // A sound Kinmara file is opened before each GEDCOM one, so that PlikBazy holds a known path.
    // It must still hold it afterwards, which shows that the GEDCOM file took the other way.
    const QString file = writeFile(dir, "a.vk8", database(R"(<Osoba ID="1"/>)"));
    for (const char* name : {"rodzina.GED", "rodzina.ged", "rodzina.Ged"}) {
        ASSERT_TRUE(model.Open(file, true, QString()));
        const QString ged = writeFile(dir, name, "0 HEAD\n0 TRLR\n");
        // The result is left unchecked, since a file of header and trailer alone serves here only
        // to show which reader is chosen.
        model.Open(ged, true, QString());
        EXPECT_EQ(model.PlikBazy, file) << name << ": the Kinmara reader was not used";
    }
    // Near misses of the extension, a longer one and none at all, are read as Kinmara databases.
    for (const char* name : {"rodzina.gedx", "rodzina"}) {
        const QString path = writeFile(dir, name, database(R"(<Osoba ID="4"/>)"));
        ASSERT_TRUE(model.Open(path, true, QString())) << name;
        EXPECT_EQ(model.RodzajZrodla, VK_Baza::SourceKinmara);
    }
}

// Large files are read in chunks side by side: the records keep the file's
// order, and of two faulty records the first in the file is the one told.
TEST_F(KinmaraReader, LargeFilesKeepTheirOrderAndTellTheFirstFault) {
    constexpr int kPersons = 4000;
    const QByteArray generated = KinmaraGenerator::Generate(kPersons);
    // Cuts the attribute list to one name. The second model below takes over the same list, or its
    // attributes could not be compared with these.
    model.NazwyAtrybutow = {"Email"};
    ASSERT_TRUE(model.Open(writeFile(dir, "large.vk8", generated), true, QString()));
    ASSERT_EQ(model.PersonCount(), kPersons);
    ASSERT_EQ(model.Rodziny.size(), size_t(kPersons / 2));
    // Assertions stop the test at the first record out of place instead of reporting thousands.
    // Two neighbours share a family: indexes 0 and 1 give 100000, and 3998 and 3999 give 101999.
    for (int i = 0; i < kPersons; ++i) {
        const VK_Osoba& p = model.Osoby[size_t(i)];
        ASSERT_EQ(p.ID, i + 1);
        ASSERT_EQ(p.AttributeValue("Email"), QStringLiteral("osoba%1@example.pl").arg(i + 1));
        ASSERT_EQ(p.IdRodzin, std::vector<int>{100000 + i / 2});
    }
    for (int c = 0; c < kPersons / 2; ++c)
        ASSERT_EQ(model.Rodziny[size_t(c)].ID, 100000 + c);
    EXPECT_EQ(model.LicznikId, kPersons);
    ASSERT_NE(model.FindMedia(500000 + kPersons), nullptr);

    // The same file in UTF-16 is parsed at once rather than in pieces side
    // by side: the same persons come of it.
    VK_Baza atOnce;
    // This model does not pass through SetUp, so its settings are copied by hand; the second-name
    // switch alters the names compared below.
    atOnce.NazwyAtrybutow = model.NazwyAtrybutow;
    atOnce.DodajImieDrugie = model.DodajImieDrugie;
    ASSERT_TRUE(atOnce.Open(writeFile(dir, "utf16.vk8",
                                      QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(
                                          QString::fromUtf8(generated))),
                            true, QString()));
    ASSERT_EQ(atOnce.PersonCount(), kPersons);
    for (int i = 0; i < kPersons; ++i) {
        const VK_Osoba &a = atOnce.Osoby[size_t(i)], &b = model.Osoby[size_t(i)];
        ASSERT_EQ(a.FormatName(4), b.FormatName(4));
        ASSERT_EQ(a.DataUr.ToStorageText(), b.DataUr.ToStorageText());
        ASSERT_EQ(a.MiejscePochowku, b.MiejscePochowku);
        ASSERT_EQ(a.AttributeValue("Email"), b.AttributeValue("Email"));
    }
    ASSERT_EQ(atOnce.Rodziny.size(), model.Rodziny.size());

    // Women's sex codes spoilt at persons 1500 and 3500.
    QByteArray spoilt = generated;
    // The later person is spoilt first, so the order of editing cannot pass for the order in the
    // file. The closing quote in the search keeps a number from matching the start of a longer
    // one. The sex code is searched for from the person's tag onwards, so the number must be that
    // of someone whose code is 0, or a later person would be spoilt.
    for (const QByteArray& id : {QByteArray("3500"), QByteArray("1500")}) {
        const qsizetype at = spoilt.indexOf("Plec=\"0\"", spoilt.indexOf("<Osoba ID=\"" + id + "\""));
        // Eight characters are replaced by eight, so the rest of the file stays where it was.
        spoilt.replace(at, 8, "Plec=\"x\"");
    }
    EXPECT_FALSE(model.Open(writeFile(dir, "spoilt.vk8", spoilt), true, QString()));
    EXPECT_TRUE(model.TekstBledu.contains("(ID 1500)")) << model.TekstBledu.toStdString();
    // The model held 4000 persons from the earlier read; a failed Open must not leave them behind.
    EXPECT_EQ(model.PersonCount(), 0);
}

TEST_F(KinmaraReader, OtherElementsAmongPersonsLeaveNoPerson) {
    const QString file =
        writeFile(dir, "a.vk8", database(R"(<Osoba ID="1"/><Uwaga ID="9"/><Osoba ID="2"/><!-- x --><Osoba ID="3"/>)",
                                         R"(<Rodzina ID="5"/><Inna/><Rodzina ID="6"/>)"));
    ASSERT_TRUE(model.Open(file, true, QString()));
    ASSERT_EQ(model.PersonCount(), 3);
    // Positions are checked as well as the count: the skipped element and the XML comment must
    // leave no gap, so index 2 holds person 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.Osoby[size_t(i)].ID, i + 1);
    ASSERT_EQ(model.Rodziny.size(), 2u);
    EXPECT_EQ(model.Rodziny[1].ID, 6);
}
