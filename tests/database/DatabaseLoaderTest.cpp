/*
 * Loads database files, written on the spot or taken from the test data, through TDM::LoadDatabase
 * and compares the filled VKBaza, the loader's state and the recorded messages with what the
 * file's text calls for. The Loader fixture gives each test its own folder, message recorder,
 * loader and database. Where whole databases must be equal, their JSON dumps are compared instead
 * of single fields. TWidokBase::Factory is shared by the process, so the test that installs a view
 * of its own has to remove it again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringConverter>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/Globals.h"
#include "database/DatabaseDump.h"
#include "database/DatabaseGlobals.h"
#include "database/FieldNames.h"
#include "database/TDM.h"
#include "database/TDaneOsoby.h"
#include "database/TKartaGrobu.h"
#include "database/TMiejsce.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"
#include "database/VKBaza.h"
#include "database/WidokBase.h"
#include "database/WidokFieldNames.h"
#include "database/ZG_Zdjecie.h"
#include "platform/TextCodec.h"
#include "tools/KinmaraGenerator.h"

namespace {

QString fullFixture() { return SourcePath("tests/data/rodzina_pelna.vk8"); }

// A loader and a database of their own, with the messages recorded.
class Loader : public ::testing::Test {
protected:
    // Writes a database file whose root is <BazaVK8 `rootAttributes`> with
    // `body` inside; returns its path.
    QString Write(const QString& rootAttributes, const QString& body, const QString& name = "baza.vk8") {
        return WriteRaw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 " + rootAttributes + ">" + body +
                            "</BazaVK8>",
                        name);
    }
    // Stores the text as UTF-8 whatever encoding it declares. The file is closed when the function
    // returns, so the loader finds all of it on disk. Calls without a name overwrite the same
    // baza.vk8.
    QString WriteRaw(const QString& text, const QString& name = "baza.vk8") {
        const QString path = dir.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }
    bool Load(const QString& path) { return loader.LoadDatabase(db, path); }

    // Members are destroyed from the last to the first, so the folder and the recorder outlive the
    // loader and the database.
    QTemporaryDir dir;
    ScriptedAnswers answers;
    TDM loader;
    VKBaza db;
};

TEST_F(Loader, TheFullFixtureFillsEveryList) {
    ASSERT_TRUE(Load(fullFixture()));
    EXPECT_TRUE(answers.Requests().empty());
    EXPECT_TRUE(loader.Loaded);
    EXPECT_EQ(loader.LastLoadedFile, fullFixture());
    EXPECT_EQ(db.NazwaPliku, fullFixture());

    EXPECT_EQ(db.GetOsobaCount(), 12);
    EXPECT_EQ(db.GetRodzinaCount(), 4);
    EXPECT_EQ(db.GetZdarzenieCount(), 4);
    EXPECT_EQ(db.GetZdjecieCount(), 7);
    EXPECT_EQ(db.GetWidokCount(), 1);
    EXPECT_EQ(db.GetMiejsceCount(), 4);
    EXPECT_EQ(db.GetZrodloCount(), 1);
    EXPECT_EQ(db.GetKartaGrobuCount(), 1);
    EXPECT_EQ(db.GetZdjecieGrupoweCount(), 1);
    EXPECT_EQ(db.GetOdwolanieCount(), 2);
    EXPECT_EQ(db.ListaToDo.size(), 1u);
    EXPECT_EQ(db.Historia, (std::vector<int>{300, 301}));
    ASSERT_EQ(db.Monografie.size(), 1u);  // the section is there: no look on disk
    EXPECT_TRUE(db.MaMonografie);
    EXPECT_EQ(db.Monografie[0].Hash, "9E107D9D372BB6826BD81D3542A419D6");

    // Header, captions, names, private monographs, comments.
    EXPECT_EQ(db.Nazwa, "Kowalscy z Krakowa");
    EXPECT_EQ(db.NazwaBackup, "kowalscy_kopia");
    EXPECT_EQ(db.GUID, "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    EXPECT_EQ(db.NastepneId, 11051);  // the place without an ID took 11051
    EXPECT_EQ(gNazwaPola2, "Numer aktu");
    EXPECT_EQ(db.ListaRodzin, (QStringList{"Kowalscy", "Nowakowie", QString::fromUtf8("Wiśniewscy z Łodzi")}));
    EXPECT_EQ(db.MonografiePrywatne, (std::vector<int>{1, 700}));
    ASSERT_EQ(db.Komentarze.Count(), 2);
    EXPECT_EQ(db.Komentarze.At(0).Nazwa, QString::fromUtf8("Źródło"));

    // Persons: lists, comments, a cause of death after "Zmarla", default photos.
    const TDaneOsoby* wojciech = db.FindPersonById(1);
    ASSERT_TRUE(wojciech);
    EXPECT_EQ(wojciech->Odwolania, std::vector<int>{900});
    EXPECT_EQ(wojciech->Zdarzenia, std::vector<int>{302});
    EXPECT_EQ(wojciech->IdZdjecieDomyslne, 504);
    EXPECT_EQ(wojciech->Komentarze.At(0).Wartosc, "Kowal spod Wawelu");
    EXPECT_EQ(db.FindPersonById(2)->PrzyczynaZgonu, QString::fromUtf8("Nowotwór"));
    EXPECT_EQ(db.FindPersonById(3)->Rodziny, (std::vector<int>{101, 102}));
    EXPECT_EQ(db.FindPersonById(11)->IdZdjecieDomyslne, -1);  // 501 is not among its photos
    EXPECT_EQ(db.FindPersonById(10)->IdMatkaCh, 8);

    // Unions: children with their marks, both ceremonies.
    const TRodzina* f101 = db.FindFamilyById(101);
    ASSERT_EQ(f101->GetChildCount(), 3);
    EXPECT_EQ(f101->GetChild(1).Adopcja, 1);
    EXPECT_EQ(f101->GetChild(2).Watpliwe, 1);
    EXPECT_EQ(f101->GetChild(2).Kolejnosc, 3);
    const TRodzina* f103 = db.FindFamilyById(103);
    EXPECT_EQ(f103->Ceremonia2.Miejsce, QString::fromUtf8("Gdańsk, kościół Mariacki"));
    EXPECT_EQ(f103->IdZdjecieDom, 502);
    EXPECT_EQ(f103->Zdarzenia, std::vector<int>{303});
    EXPECT_EQ(f103->Komentarze.Count(), 1);

    // Events, photos, places, sources, grave cards, citations, to-do items.
    EXPECT_EQ(db.FindEventById(301)->ZdjDom, 506);  // 505 was type 3, read as 2
    EXPECT_EQ(db.FindEventById(302)->ZdjDom, 504);
    EXPECT_EQ(db.FindEventById(300)->ZdjDom, -1);
    EXPECT_EQ(db.FindPhotoById(505)->Typ, 2);
    EXPECT_EQ(db.GetWidokItem(0)->ID, 800);
    // Looked up by name because the file gives this place no ID. Its number equals NastepneId, so
    // the counter holds the number given out last and not the next free one.
    const TMiejsce* gdansk = db.FindPlaceByName(QString::fromUtf8("Gdańsk"));
    ASSERT_TRUE(gdansk);
    EXPECT_EQ(gdansk->ID, 11051);
    EXPECT_EQ(gdansk->IdZdjecieDom, 502);
    EXPECT_EQ(db.FindPlaceByName(QString::fromUtf8("Kraków"))->IdZdjecieDom, 506);  // "ZDJ_DOM" given
    EXPECT_EQ(db.FindSourceById(850)->Odwolania, (std::vector<int>{900, 901}));
    EXPECT_EQ(db.FindKartaGrobuByPerson(2)->CmKwatera, "XII");
    EXPECT_EQ(db.FindCitationById(900)->Plik, "[#]\\akty\\akt45.jpg");
    EXPECT_EQ(db.FindCitationById(901)->Plik2, "[#]\\akty\\slub.jpg");
    EXPECT_EQ(db.ListaToDo[0].Uwagi, QString::fromUtf8("Archiwum\r\nw Łodzi"));
    EXPECT_EQ(db.ListaToDo[0].Data, "01-02-2020");

    // Group photo: the first marker had only a centre point (no picture to
    // measure: a 40 x 50 box); the second kept its box.
    const ZG_Zdjecie* wedding = db.GetZdjecieGrupoweItem(0);
    EXPECT_EQ(wedding->KolorLinii, 255);
    ASSERT_EQ(wedding->ElementCount(), 2);
    // The order of the markers is not taken for granted: whichever names person 6 is the groom,
    // and the other one is the bride.
    const ZG_Element& groom = wedding->ElementAt(0).IdOsoby == 6 ? wedding->ElementAt(0) : wedding->ElementAt(1);
    const ZG_Element& bride = wedding->ElementAt(0).IdOsoby == 6 ? wedding->ElementAt(1) : wedding->ElementAt(0);
    // The box follows from a centre at 100, 100: 100 - 40 / 2 = 80 and 100 - 50 / 2 = 75.
    // Comparing lists shows all six values when one is wrong.
    EXPECT_EQ(QList<int>({groom.X, groom.Y, groom.W, groom.H, groom.AttachTo, groom.AttachAlign}),
              QList<int>({80, 75, 40, 50, 1, 2}));
    EXPECT_EQ(QList<int>({bride.X, bride.Y, bride.W, bride.H, bride.AttachTo, bride.AttachAlign}),
              QList<int>({300, 400, 50, 60, 2, 1}));
}

TEST_F(Loader, LoadingTwiceGivesTheSameDatabase) {
    ASSERT_TRUE(Load(fullFixture()));
    const QByteArray first = DatabaseToJson(db);
    ASSERT_TRUE(Load(fullFixture()));
    EXPECT_EQ(DatabaseToJson(db), first);
    // Guards the comparison above: two empty dumps would be equal as well.
    EXPECT_TRUE(first.contains("\"Ceremonia2\""));
}

// The dump leaves out what a new record holds and shows every field a file
// or an import filled, unions' flags and texts included.
TEST_F(Loader, DumpShowsTheFieldsThatHoldSomething) {
    ASSERT_TRUE(Load(Write("Wersja=\"2\"",
                           "<Osoby><Osoba ID=\"1\" Nazwisko=\"Lis\"/></Osoby>"
                           "<Rodziny><Rodzina ID=\"5\" Maz=\"1\" DaneKompletne=\"tak\" DaneZa=\"1\" BezCh=\"t\" "
                           "MName=\"Adam Lis\" ZName=\"Ewa\" Atr1N=\"Herb\" Atr1V=\"Lis\" Atr2N=\"a\" Atr2V=\"b\" "
                           "SelectColor=\"255\"/></Rodziny>")));
    // Set by hand, as the file above does not give it; it stands for a field that an import fills.
    db.FindPersonById(1)->GedcomNazwiskoPoSlubie = 1;
    const QJsonObject dump = QJsonDocument::fromJson(DatabaseToJson(db)).object();
    const QJsonObject person = dump["persons"].toArray()[0].toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Plec is dumped
    // although the file gives no value for it.
    EXPECT_EQ(person.keys(), (QStringList{"GedcomNazwiskoPoSlubie", "ID", "Nazwisko", "Plec"}));
    const QJsonObject family = dump["unions"].toArray()[0].toObject();
    // The flags were written as "tak", "1" and "t", and each has to arrive as a number above zero.
    // A key left out of the dump fails here too, because a missing value reads as 0.
    for (const char* key : {"DaneKompletne", "DaneZa", "BezCh", "SelectColor"})
        EXPECT_GT(family[key].toInt(), 0) << key;
    EXPECT_EQ(family["MName"].toString(), "Adam Lis");
    EXPECT_EQ(family["ZName"].toString(), "Ewa");
    EXPECT_EQ(QStringList({family["Atr1N"].toString(), family["Atr1V"].toString(), family["Atr2N"].toString(),
                           family["Atr2V"].toString()}),
              (QStringList{"Herb", "Lis", "a", "b"}));
    EXPECT_FALSE(family.contains("Notatki"));
    EXPECT_EQ(dump["counts"].toObject()["Rodziny"].toInt(), 1);
}

// Files that cannot be loaded: one message, false, and the database loaded
// before is still there.
TEST_F(Loader, AFileThatCannotBeLoadedLeavesThePreviousDatabase) {
    // Each text has one fault that must stop the load. In the history case ZDA announces three
    // items but ZDA_2 is absent; a gap in a person's ROD list is skipped instead. In the comment
    // case CM_N_1 has a name but no value beside it.
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"not XML", "to nie jest XML <"},
        {"another root", "<?xml version=\"1.0\"?><Projekt ID=\"1\"/>"},
        {"unknown version", "<BazaVK8 Wersja=\"3\"/>"},
        {"history item missing", "<BazaVK8 Wersja=\"2\"><Historia ZDA=\"3\" ZDA_1=\"1\" ZDA_3=\"3\"/></BazaVK8>"},
        {"person ID not a number", "<BazaVK8 Wersja=\"2\"><Osoby><Osoba ID=\"x1\"/></Osoby></BazaVK8>"},
        {"comment value missing",
         "<BazaVK8 Wersja=\"2\"><Osoby><Osoba ID=\"1\" CM=\"1\" CM_N_1=\"a\"/></Osoby></BazaVK8>"},
        {"citation list item", "<BazaVK8 Wersja=\"2\"><Rodziny><Rodzina ID=\"1\" Odwolania=\"3,a\"/></Rodziny></BazaVK8>"},
        {"root ID", "<BazaVK8 ID=\"12a\" Wersja=\"2\"/>"},
    };
    // Something has to be loaded first, otherwise a loader that emptied the database before it
    // found the fault would pass unnoticed.
    ASSERT_TRUE(Load(fullFixture()));
    const QByteArray before = DatabaseToJson(db);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A recorder for each case starts with no requests, so exactly one message can be expected
        // from each file.
        ScriptedAnswers messages;
        EXPECT_FALSE(Load(WriteRaw(c.text)));
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].text, loader.LastError);
        // The state describes the failed attempt and not the data: Loaded is false and the file
        // name is empty although the earlier database is still complete. Loaded must therefore not
        // be taken as a sign that the database is empty.
        EXPECT_FALSE(loader.Loaded);
        EXPECT_TRUE(loader.LastLoadedFile.isEmpty());
        EXPECT_EQ(DatabaseToJson(db), before);
    }
    ScriptedAnswers messages;
    EXPECT_FALSE(Load(dir.path() + "/brak.vk8"));
    EXPECT_EQ(messages.Requests().size(), 1u);
}

TEST_F(Loader, MissingUnionItemsOfAPersonAreSkipped) {
    // Person 1 announces three unions: ROD_2 is missing and skipped, and ROD_4 lies beyond the
    // count and is ignored. The result follows the item numbers, 10 before 30, not the order of
    // the attributes. Person 2 announces two billion items and has one; a loop or a reservation
    // over that count would take far too much time or memory.
    ASSERT_TRUE(Load(Write("Wersja=\"2\"", "<Osoby><Osoba ID=\"1\" ROD=\"3\" ROD_3=\"30\" ROD_1=\"10\" ROD_4=\"40\"/>"
                                           "<Osoba ID=\"2\" ROD=\"2000000000\" ROD_7=\"70\"/></Osoby>")));
    EXPECT_EQ(db.FindPersonById(1)->Rodziny, (std::vector<int>{10, 30}));
    EXPECT_EQ(db.FindPersonById(2)->Rodziny, std::vector<int>{70});
}

// A child listed twice by one union is one child: the first listing stays
// with its marks and its place, short lists and long ones alike.
TEST_F(Loader, AChildListedTwiceIsOneChild) {
    QString many = "DZI=\"60\"";
    // Numbers 1 to 60 give the children 101 to 119 and then 100, three times over, so 20 different
    // ones remain.
    for (int i = 1; i <= 60; ++i)
        many += QStringLiteral(" DZI_%1=\"%2\"").arg(i).arg(100 + i % 20);
    ASSERT_TRUE(Load(Write("Wersja=\"2\"", "<Rodziny><Rodzina ID=\"1\" DZI=\"4\" DZI_1=\"5\" DZI_2=\"6\" "
                                           "DZI_3=\"5\" DZI_3_ADOP=\"1\" DZI_4=\"7\"/>"
                                           "<Rodzina ID=\"2\" " + many + "/></Rodziny>")));
    const TRodzina* family = db.FindFamilyById(1);
    ASSERT_TRUE(family);
    ASSERT_EQ(family->GetChildCount(), 3);
    EXPECT_EQ(family->GetChild(0).IdDziecka, 5);
    // The second listing of child 5, DZI_3, carries the adoption mark. It is dropped together with
    // that mark, so the first listing's 0 stays.
    EXPECT_EQ(family->GetChild(0).Adopcja, 0);
    EXPECT_EQ(family->GetChild(2).IdDziecka, 7);
    // Kolejnosc keeps the number from the file, here DZI_4, although the child now stands at index
    // 2. Dropped duplicates leave gaps, so it must not be used as an index.
    EXPECT_EQ(family->GetChild(2).Kolejnosc, 4);
    const TRodzina* large = db.FindFamilyById(2);
    ASSERT_TRUE(large);
    ASSERT_EQ(large->GetChildCount(), 20);
    // Children stand in the order of their first listing: index 0 holds 101 and index 19 holds
    // 100, which came from DZI_20.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(large->GetChild(i).IdDziecka, 100 + (i + 1) % 20) << i;
}

TEST_F(Loader, ViewsAndSourcesAboveTheCounterAreRenumberedWithTheirReferences) {
    ASSERT_TRUE(Load(Write(
        "ID=\"12000\" Wersja=\"2\" MonografiePrywatne=\"12500\"",
        "<Monografie><Monografia ID=\"12500\" DOTYCZY=\"3\"/><Monografia ID=\"12500\" DOTYCZY=\"1\"/></Monografie>"
        "<Widoki><Widok ID=\"12500\"/><Widok ID=\"12500\"/><Widok ID=\"700\"/></Widoki>"
        "<Zrodla><Zrodlo ID=\"11999\"/><Zrodlo ID=\"12600\"/></Zrodla>"
        "<Odwolania><Odwolanie ID=\"5\" IdZrodla=\"12600\"/><Odwolanie ID=\"6\" IdZrodla=\"11999\"/></Odwolania>")));
    // The root's counter is 12000, so IDs above it get new numbers in reading order: the two views
    // become 12001 and 12002, and the source 12600 becomes 12003. The IDs 700 and 11999 lie below
    // the counter and stay.
    EXPECT_EQ(db.GetWidokItem(0)->ID, 12001);
    EXPECT_EQ(db.GetWidokItem(1)->ID, 12002);
    EXPECT_EQ(db.GetWidokItem(2)->ID, 700);
    EXPECT_EQ(db.GetZrodloItem(0)->ID, 11999);
    EXPECT_EQ(db.GetZrodloItem(1)->ID, 12003);
    EXPECT_EQ(db.NastepneId, 12003);
    // Citations are moved along with their source: 12600 becomes 12003 here too, or the citation
    // would point to nothing.
    EXPECT_EQ(db.FindCitationById(5)->IdZrodla, 12003);
    EXPECT_EQ(db.FindCitationById(6)->IdZrodla, 11999);
    EXPECT_EQ(db.Monografie[0].ID, 12001);  // the view's monograph follows it
    EXPECT_EQ(db.Monografie[1].ID, 12500);  // a person's does not
    // Two views shared the ID 12500 in the file. A reference to it can follow only one of them,
    // and it follows the first, 12001.
    EXPECT_EQ(db.MonografiePrywatne, std::vector<int>{12001});
}

TEST_F(Loader, EventsWithoutADefaultPhotoTakeTheFirstOfType1) {
    // Event 1 lists photo 5 first, but that one is of type 2, so the default becomes 7. Event 3 is
    // the only one with Dotyczy and therefore stays out of the history formed at the end.
    ASSERT_TRUE(Load(Write("Wersja=\"2\"",
                           "<Zdarzenia><Zdarzenie ID=\"1\" ZDJ=\"2\" ZDJ_1=\"5\" ZDJ_2=\"7\"/>"
                           "<Zdarzenie ID=\"2\" ZDJ=\"2\" ZDJ_1=\"5\" ZDJ_2=\"9\"/>"
                           "<Zdarzenie ID=\"3\" ZdjDom=\"5\" ZDJ=\"1\" ZDJ_1=\"7\" Dotyczy=\"1\"/></Zdarzenia>"
                           "<Zdjecia><Zdjecie ID=\"5\" Typ=\"2\"/><Zdjecie ID=\"7\" Typ=\"1\"/></Zdjecia>")));
    EXPECT_EQ(db.FindEventById(1)->ZdjDom, 7);
    EXPECT_EQ(db.FindEventById(2)->ZdjDom, -1);  // 9 does not exist, 5 is type 2
    // A default named by the file is kept although photo 5 is of type 2 and not in this event's
    // own list. Persons differ: in the full fixture, a default that is not among the person's
    // photos becomes -1.
    EXPECT_EQ(db.FindEventById(3)->ZdjDom, 5);   // given by the file
    // No history section: the events that concern no record form it.
    EXPECT_EQ(db.Historia, (std::vector<int>{1, 2}));
}

// A small file, and one large enough to be parsed in pieces with its
// persons read while it is parsed.
TEST_F(Loader, AbortDuringThePersonsKeepsThemWithoutUnions) {
    // Without notes the file has some 65 KB; 700 characters of notes for each of the 2000 persons
    // bring it to about 1.5 MB.
    for (const int padding : {0, 700}) {
        const QString notes = padding ? QString(" Notatki=\"%1\"").arg(QString(padding, QLatin1Char('n'))) : QString();
        QString persons, unions;
        for (int i = 1; i <= 2000; ++i)
            persons += QString("<Osoba ID=\"%1\" Nazwisko=\"N\"%2/>\n").arg(i).arg(notes);
        for (int i = 1; i <= 10; ++i)
            unions += QString("<Rodzina ID=\"%1\" Maz=\"1\"/>").arg(1000 + i);
        const QString path = Write("Wersja=\"2\"", "<Osoby>" + persons + "</Osoby><Rodziny>" + unions + "</Rodziny>");
        int reports = 0;
        // The total counts persons and unions together, 2000 + 10. The callback refers to the
        // local counter, so it has to be removed before this round of the loop ends.
        loader.OnProgress = [&](int done, int total) {
            EXPECT_EQ(total, 2010);
            EXPECT_LE(done, total);
            // Stopping at the second report leaves some persons read and others not. The test
            // fixes no exact number, only that it lies above 0 and below 2000.
            if (++reports == 2)
                loader.AbortRequested = true;
        };
        loader.ProcessMessages = true;
        EXPECT_FALSE(Load(path)) << padding;
        // An aborted load returns false like a failed one but does not keep the earlier database:
        // the persons read so far stay, and no message is shown. Callers can't tell from the
        // result alone which of the two happened.
        EXPECT_GT(db.GetOsobaCount(), 0) << padding;
        EXPECT_LT(db.GetOsobaCount(), 2000) << padding;
        EXPECT_EQ(db.GetRodzinaCount(), 0);
        EXPECT_FALSE(loader.Loaded);
        EXPECT_TRUE(loader.LastLoadedFile.isEmpty());
        // Set to true before the load and false after the abort, so a caller who wants it has to
        // set it again.
        EXPECT_FALSE(loader.ProcessMessages);
        EXPECT_TRUE(answers.Requests().empty());

        // The next load starts afresh and runs to its end.
        loader.OnProgress = nullptr;
        // The callback left AbortRequested true and nothing here clears it, so the loader has to
        // do that itself, or this load would stop as well.
        EXPECT_TRUE(Load(path));
        EXPECT_EQ(db.GetOsobaCount(), 2000);
        EXPECT_EQ(db.GetRodzinaCount(), 10);
        // The last person's notes must have their full length, which would show a value cut where
        // two pieces of the file meet.
        if (padding) {
            EXPECT_EQ(db.FindPersonById(2000)->Notatki.size(), padding);
        }
    }
}

TEST_F(Loader, FirstVersionFilesAreEmpty) {
    // Without "Wersja" the load succeeds but the person in the body is not read. The root's ID
    // still sets the counter.
    ASSERT_TRUE(Load(Write("ID=\"12345\"", "<Osoby><Osoba ID=\"1\"/></Osoby>")));
    EXPECT_EQ(db.GetOsobaCount(), 0);
    EXPECT_EQ(db.NastepneId, 12345);
    ASSERT_TRUE(Load(WriteRaw("<BazaVKGeno/>")));
    // A root without an ID starts the counter at 11000, not at the 10000 that gBazaGlobalna holds
    // at program start.
    EXPECT_EQ(db.NastepneId, 11000);
    EXPECT_TRUE(loader.Loaded);
    // The older root name is read like the current one.
    ASSERT_TRUE(Load(WriteRaw("<BazaVKGeno Wersja=\"2\"><Osoby><Osoba ID=\"4\"/></Osoby></BazaVKGeno>")));
    EXPECT_EQ(db.GetOsobaCount(), 1);
    EXPECT_FALSE(db.GUID.isEmpty());  // a database without one gets a new one
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(db.GUID.size(), 38);
}

TEST_F(Loader, OldFilesNameTheirCeremoniesAndMarriages) {
    const QString unions = "<Rodziny><Rodzina ID=\"1\" SK=\"1\" SC=\"1\" SC_N=\"Wesele\" MARRY=\"2\" "
                           "MARRY_D=\"#110061878\" MARRY_P=\"Kraków\"/>"
                           "<Rodzina ID=\"2\" SK=\"0\" TYPE_F=\"1\" MARRY=\"2\"/></Rodziny>";
    ASSERT_TRUE(Load(Write("Wersja=\"2\"", unions)));
    const TRodzina* old = db.FindFamilyById(1);
    // SK is set but no name is given, so the loader supplies one. The second ceremony brings its
    // own name in SC_N and keeps it. In union 2 SK is 0, so its first ceremony stays unnamed.
    EXPECT_EQ(old->Ceremonia1.Nazwa, QString::fromUtf8("Ślub cywilny"));
    EXPECT_EQ(old->Ceremonia2.Nazwa, "Wesele");
    EXPECT_EQ(old->TypZwiazku, 2);
    // MARRY_D and MARRY_P fill the first ceremony. Writing the date out again must give the very
    // text that was read.
    EXPECT_EQ(old->Ceremonia1.Data.ToStorageText(), "#110061878");
    EXPECT_EQ(old->Ceremonia1.Miejsce, QString::fromUtf8("Kraków"));
    EXPECT_TRUE(db.FindFamilyById(2)->Ceremonia1.Nazwa.isEmpty());
    EXPECT_EQ(db.FindFamilyById(2)->TypZwiazku, 1);  // "MARRY" only counts without "TYPE_F"

    // With UserAtr="1" the same unions get no supplied name: an empty name in the file stays
    // empty.
    ASSERT_TRUE(Load(Write("Wersja=\"2\" UserAtr=\"1\"", unions)));
    EXPECT_TRUE(db.FindFamilyById(1)->Ceremonia1.Nazwa.isEmpty());
}

TEST_F(Loader, LetterCaseMattersForTheLoaderButNotForDictionaries) {
    // Element names, ID and the list count ZDA must match exactly: "osoba" is no person, "id"
    // leaves a person without an ID, which is dropped, and "zda" starts no list. Plain fields such
    // as "nazwisko" go through the dictionary of field names, which ignores case.
    ASSERT_TRUE(Load(Write("Wersja=\"2\"", "<Osoby><osoba ID=\"1\"/><Osoba id=\"2\"/>"
                                           "<Osoba ID=\"3\" nazwisko=\"Nowak\" zda=\"1\"/></Osoby>")));
    ASSERT_EQ(db.GetOsobaCount(), 1);
    EXPECT_EQ(db.FindPersonById(3)->Nazwisko, "Nowak");
    EXPECT_TRUE(db.FindPersonById(3)->Zdarzenia.empty());
}

TEST_F(Loader, FilesInThePolishWindowsCodePageAreRead) {
    const QString path = dir.path() + "/cp1250.vk8";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Written here and not through Write, which would store UTF-8. The bytes have to match the
    // encoding that the first line declares.
    file.write(Platform::EncodeCp1250(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><BazaVK8 Wersja=\"2\"><Osoby>"
        "<Osoba ID=\"1\" Nazwisko=\"Żółkiewska\" Miejsceur=\"Łódź\"/></Osoby></BazaVK8>")));
    // The file object lives on to the end of the test, so without this its buffered bytes might
    // not be on disk when the loader reads.
    file.close();
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(db.FindPersonById(1)->Nazwisko, QString::fromUtf8("Żółkiewska"));
    EXPECT_EQ(db.FindPersonById(1)->MiejsceUr, QString::fromUtf8("Łódź"));
}

TEST_F(Loader, MonographFilesAreLookedUpOnlyWithoutTheSection) {
    // The folder carries the database file's name without its extension, followed by
    // "_monografie".
    QDir(dir.path()).mkpath("baza_monografie");
    // Opening for writing creates an empty file, and its name is all this test needs. 7.txt must
    // be passed over for its extension although person 7 exists.
    for (const char* name : {"1.rvf", "100.rvf", "300.rvf", "301.rvf", "12500.rvf", "7.txt"})
        QFile(dir.path() + "/baza_monografie/" + name).open(QIODevice::WriteOnly);
    const QString body = "<Osoby><Osoba ID=\"1\"/><Osoba ID=\"7\"/></Osoby><Rodziny><Rodzina ID=\"100\"/></Rodziny>"
                         "<Zdarzenia><Zdarzenie ID=\"300\"/></Zdarzenia><Widoki><Widok ID=\"12500\"/></Widoki>";
    ASSERT_TRUE(Load(Write("ID=\"12000\" Wersja=\"2\" MonografiePrywatne=\"100\"", body)));
    // Each entry holds the ID, the kind and the private mark. The kinds are 1 for a person, 2 for
    // a union, 3 for a view and 4 for an event. Union 100 is private because the root lists it.
    std::vector<std::tuple<int, int, int>> found;
    for (const TMonografia& m : db.Monografie)
        found.emplace_back(m.ID, m.Rodzaj, m.Prywatna);
    // The renumbered view's file keeps the name of its ID in the file; the
    // history event 301 does not exist.
    EXPECT_EQ(found, (std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {100, 2, 1}, {12001, 3, 0}, {300, 4, 0}}));

    // An empty section counts as a section too: the list stays empty although the same files are
    // still in the folder.
    ASSERT_TRUE(Load(Write("Wersja=\"2\"", "<Monografie/>" + body)));
    EXPECT_TRUE(db.Monografie.empty());
}

TEST_F(Loader, FirstVersionMarkersAreSizedByThePictureResolution) {
    // The stored path "[#]\grupa.png" has to lead to this folder beside the database file. If the
    // picture were not found, the marker would get the fixed 40 x 50 box instead.
    QDir(dir.path()).mkpath("multimedia");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(10000);  // 254 dots per inch
    picture.setDotsPerMeterY(10000);
    ASSERT_TRUE(picture.save(dir.path() + "/multimedia/grupa.png"));
    ASSERT_TRUE(Load(Write("Wersja=\"2\"", "<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"1\" Plik=\"[#]\\grupa.png\" "
                                           "Wysokosc=\"300\"><Znaczniki><Z X=\"200\" Y=\"200\" VER=\"VER1\"/>"
                                           "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>")));
    // Sizes are cut to whole pixels: 0.4 x 254 = 101.6 gives 101, and 0.5 x 254 = 127.
    const ZG_Element& marker = db.GetZdjecieGrupoweItem(0)->ElementAt(0);
    EXPECT_EQ(marker.W, 101);  // 0.4 inch
    EXPECT_EQ(marker.H, 127);  // 0.5 inch
    // The file's X and Y are the marker's centre, so half of each size is taken off in whole
    // numbers: 101 / 2 = 50 and 127 / 2 = 63, which gives 150 and 137.
    EXPECT_EQ(marker.X, 200 - 50);
    EXPECT_EQ(marker.Y, 200 - 63);
    EXPECT_EQ(marker.AttachTo, 1);  // 137 lies in the upper half
    // The file names no line colour, so this is the value used in its absence.
    EXPECT_EQ(db.GetZdjecieGrupoweItem(0)->KolorLinii, 0xFF0000);
}

// A chart view that keeps what the loader tells it.
class RecordingView : public TWidokBase {
public:
    // Appends every call, so the test sees the order of the fields and would notice one sent
    // twice.
    void SetField(int fieldId, const QString& text) override { fields << QString("%1=%2").arg(fieldId).arg(text); }
    QStringList fields;
};

TEST_F(Loader, StoredViewsGetTheirFieldsByNumber) {
    TWidokBase::Factory = [] { return std::make_unique<RecordingView>(); };
    // The result is kept and checked only after the factory is reset, because an ASSERT at this
    // point could leave the factory installed for later tests.
    const bool loaded = Load(Write("Wersja=\"2\"", "<Widoki><Widok ID=\"1\" Nazwa=\"A\" SzerokoscOrg=\"301\" Bzdura=\"1\"/>"
                                                   "<Widok ID=\"2\" SZEROKOSCORGPICTURE=\"90\" OpisZwLiczbaLinii=\"3\"/>"
                                                   "</Widoki>"));
    TWidokBase::Factory = nullptr;
    ASSERT_TRUE(loaded);
    // The cast is valid because the factory made every view of this load. In the first view the
    // unknown "Bzdura" causes no call, the missing line count is sent as field 151 with an empty
    // text, and 301 / 2 is cut to 150.
    const auto fields = [&](int i) { return static_cast<RecordingView*>(db.GetWidokItem(i))->fields; };
    // Without a picture width the view takes half of its box width.
    EXPECT_EQ(fields(0), (QStringList{"1=A", "19=301", "151=", "1900=150"}));
    // This view gives both values itself, so no substitute follows. The attribute written in
    // capitals is found all the same.
    EXPECT_EQ(fields(1), (QStringList{"1900=90", "151=3"}));
}

TEST(WidokFieldNames, DictionaryOfStoredViews) {
    FieldNameList list;
    list.Add("a", 1);
    list.Add("b", 2);
    list.Add("c", 3);
    // With false the names are added to the three already there, 3 + 77 = 80. With true the list
    // is emptied first, which leaves 77.
    FillWidokFieldNames(list, false);
    EXPECT_EQ(list.Count(), 80);
    FillWidokFieldNames(list, true);
    EXPECT_EQ(list.Count(), 77);
    EXPECT_EQ(list.FindId("marginesdrzewayorgbot"), 12001);
    EXPECT_EQ(list.FindId("MetrykaParamP"), 295);
    // The result need not be the number in the text: 50 gives 100. Text that is no number gives
    // 250 instead of an error.
    EXPECT_EQ(WidokSzerokoscOrgFromText("50"), 100);
    EXPECT_EQ(WidokSzerokoscOrgFromText("x"), 250);
}

}  // namespace

// Large sections are read in batches on several threads: the records keep
// the file's order, and of two faulty records the first in the file is the
// one reported.
TEST_F(Loader, LargeFilesKeepTheirOrderAndTellTheFirstFault) {
    constexpr int kPersons = 6000;
    const QByteArray generated = KinmaraGenerator::Generate(kPersons);
    const QString path = WriteRaw(QString::fromUtf8(generated));
    ASSERT_TRUE(Load(path)) << loader.LastError.toStdString();
    ASSERT_EQ(db.GetOsobaCount(), kPersons);
    ASSERT_EQ(db.GetRodzinaCount(), kPersons / 2);
    // ASSERT ends the test at the first record out of place; EXPECT could print thousands of
    // failures.
    for (int i = 0; i < kPersons; ++i) {
        const TDaneOsoby& p = *db.Osoby[size_t(i)];
        ASSERT_EQ(p.ID, i + 1);
        ASSERT_EQ(p.Identyfikator, QString::number(i + 1));
        // Two neighbouring persons share a union: persons 1 and 2 belong to 100000, persons 3 and
        // 4 to 100001.
        ASSERT_EQ(p.Rodziny, std::vector<int>{100000 + i / 2});
        // Compares addresses: the search by ID must lead to the very object in the list, not to an
        // equal copy.
        ASSERT_EQ(db.FindPersonById(i + 1), &p);
    }
    for (int c = 0; c < kPersons / 2; ++c)
        ASSERT_EQ(db.Rodziny[size_t(c)]->ID, 100000 + c);
    const QByteArray before = DatabaseToJson(db);

    // The same file in UTF-16 is parsed at once rather than in pieces side
    // by side: the same database comes of it.
    {
        QFile utf16(dir.path() + "/utf16.vk8");
        ASSERT_TRUE(utf16.open(QIODevice::WriteOnly));
        // The mark at the start of the file is what tells a reader that UTF-16 follows.
        utf16.write(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(QString::fromUtf8(generated)));
        utf16.close();
        ASSERT_TRUE(Load(utf16.fileName())) << loader.LastError.toStdString();
        EXPECT_EQ(DatabaseToJson(db), before);
        ASSERT_TRUE(Load(path));
    }

    QByteArray spoilt = generated;
    // The later record is spoilt first, so the order of spoiling differs from the order in the
    // file.
    for (const QByteArray& id : {QByteArray("3500"), QByteArray("1500")}) {
        const qsizetype at = spoilt.indexOf("ROD_1=\"", spoilt.indexOf("<Osoba ID=\"" + id + "\""));
        // ROD_1=" has seven characters, so the x lands just behind the quote: person 1500's union
        // 100749 becomes "x100749", which is no number.
        spoilt.insert(at + 7, 'x');
    }
    ScriptedAnswers messages;
    EXPECT_FALSE(Load(WriteRaw(QString::fromUtf8(spoilt), "spoilt.vk8")));
    EXPECT_TRUE(loader.LastError.contains("ID=1500")) << loader.LastError.toStdString();
    // The later fault must not appear in the message at all, even if a thread came upon it first.
    EXPECT_FALSE(loader.LastError.contains("3500"));
    EXPECT_EQ(DatabaseToJson(db), before);
}
