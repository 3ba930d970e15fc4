/*
 * Checks the records behind the ancestors chart: a box is a YV_Osoba, looked up by its number and
 * kind, and YV_Baza holds the boxes in the order they were added. The early tests fill boxes by
 * hand and look up photos, descriptions, partners and children. The later ones let AddFromModel
 * turn a genealogy record into a box, which also brings the photo into a named project's media
 * folder. That folder depends on the project's file name or UUID, so the name is set before a
 * photo is imported.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DataFileTestSupport.h"
#include "ProjectTestSupport.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VK_Baza.h"

TEST(ChartPersons, PhotoPathResolvesOnlyLocalCopies) {
    EditionScope edition("YV");
    GF_WachlarzProjekt p;
    p.KsiegaFileName = edition.Path("Projekty/Kowalscy.qvx");
    YV_Osoba o;
    EXPECT_EQ(o.GetPhotoPath(false, p), "");
    o.AddPhoto("");
    EXPECT_TRUE(o.Zdjecie.isEmpty());
    o.AddPhoto("local_jan.jpg");
    o.AddPhoto("/zdjecia/drugie.jpg");
    // The folder is named after the project file without its extension, Kowalscy.qvx giving
    // files_Kowalscy, and the true argument below returns the stored name without the folder.
    EXPECT_EQ(o.GetPhotoPath(false, p), DataRoot + "Multimedia/files_Kowalscy/local_jan.jpg");
    EXPECT_EQ(o.GetPhotoPath(true, p), "local_jan.jpg");
    // A project UUID takes precedence over the file name: the same stored photo now resolves under
    // files_{ABC}.
    p.ProjektUUID = "{ABC}";
    EXPECT_EQ(o.GetPhotoPath(false, p), DataRoot + "Multimedia/files_{ABC}/local_jan.jpg");

    YV_Osoba other;
    other.AddPhoto("Local_jan.jpg");  // the prefix is case-sensitive
    EXPECT_EQ(other.GetPhotoPath(false, p), "Local_jan.jpg");
    other.Zdjecie = {"/zdjecia/jan.jpg"};
    EXPECT_EQ(other.GetPhotoPath(false, p), "/zdjecia/jan.jpg");
}

TEST(ChartPersons, DescriptionUsesTheFirstText) {
    YV_Osoba o;
    EXPECT_EQ(o.GetDescription(), "");
    o.SetDescription("pierwszy");
    EXPECT_EQ(o.Opis, QStringList({"pierwszy"}));
    o.Opis.append("drugi");
    o.SetDescription("nowy");
    // Setting the description replaces entry 0 and leaves later texts in place; on an empty list
    // it creates that entry.
    EXPECT_EQ(o.Opis, QStringList({"nowy", "drugi"}));
    o.Clear();
    EXPECT_TRUE(o.Opis.isEmpty());
    EXPECT_EQ(o.Numer, -1);
    EXPECT_TRUE(o.UrData.IsEmpty());
}

TEST(ChartPersons, PartnerBoxes) {
    YV_Baza baza;
    for (auto [number, kind] : {std::pair<qint64, int>{1, 1}, {1, 2}, {6, 1}, {7, 1}, {7, 2}}) {
        YV_Osoba o;
        o.Numer = number;
        o.Type = kind;
        baza.Add(o);
    }
    // Partners are neighbours, an even number and the next odd one, of the same kind: 6 finds 7
    // and 7 finds 6. Box 7 of kind 2 gets null because no 6 of kind 2 was added.
    EXPECT_EQ(baza.FindChartSpouse(6, 1, false), &baza.GetPerson(3));
    EXPECT_EQ(baza.FindChartSpouse(7, 1, false), &baza.GetPerson(2));
    EXPECT_EQ(baza.FindChartSpouse(7, 2, false), nullptr);
    EXPECT_EQ(baza.FindChartSpouse(1, 1, false), nullptr);  // the single probant has no partner box
    // For a couple both partners carry number 1, so the search switches kind instead of number.
    EXPECT_EQ(baza.FindChartSpouse(1, 1, true), &baza.GetPerson(1));
    EXPECT_EQ(baza.FindChartSpouse(1, 2, true), &baza.GetPerson(0));
    EXPECT_EQ(baza.FindPerson(7, 2), &baza.GetPerson(4));
}

TEST(ChartPersons, ChildrenAndCountsByKind) {
    YV_Baza baza;
    for (auto [number, kind] : {std::pair<qint64, int>{2, 3}, {2, 1}, {1, 3}, {2, 3}, {5, 2}}) {
        YV_Osoba o;
        o.Numer = number;
        o.Type = kind;
        baza.Add(o);
    }
    EXPECT_EQ(baza.FindChild(2), &baza.GetPerson(0));  // the first of two, not the side-1 father
    EXPECT_EQ(baza.FindChild(1), &baza.GetPerson(2));
    // Number 5 exists, but with kind 2; only kind 3 counts as a child, here indexes 0, 2 and 3.
    EXPECT_EQ(baza.FindChild(5), nullptr);
    EXPECT_EQ(baza.CountChildren(), 3);
    EXPECT_EQ(baza.CountOfKind(2), 1);
    EXPECT_EQ(baza.CountOfKind(10), 0);

    YV_Osoba o;
    o.Zdjecie = {"a.jpg", "b.jpg"};
    o.RemovePhoto(2);
    o.RemovePhoto(-1);
    EXPECT_EQ(o.GetPhotoCount(), 2);
    o.RemovePhoto(0);
    EXPECT_EQ(o.Zdjecie, QStringList({"b.jpg"}));
}

TEST(ChartPersons, BoxesFromTheGenealogyModel) {
    EditionScope edition("YV");
    const QString photo = edition.Path("Zdjęcia/Jan.JPG");
    QDir().mkpath(edition.Path("Zdjęcia"));
    {
        // The inner scope destroys the QFile, which closes it, so the bytes are in the file before
        // the import copies the photo.
        QFile file(photo);
        file.open(QIODevice::WriteOnly);
        file.write("jpeg");
    }
    VK_Baza model;
    model.AddMedia(3, photo);
    VK_Osoba jan;
    jan.ID = 17;
    jan.Imie = "Jan";
    jan.Nazwisko = "Kowalski";
    jan.Rodowe = "Kowalski";
    jan.Sufiks = "Jr.";
    jan.Plec = 1;
    jan.DataUr.FromStorageText("#101021900");
    jan.MiejsceUr = "Kraków";
    jan.Zmarla = 1;
    jan.DataZg.FromStorageText("#300001950");
    jan.MiejsceZg = "Gdańsk";
    jan.MiejscePochowku = "Rakowice";
    jan.IdZdjecieDomyslne = 3;
    VK_Rodzina family;
    family.DataSlubu.FromStorageText("#105051925");
    family.MiejsceSlubu = "Wilno";

    GF_WachlarzProjekt project;
    project.KsiegaFileName = edition.Path("Projekty/Kowalscy.qvx");
    YV_Baza& baza = project.OsobyWykresu;
    baza.AddFromModel(model, project, jan, &family, 2, 1);
    // The same number and kind may be added twice: both boxes are kept. The second gets no family,
    // which shows that marriage place and date come from that argument and not from the person.
    baza.AddFromModel(model, project, jan, nullptr, 2, 1);
    ASSERT_EQ(baza.Count(), 2);
    const YV_Osoba& box = baza.GetPerson(0);
    EXPECT_EQ(box.OsobaID, 17);
    EXPECT_EQ(box.Numer, 2);
    EXPECT_EQ(box.Type, 1);
    EXPECT_EQ(box.Imie, "Jan");
    EXPECT_EQ(box.Sufiks, "Jr.");
    EXPECT_EQ(box.Plec, 1);
    EXPECT_TRUE(box.Zg);
    EXPECT_EQ(box.UrData.ToStorageText(), "#101021900");
    EXPECT_EQ(box.cZgData.ToStorageText(), "#300001950");
    EXPECT_EQ(box.ZgMsc, "Gdańsk");
    EXPECT_EQ(box.MiejscePochowku, "Rakowice");
    EXPECT_EQ(box.ZwMsc, "Wilno");
    EXPECT_EQ(box.ZwData.ToStorageText(), "#105051925");
    // Jan.JPG is stored as local_jan.jpg, in lower case with the prefix that makes GetPhotoPath
    // look in the media folder, and the next check finds the copy there.
    EXPECT_EQ(box.Zdjecie, QStringList({"local_jan.jpg"}));
    EXPECT_TRUE(QFile::exists(box.GetPhotoPath(false, project)));
    EXPECT_TRUE(baza.GetPerson(1).ZwMsc.isEmpty());
    EXPECT_TRUE(baza.GetPerson(1).ZwData.IsEmpty());

    // An unnamed project keeps the photo where it is.
    GF_WachlarzProjekt unnamed;
    unnamed.OsobyWykresu.AddFromModel(model, unnamed, jan, nullptr, 1, 1);
    EXPECT_EQ(unnamed.OsobyWykresu.GetPerson(0).Zdjecie, QStringList({photo}));
}

// A photo the data file names that is a folder, a named pipe or a link to a
// device is not taken into the chart, with a project of its own media folder
// or without: it is never opened, and the user is told its path once.
TEST(ChartPersons, APhotoThatIsNoRegularFileIsLeftOutAndTold) {
    EditionScope edition("YV");
    MemoryCeiling ceiling;
    const QString folder = edition.Path("Zdjęcia/folder.jpg");
    ASSERT_TRUE(QDir().mkpath(folder));
    // /dev/zero never reports an end of file, so reading this link to the end would not finish.
    const QString zeros = edition.Path("zera.jpg");
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    WatchedPipe pipe(edition.Path("potok.jpg"));
    ASSERT_TRUE(pipe.Created());
    for (const QString& photo : {folder, zeros, pipe.Path()}) {
        ScriptedAnswers answers;
        VK_Baza model;
        model.AddMedia(3, photo);
        VK_Osoba jan;
        jan.ID = 17;
        jan.Imie = "Jan";
        jan.IdZdjecieDomyslne = 3;
        GF_WachlarzProjekt named;
        named.KsiegaFileName = edition.Path("Projekty/Kowalscy.qvx");
        named.OsobyWykresu.AddFromModel(model, named, jan, nullptr, 2, 1);
        GF_WachlarzProjekt unnamed;
        unnamed.OsobyWykresu.AddFromModel(model, unnamed, jan, nullptr, 2, 1);
        EXPECT_TRUE(named.OsobyWykresu.GetPerson(0).Zdjecie.isEmpty()) << photo.toStdString();
        EXPECT_TRUE(unnamed.OsobyWykresu.GetPerson(0).Zdjecie.isEmpty()) << photo.toStdString();
        // Two imports into two projects name the same photo, yet one message is expected for both.
        ASSERT_EQ(answers.Texts().size(), 1) << photo.toStdString();
        EXPECT_TRUE(answers.Texts().first().contains("[" + photo + "]")) << answers.Texts().first().toStdString();
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
}
