/*
 * Saves projects to files, loads them into a second project and compares the two, for the book,
 * chart and tree editions. The EditionScope at the head of a test picks the edition before a
 * project is made or a file is touched. The field tables drive both the filling and the comparing,
 * so a field added to a table is covered at once, while members outside the plain fields are set
 * and checked by hand. Other tests write settings lines themselves to show what a load does with
 * old, partial or damaged files, and the defaults tests check what stays out of the template
 * files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <QFile>

#include "ProjectTestSupport.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"

// A project saved and loaded again in each edition must come back field by
// field; the defaults files carry no data source.

namespace {

// Gives every plain field of the table a value that no default has (within
// the field's range, and growing along the table, so that an inner chart
// frame stays within the outer one).
void fillDistinct(GF_WachlarzProjekt& p, std::span<const ProjectField> fields) {
    // The project must already hold its defaults: a bool is filled by flipping what it has. A
    // ProjectSpecialExchange entry matches no branch below and stays untouched, so the tests set
    // those members themselves.
    int i = 0;
    // One more than the number of fields, so that even the last step stays below Most. With four
    // fields and a range of 0 to 10, n is 5, the step is 2 and the fourth field gets 8.
    const double n = double(fields.size()) + 1;
    // Steps of 1/1024: stored with every digit.
    const auto step = [n](const ProjectField& f) { return std::floor((f.Most - f.Least) / n * 1024) / 1024; };
    for (const ProjectField& f : fields) {
        // Counted up before use, so the first field already moves off Least instead of being given
        // the bottom of its range.
        ++i;
        // Ranged integers wrap inside their limits: with Least 0 and Most 3, field 5 gets 0 + 5
        // mod 4 = 1. Fields without a range take 1000 + i, or i + 0.125 for doubles, a fraction
        // that binary holds exactly.
        const bool ranged = f.Check == FieldCheck::Range;
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, QString GF_WachlarzProjekt::*>)
                    p.*m = QString("%1 – zażółć=%2").arg(f.Key).arg(i);
                else if constexpr (std::is_same_v<M, int GF_WachlarzProjekt::*>)
                    p.*m = ranged ? int(f.Least + std::fmod(i, f.Most - f.Least + 1)) : 1000 + i;
                else if constexpr (std::is_same_v<M, bool GF_WachlarzProjekt::*>)
                    p.*m = !(p.*m);
                else if constexpr (std::is_same_v<M, double GF_WachlarzProjekt::*>)
                    p.*m = ranged ? f.Least + step(f) * i : i + 0.125;
            },
            f.Member);
    }
}

// Compares the plain fields; data-only fields only when asked.
void expectSameFields(const GF_WachlarzProjekt& a, const GF_WachlarzProjekt& b, std::span<const ProjectField> fields,
                      bool withData) {
    for (const ProjectField& f : fields) {
        // Fields marked DataOnly describe the data source and not the layout, so a caller can
        // leave them out where a file does not carry them.
        if (f.DataOnly && !withData)
            continue;
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                // Doubles are compared exactly, with no tolerance, which works because
                // fillDistinct gives only values that survive being written as text. A failure
                // names the key and the loop goes on to the next field.
                if constexpr (!std::is_same_v<M, ProjectSpecialExchange>) {
                    EXPECT_EQ(a.*m, b.*m) << f.Key;
                }
            },
            f.Member);
    }
}

// All nine values differ from one another, so two members swapped between saving and loading would
// show up in expectSameBackground.
void fillBackground(GF_Tlo& t) {
    t.ColorFrom = 0x010203;
    t.ColorTo = 0x040506;
    t.GradientType = 4;
    t.Type = 1;
    t.Texture = 3;
    t.TextureCustomFile = "/home/ala/tła/moje.png";
    t.Maska = 42;
    t.MaskaColor = 0x0A0B0C;
    t.ColorTla = 0x0D0E0F;
}

void expectSameBackground(const GF_Tlo& a, const GF_Tlo& b) {
    EXPECT_EQ(a.ColorFrom, b.ColorFrom);
    EXPECT_EQ(a.ColorTo, b.ColorTo);
    EXPECT_EQ(a.GradientType, b.GradientType);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Texture, b.Texture);
    EXPECT_EQ(a.TextureCustomFile, b.TextureCustomFile);
    EXPECT_EQ(a.Maska, b.Maska);
    EXPECT_EQ(a.MaskaColor, b.MaskaColor);
    EXPECT_EQ(a.ColorTla, b.ColorTla);
}

// Reads through XJ_Settings rather than as raw bytes, so the tests see decoded lines in file order
// and do not depend on how the text is encoded on disk.
QStringList fileLines(const QString& path) {
    XJ_Settings s;
    s.LoadFromFile(path);
    return s.ActiveList();
}

bool hasKey(const QStringList& lines, const QString& name) {
    // The equals sign is part of the match: without it Data_Numer_1 would also be found in a line
    // for Data_Numer_10.
    for (const QString& line : lines)
        if (line.startsWith(name + "="))
            return true;
    return false;
}

YV_Osoba chartPerson(qint64 number, int kind, const QString& name) {
    YV_Osoba o;
    o.Numer = number;
    o.Type = kind;
    o.Plec = 1;
    o.Imie = name;
    o.Nazwisko = "Kowalski";
    o.Rodowe = "Nowak";
    o.UrData.FromStorageText("#101021900");
    o.UrMsc = "Kraków";
    o.Zg = true;
    o.cZgData.FromStorageText("#400001950#00001960");
    o.ZgMsc = "Gdańsk";
    o.ZwData.FromStorageText("#NN#");
    o.ZwMsc = "Wilno";
    o.AddPhoto("local_" + name.toLower() + ".jpg");
    // The line breaks are mixed on purpose: the file has one mark for a break, so the text comes
    // back with \r\n throughout.
    o.SetDescription("pierwsza\r\ndruga\nczwarta");
    return o;
}

}  // namespace

TEST(ProjectFiles, BookProjectComesBackFieldByField) {
    EditionScope edition("UQ");
    GF_WachlarzProjekt saved;
    // Defaults come first, because fillDistinct flips the bools it finds.
    saved.SetDefaults(true);
    fillDistinct(saved, BookProjectFields());
    fillBackground(saved.Tlo);
    saved.PageSchematNarracyjnyPokazZdjeciaInt = 1;
    saved.VKAtr.resize(6);
    for (int i = 0; i < 6; ++i)
        saved.VKAtr[i] = {QString("Etykieta %1").arg(i), QString("Atr%1").arg(i), i % 3, i % 2 == 0};
    // The count agrees with the two lists below; a load cuts it down to the pages that have items,
    // so a larger number would not come back.
    saved.PageDodatkoweStronyPlikiNum = 2;
    saved.PageDodatkoweStronyPlikiNameItem = {"Notatki", "Mapa"};
    saved.PageDodatkoweStronyPlikiFilesItem = {"#a1.txt", "/home/ala/mapa.png"};
    saved.PageCoverInfo = "a\r\nb\nc\rd";
    // All fifteen colours are set although a book file keeps only the first ten, so the check
    // after the load can tell stored entries from those left out.
    for (int i = 0; i < 15; ++i)
        saved.PageSchematGraficznyKolory[i] = 0x100000 + i;
    const QString file = edition.Path("Księga Kowalskich.ovb");
    ASSERT_TRUE(ExchangeProjectFile(saved, false, file, true));

    GF_WachlarzProjekt loaded;
    loaded.SetDefaults(true);
    // Sized to six before the load, like the saved list. A project left at its defaults ends a
    // load with five entries, as BookFileSpecialKeys shows.
    loaded.VKAtr.resize(6);
    ASSERT_TRUE(ExchangeProjectFile(loaded, true, file, true));
    expectSameFields(saved, loaded, BookProjectFields(), true);
    expectSameBackground(saved.Tlo, loaded.Tlo);
    EXPECT_EQ(loaded.PageSchematNarracyjnyPokazZdjeciaInt, 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(loaded.VKAtr[i].Etykieta, saved.VKAtr[i].Etykieta);
        EXPECT_EQ(loaded.VKAtr[i].Nazwa, saved.VKAtr[i].Nazwa);
        EXPECT_EQ(loaded.VKAtr[i].Dotyczy, saved.VKAtr[i].Dotyczy);
        EXPECT_EQ(loaded.VKAtr[i].NewLine, saved.VKAtr[i].NewLine);
    }
    EXPECT_EQ(loaded.PageDodatkoweStronyPlikiNameItem, saved.PageDodatkoweStronyPlikiNameItem);
    EXPECT_EQ(loaded.PageDodatkoweStronyPlikiFilesItem, saved.PageDodatkoweStronyPlikiFilesItem);
    EXPECT_EQ(loaded.PageCoverInfo, "a\r\nb\r\nc\r\nd");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(loaded.PageSchematGraficznyKolory[i], 0x100000 + i);
    for (int i = 10; i < 15; ++i)  // the chart's entries are not in a book file
        EXPECT_EQ(loaded.PageSchematGraficznyKolory[i], 0) << i;

    const QStringList lines = fileLines(file);
    // Stops the test before the fixed indexes below could run past the end of a short list.
    ASSERT_GT(lines.size(), 10);
    // The order of lines is part of the format: nine background lines at 0 to 8, then the project
    // fields in their own order, with KsiegaFileName first and WydrukDwukartkowy last.
    EXPECT_TRUE(lines[0].startsWith("GF_Background_ColorFrom="));
    EXPECT_TRUE(lines[8].startsWith("GF_Background_ColorTla="));
    EXPECT_TRUE(lines[9].startsWith("Project_KsiegaFileName="));
    EXPECT_TRUE(lines.contains("Project_PageCoverInfo=a#@#b#@#c#@#d"));
    EXPECT_TRUE(lines.last().startsWith("Project_WydrukDwukartkowy="));
}

TEST(ProjectFiles, BookDefaultsFileCarriesNoDataSource) {
    EditionScope edition("QJ");
    GF_WachlarzProjekt own;
    own.SetDefaults(true);
    // These three members say where the data comes from and must not reach the template;
    // HeaderText is layout and must.
    own.ProbantID = 25;
    own.VKGEDCOMFileName = "/dane/rodzina.vk8";
    own.HeaderText = "Moja księga";
    ASSERT_TRUE(SaveUserDefaults(own));
    const QStringList lines = fileLines(UserDefaultsFilePath());
    EXPECT_EQ(UserDefaultsFilePath(), DataRoot + "szablon.nsb");
    EXPECT_FALSE(hasKey(lines, "Project_ProbantID"));
    EXPECT_FALSE(hasKey(lines, "Project_KsiegaFileName"));
    EXPECT_FALSE(hasKey(lines, "Project_VKGEDCOMFileName"));
    EXPECT_TRUE(hasKey(lines, "Project_HeaderText"));

    // A new project takes the layout, keeps its own data source and stays unnamed.
    GF_WachlarzProjekt fresh;
    fresh.SetDefaults(true);
    // The value differs from the 25 in the saved project, so a 7 after the load proves that the
    // fresh project kept its own. The name x is cleared even though the template has no key for
    // it.
    fresh.ProbantID = 7;
    fresh.KsiegaFileName = "x";
    ASSERT_TRUE(LoadUserDefaults(fresh));
    EXPECT_EQ(fresh.HeaderText, "Moja księga");
    EXPECT_EQ(fresh.ProbantID, 7);
    EXPECT_TRUE(fresh.KsiegaFileName.isEmpty());
}

TEST(ProjectFiles, BookFileSpecialKeys) {
    EditionScope edition("UQ");
    const QString file = edition.Path("old.ovb");
    XJ_Settings hand;
    // Keys count from one while the lists count from zero: VKAtr1Etykieta lands in VKAtr[0], and
    // Kolory_11 would be entry 10. Two rival photo keys are given, and the 1 expected below comes
    // from the one without the Int ending.
    hand.ActiveList() = {"Project_PageSchematNarracyjnyPokazZdjecia=1", "Project_PageSchematNarracyjnyPokazZdjeciaInt=2",
                         "Project_VKAtr6=Szósty", "Project_VKAtr1Etykieta=Pierwsza",
                         "Project_PageDodatkoweStronyPlikiNum=3", "Project_PageDodatkoweStronyPlikiNameItem_1=Jeden",
                         "Project_PageSchematGraficznyKolory_11=255", "Project_PageCoverInfo=ab#@#cd"};
    ASSERT_TRUE(hand.SaveToFile(file));

    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    // Left over from an earlier project, four names long. The load must replace them, not add to
    // them or keep the tail, so one name remains.
    p.PageDodatkoweStronyPlikiNameItem = {"z poprzedniego", "projektu", "a", "b"};
    p.PageSchematGraficznyKolory[10] = 77;
    ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
    EXPECT_EQ(p.PageSchematNarracyjnyPokazZdjeciaInt, 1);
    ASSERT_EQ(p.VKAtr.size(), 5u);
    EXPECT_EQ(p.VKAtr[0].Etykieta, "Pierwsza");
    EXPECT_TRUE(p.VKAtr[1].Etykieta.isEmpty());
    // Only the pages the file has: a count beyond them adds no empty pages.
    EXPECT_EQ(p.PageDodatkoweStronyPlikiNum, 1);
    EXPECT_EQ(p.PageDodatkoweStronyPlikiNameItem, QStringList({"Jeden"}));
    EXPECT_EQ(p.PageDodatkoweStronyPlikiFilesItem, QStringList({""}));
    // Entry 10 belongs to the chart, so a book load ignores the 255 in the file and leaves the 77
    // that was there.
    EXPECT_EQ(p.PageSchematGraficznyKolory[10], 77);
    EXPECT_EQ(p.PageCoverInfo, "ab\r\ncd");
}

// A count is never larger than the items the file holds: a damaged count
// makes no empty extra pages or chart boxes.
TEST(ProjectFiles, DamagedCountsAreBoundedByTheItemsPresent) {
    // The expected pages are the smaller of the stored count and the highest item number present,
    // under either the name or the file key. Name 1 with file 2 gives two pages, and name 3 alone
    // gives three with two empty ones before it. A negative count gives none, and item 20000 lies
    // past the bound and is not looked for.
    struct Case {
        const char* what;
        QStringList lines;
        int pages;
    };
    const Case cases[] = {
        {"no items", {"Project_PageDodatkoweStronyPlikiNum=2147483647"}, 0},
        {"huge count, two items",
         {"Project_PageDodatkoweStronyPlikiNum=2000000000", "Project_PageDodatkoweStronyPlikiNameItem_1=A",
          "Project_PageDodatkoweStronyPlikiFilesItem_2=#b.txt"},
         2},
        {"gap kept as an empty page",
         {"Project_PageDodatkoweStronyPlikiNum=5", "Project_PageDodatkoweStronyPlikiNameItem_3=C"},
         3},
        {"count below the items", {"Project_PageDodatkoweStronyPlikiNum=1", "Project_PageDodatkoweStronyPlikiNameItem_1=A",
                                   "Project_PageDodatkoweStronyPlikiNameItem_2=B"},
         1},
        {"items beyond the bound", {"Project_PageDodatkoweStronyPlikiNum=2147483647",
                                    "Project_PageDodatkoweStronyPlikiNameItem_20000=Z"},
         0},
        {"negative", {"Project_PageDodatkoweStronyPlikiNum=-5", "Project_PageDodatkoweStronyPlikiNameItem_1=A"}, 0},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so each scope ends with its case and the last one is gone before
        // the chart edition is chosen below.
        EditionScope edition("UQ");
        const QString file = edition.Path("damaged.ovb");
        XJ_Settings hand;
        hand.ActiveList() = c.lines;
        ASSERT_TRUE(hand.SaveToFile(file));
        GF_WachlarzProjekt p;
        p.SetDefaults(true);
        ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
        EXPECT_EQ(p.PageDodatkoweStronyPlikiNum, c.pages) << c.what;
        // Both lists must have exactly as many entries as the count, even where the file held only
        // a name or only a file for a page.
        EXPECT_EQ(p.PageDodatkoweStronyPlikiNameItem.size(), c.pages) << c.what;
        EXPECT_EQ(p.PageDodatkoweStronyPlikiFilesItem.size(), c.pages) << c.what;
    }

    EditionScope edition("YV");
    const QString file = edition.Path("damaged.ovr");
    XJ_Settings hand;
    // The same rule for chart boxes: the count claims 2147483647 persons, but keys exist for
    // number 1 alone, so one person is loaded.
    hand.ActiveList() = {"Data_Count=2147483647", "Data_Numer_1=1", "Data_Imie_1=Jan"};
    ASSERT_TRUE(hand.SaveToFile(file));
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
    ASSERT_EQ(p.OsobyWykresu.Count(), 1);
    EXPECT_EQ(p.OsobyWykresu.GetPerson(0).Imie, "Jan");
}

TEST(ProjectFiles, ChartProjectComesBackWithItsPersons) {
    EditionScope edition("YV");
    GF_WachlarzProjekt saved;
    saved.SetDefaults(true);
    fillDistinct(saved, ChartProjectFields());
    fillBackground(saved.Tlo);
    saved.ZdjeciaOsobyStyle = 2;
    for (int i = 0; i < 15; ++i)
        saved.PageSchematGraficznyKolory[i] = 0x200000 + i;
    saved.OsobyWykresu.Add(chartPerson(1, 1, "Jan"));
    // The number is 1099511627777, too large for 32 bits, so cutting it to an int anywhere on the
    // way would be noticed.
    saved.OsobyWykresu.Add(chartPerson((qint64(1) << 40) + 1, 1, "Adam"));
    saved.OsobyWykresu.Add(chartPerson(2, 3, "Ewa"));
    saved.OsobyWykresu.GetPerson(1).Sufiks = "Jr.";
    const QString file = edition.Path("Przodkowie.qvx");
    ASSERT_TRUE(ExchangeProjectFile(saved, false, file, true));
    // Saving changes the project in memory too: it takes the path as its KsiegaFileName, and the
    // load below sets the same value.
    EXPECT_EQ(saved.KsiegaFileName, file);

    GF_WachlarzProjekt loaded;
    loaded.SetDefaults(true);
    loaded.OsobyWykresu.Add(chartPerson(9, 1, "Zbędny"));  // the load starts from the chart defaults
    ASSERT_TRUE(ExchangeProjectFile(loaded, true, file, true));
    expectSameFields(saved, loaded, ChartProjectFields(), true);
    expectSameBackground(saved.Tlo, loaded.Tlo);
    EXPECT_EQ(loaded.KsiegaFileName, file);
    EXPECT_EQ(loaded.ZdjeciaOsobyStyle, 2);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(loaded.PageSchematGraficznyKolory[i], 0x200000 + i);
    ASSERT_EQ(loaded.OsobyWykresu.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Persons are matched by position, so the check also covers their order in the chart.
        const YV_Osoba& a = saved.OsobyWykresu.GetPerson(i);
        const YV_Osoba& b = loaded.OsobyWykresu.GetPerson(i);
        EXPECT_EQ(b.Numer, a.Numer);
        EXPECT_EQ(b.Type, a.Type);
        EXPECT_EQ(b.Plec, a.Plec);
        EXPECT_EQ(b.Imie, a.Imie);
        EXPECT_EQ(b.Nazwisko, a.Nazwisko);
        EXPECT_EQ(b.Rodowe, a.Rodowe);
        EXPECT_EQ(b.Sufiks, a.Sufiks);
        EXPECT_EQ(b.UrData.ToStorageText(), a.UrData.ToStorageText());
        EXPECT_EQ(b.UrMsc, a.UrMsc);
        EXPECT_EQ(b.Zg, a.Zg);
        EXPECT_EQ(b.cZgData.ToStorageText(), a.cZgData.ToStorageText());
        EXPECT_EQ(b.ZgMsc, a.ZgMsc);
        EXPECT_EQ(b.ZwData.ToStorageText(), "#NN#");
        EXPECT_EQ(b.ZwMsc, a.ZwMsc);
        EXPECT_EQ(b.Zdjecie, a.Zdjecie);
        EXPECT_EQ(b.GetDescription(), "pierwsza\r\ndruga\r\nczwarta");
        EXPECT_EQ(b.OsobaID, -1);
    }
    const QStringList lines = fileLines(file);
    EXPECT_TRUE(lines.contains("Data_UrData_1=#101021900"));
    EXPECT_TRUE(lines.contains("Data_Numer_2=1099511627777"));
    // A description marks its line breaks with #$#$#, unlike the cover text and the attributes,
    // which use #@#. The two marks are not interchangeable in a file.
    EXPECT_TRUE(lines.contains("Data_Opis_1=pierwsza#$#$#druga#$#$#czwarta"));
    EXPECT_TRUE(lines.contains("Data_Zdjecie_1=local_jan.jpg"));
    // Only a box with a suffix has the key: the others are written as
    // before.
    EXPECT_TRUE(lines.contains("Data_Sufiks_2=Jr."));
    EXPECT_EQ(lines.filter("Data_Sufiks_").size(), 1);
}

TEST(ProjectFiles, ChartDefaultsFileKeepsTextsAndPersonsOut) {
    EditionScope edition("YV");
    GF_WachlarzProjekt own;
    own.SetDefaults(true);
    own.HeaderText = "Ród Kowalskich";
    own.MaxFontSize = 18;
    own.OsobyWykresu.Add(chartPerson(1, 1, "Jan"));
    ASSERT_TRUE(SaveUserDefaults(own));
    const QStringList lines = fileLines(DataRoot + "szablon.qvx");
    // The template still records how many persons the chart had, but holds none of their keys. The
    // load below must therefore not take the count as a reason to clear or add boxes: Anna stays.
    EXPECT_TRUE(lines.contains("Data_Count=1"));
    for (const char* key : {"Data_Numer_1", "Project_HeaderText", "Project_Header2Text", "Project_Footer1Text",
                            "Project_ProbanKsiegaMalzenska", "Project_ProbantAddRodzenstwo"})
        EXPECT_FALSE(hasKey(lines, key)) << key;

    GF_WachlarzProjekt other;
    other.SetDefaults(true);
    other.HeaderText = "Własny tytuł";
    other.OsobyWykresu.Add(chartPerson(1, 1, "Anna"));
    ASSERT_TRUE(LoadUserDefaults(other));
    EXPECT_EQ(other.MaxFontSize, 18);
    EXPECT_EQ(other.HeaderText, "Własny tytuł");
    ASSERT_EQ(other.OsobyWykresu.Count(), 1);
    EXPECT_EQ(other.OsobyWykresu.GetPerson(0).Imie, "Anna");
    EXPECT_TRUE(other.KsiegaFileName.isEmpty());
}

TEST(ProjectFiles, ChartFileOlderPhotoKeyAndMissingCount) {
    EditionScope edition("YV");
    const QString file = edition.Path("old.qvx");
    // Only the text 1 turns the older key into photo style 1; 0 and any other word, such as tak,
    // give 0.
    for (const char* value : {"1", "0", "tak"}) {
        XJ_Settings hand;
        hand.ActiveList() = {QString("Project_PageSchematGraficznyZdjeciaPokazAvatarPlci=") + value,
                             "Data_Numer_1=4"};
        ASSERT_TRUE(hand.SaveToFile(file));
        GF_WachlarzProjekt p;
        p.SetDefaults(true);
        ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
        EXPECT_EQ(p.ZdjeciaOsobyStyle, QString(value) == "1" ? 1 : 0) << value;
        EXPECT_EQ(p.OsobyWykresu.Count(), 0);  // no count, no persons
    }
    // A count beyond the stored persons gives no empty boxes for the rest;
    // a person with only some keys stored keeps its place.
    XJ_Settings hand;
    // Person 1 has a number and a type, person 2 only a first name, and nothing is stored for
    // person 3. The count of 3 thus shrinks to 2, and the second person keeps the default number
    // of -1.
    hand.ActiveList() = {"Data_Count=3", "Data_Numer_1=4", "Data_Type_1=1", "Data_Imie_2=Jan"};
    ASSERT_TRUE(hand.SaveToFile(file));
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
    ASSERT_EQ(p.OsobyWykresu.Count(), 2);
    EXPECT_EQ(p.OsobyWykresu.GetPerson(0).Numer, 4);
    EXPECT_EQ(p.OsobyWykresu.GetPerson(1).Numer, -1);
    EXPECT_EQ(p.OsobyWykresu.GetPerson(1).Imie, "Jan");
    EXPECT_TRUE(p.OsobyWykresu.GetPerson(1).Zdjecie.isEmpty());
}

TEST(ProjectFiles, TreeProjectKeepsItsKeysThenTheAttributes) {
    EditionScope edition("ZT");
    GF_WachlarzProjekt saved;
    saved.SetDefaults(true);
    fillDistinct(saved, TreeProjectFields());
    AddProjectAttribute(saved.Atrybuty, "Skala", "100");
    AddProjectAttribute(saved.Atrybuty, "Opis", "raz\r\ndwa\rtrzy");
    AddProjectAttribute(saved.Atrybuty, "Formuła", "a=b");
    const QString file = edition.Path("Drzewo.rlz");
    ASSERT_TRUE(ExchangeProjectFile(saved, false, file, true));

    GF_WachlarzProjekt loaded;
    loaded.SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(loaded, true, file, true));
    expectSameFields(saved, loaded, TreeProjectFields(), true);
    ASSERT_EQ(loaded.Atrybuty.size(), 3u);
    EXPECT_EQ(loaded.Atrybuty[1].Wartosc, "raz\r\ndwa\r\ntrzy");
    EXPECT_EQ(loaded.Atrybuty[2].Wartosc, "a=b");

    const QStringList lines = fileLines(file);
    // Ten project lines, 0 to 9, followed by the three attributes in the order they were added.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[0].startsWith("Project_KsiegaFileName="));
    EXPECT_TRUE(lines[9].startsWith("Project_OgraniczPokoleniaPotomkow="));
    EXPECT_EQ(lines[10], "Atr_Skala=100");
    EXPECT_EQ(lines[11], "Atr_Opis=raz#@#dwa#@#trzy");
}

TEST(ProjectFiles, TreeDefaultsFileHoldsOnlyAttributes) {
    EditionScope edition("ZT");
    GF_WachlarzProjekt own;
    own.SetDefaults(true);
    own.ProbantID = 12;
    AddProjectAttribute(own.Atrybuty, "Skala", "80");
    ASSERT_TRUE(SaveUserDefaults(own));
    // The whole file is compared: the tree template holds no Project_ line at all, so the
    // ProbantID of 12 cannot reach another project.
    EXPECT_EQ(fileLines(DataRoot + "custom_settings.rlz"), QStringList({"Atr_Skala=80"}));

    GF_WachlarzProjekt fresh;
    fresh.SetDefaults(true);
    // An attribute list is replaced as a whole by a load, so Stary must be gone afterwards and not
    // stand beside Skala.
    AddProjectAttribute(fresh.Atrybuty, "Stary", "1");
    ASSERT_TRUE(LoadUserDefaults(fresh));
    ASSERT_EQ(fresh.Atrybuty.size(), 1u);
    EXPECT_EQ(fresh.Atrybuty[0].Nazwa, "Skala");
    EXPECT_EQ(fresh.ProbantID, -1);
    EXPECT_EQ(fresh.OgraniczPokoleniaPrzodkow, -1);
}

TEST(ProjectFiles, MissingFileLoadsNothingAndUnwritableFileFails) {
    EditionScope edition("UQ");
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    p.HeaderText = "bez zmian";
    // A missing file is not an error for a load: it returns true and the project stays as it was.
    // Callers that need the file to exist cannot tell from the result.
    EXPECT_TRUE(ExchangeProjectFile(p, true, edition.Path("brak.ovb"), true));
    EXPECT_EQ(p.HeaderText, "bez zmian");
    // The folders in this path do not exist, so nothing can be written and the save reports it by
    // returning false.
    EXPECT_FALSE(ExchangeProjectFile(p, false, edition.Path("brak/folderu/x.ovb"), true));
}
