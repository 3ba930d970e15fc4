// relavo-dev book: a book made through the wizard offscreen, its facts as JSON.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "projects/XJSettings.h"

namespace {
QString sample(const QString& extension) { return SourcePath("resources/samples/rodzina_nowakow." + extension); }
}  // namespace

TEST(BookProbe, MakesTheBookAndTellsItsFacts) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    const ProbeRun run = RunProbe({"book", sample("vk8"), "--probant", "17", "--edition", "UQ"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QString pdf = json["pdf"].toString();
    EXPECT_TRUE(pdf.endsWith("/Orvalis/Księgi/Nowak Paweł ur. 16-lip-1990 r. ID 17.pdf")) << pdf.toStdString();
    EXPECT_TRUE(json["project"].toString().endsWith("/Orvalis/Projekty/Nowak Paweł ur. 16-lip-1990 r. ID 17.ovb"));
    EXPECT_GE(json["pages"].toInt(), 1);
    EXPECT_EQ(json["persons"].toInt(), 11);
    EXPECT_GT(json["indexGroups"].toInt(), 0);
    EXPECT_GE(json["indexEntries"].toInt(), json["persons"].toInt() - 1);
    EXPECT_GT(json["peakMemoryMB"].toDouble(), 0);
    EXPECT_TRUE(json["seconds"].toObject().contains("persons"));
    // The places of the book go to the user's place dictionary, as the
    // program writes it, and nothing is told.
    EXPECT_TRUE(json["placesFile"].toString().endsWith("/Orvalis/Projekty/miejsca.txt"))
        << json["placesFile"].toString().toStdString();
    EXPECT_GT(json["places"].toInt(), 0);
    EXPECT_FALSE(json.contains("messages")) << QJsonDocument(json["messages"].toArray()).toJson().toStdString();
    // The sections' pages add up to the book.
    int pages = 0;
    for (const QJsonValue& section : json["sections"].toArray())
        pages += section.toObject()["pages"].toInt();
    EXPECT_EQ(pages, json["pages"].toInt());

    const ProbeRun descendants = RunProbe({"book", SourcePath("tests/data/gedcom/dwa_zwiazki.ged"), "--probant", "I1",
                                           "--edition", "QJ"});
    ASSERT_EQ(descendants.status, 0) << descendants.err.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(descendants.out).object()["pdf"].toString().endsWith(" ID I1.pdf"));
}

TEST(BookProbe, AFailureExitsWithTheWizardsMessage) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    const ProbeRun missing = RunProbe({"book", sample("vk8"), "--probant", "999", "--edition", "UQ"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("Nie można wczytać danych probanta ze wskazanego pliku!"))
        << missing.err.toStdString();
    const ProbeRun usage = RunProbe({"book", sample("vk8"), "--probant", "17"});
    EXPECT_EQ(usage.status, 2);
}

// A book project names its book; a name that climbs out of the books'
// folder (here, into a folder of the test's own) writes nothing there, in
// either edition: the project's name is refused, and the book is not made.
TEST(BookProbe, AProjectNameLeadingOutOfTheFoldersWritesNothingThere) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    const struct {
        QString edition, probant;
    } editions[] = {{"UQ", "17"}, {"QJ", "1"}};
    for (const auto& e : editions) {
        QTemporaryDir target;
        // Enough ".." to reach the root from any data folder, then down into the target.
        const QString name = QString("../").repeated(40) + target.path().mid(1) + "/victim";
        const QString project = target.filePath("wrogi." + QString(e.edition == "UQ" ? "ovb" : "nsb"));
        XJ_Settings file;
        file.ActiveList() = {"Project_KsiegaFileName=" + name, "Project_ProbantID=" + e.probant,
                             "Project_VKGEDCOMFileName=" + sample("vk8")};
        ASSERT_TRUE(file.SaveToFile(project));
        const ProbeRun run = RunProbe({"book", "--project", project, "--edition", e.edition});
        EXPECT_EQ(run.status, 1) << e.edition.toStdString() << run.out.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(name)) << run.err.toStdString();
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{QFileInfo(project).fileName()})
            << e.edition.toStdString();
    }
}

// Font sizes no font chooser gives (2^31 - 1 pt and more) in the header,
// the person list and the index: the book is made at the largest size the
// chooser takes, without the fitting steps running down from 2^31.
TEST(BookProbe, AProjectWithFontsOfBillionsOfPointsMakesItsBook) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    QTemporaryDir folder;
    const QString project = folder.filePath("olbrzymie.ovb");
    XJ_Settings file;
    file.ActiveList() = {"Project_KsiegaFileName=Olbrzymie", "Project_ProbantID=17",
                         "Project_VKGEDCOMFileName=" + sample("vk8"),
                         "Project_HeaderFont=Tahoma, 2147483647pt",
                         "Project_PageWykazOsobTextyFont=Tahoma, 2147483647pt",
                         "Project_PageIndeksItemFont=Tahoma, 99999999999999pt"};
    ASSERT_TRUE(file.SaveToFile(project));
    const ProbeRun run = RunProbe({"book", "--project", project, "--edition", "UQ"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_TRUE(json["pdf"].toString().endsWith("/Księgi/Olbrzymie.pdf")) << json["pdf"].toString().toStdString();
    EXPECT_GE(json["pages"].toInt(), 1);
    EXPECT_EQ(json["persons"].toInt(), 11);
}

// A line of 80 generations on A6 at the default margins: the wizard refuses
// the page, naming one that holds every part of this very book, the person
// list's numbers of 25 digits too; on that page the book is made.
TEST(BookProbe, TheBookIsMadeOnThePageItsRefusalNames) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    QTemporaryDir folder;
    const QString data = folder.filePath("linia.ged");
    ASSERT_EQ(RunProbe({"gen-gedcom", "line", "80", data}).status, 0);
    const auto book = [&](const QString& width, const QString& height) {
        const QString project = folder.filePath("linia.ovb");
        XJ_Settings file;
        file.ActiveList() = {"Project_Szerokosc=" + QString(width).replace('.', '#'),
                             "Project_Wysokosc=" + QString(height).replace('.', '#')};
        EXPECT_TRUE(file.SaveToFile(project));
        return RunProbe({"book", data, "--probant", "P", "--edition", "UQ", "--project", project});
    };
    const ProbeRun refused = book("10.5", "14.8");
    ASSERT_EQ(refused.status, 1);
    const QString message = QString::fromUtf8(refused.err);
    double width = 0, height = 0;
    ASSERT_TRUE(PageNamedByRefusal(message, width, height)) << message.toStdString();
    const ProbeRun made = book(QString::number(width, 'f', 2), QString::number(height, 'f', 2));
    EXPECT_EQ(made.status, 0) << width << " × " << height << ": " << made.err.toStdString();
}

// The files a book project names, and the place dictionary of the projects'
// folder, may be pipes or devices: the title picture and a picture page
// that are named pipes, text pages that are a named pipe and /dev/zero, and
// a place dictionary that is a named pipe. The book is made at once without
// them, and each is named in a message.
TEST(BookProbe, NamedFilesThatAreNoRegularFilesAreSkippedAndTold) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    TempHome home;
    const QString projects = home.DocumentsFolder() + "/Orvalis/Projekty";
    ASSERT_TRUE(QDir().mkpath(projects + "/txt"));
    WatchedPipe title(home.Path() + "/tytul.png");
    WatchedPipe picture(home.Path() + "/strona.jpg");
    WatchedPipe textPage(projects + "/txt/#potok.txt");
    // The run writes the place dictionary back: a pipe, never a device.
    WatchedPipe places(projects + "/miejsca.txt");
    ASSERT_TRUE(title.Created() && picture.Created() && textPage.Created() && places.Created());
    const QString zeros = projects + "/txt/#zera.txt";
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));

    const QString project = home.Path() + "/strony.ovb";
    XJ_Settings file;
    file.ActiveList() = {"Project_KsiegaFileName=Strony", "Project_ProbantID=17",
                         "Project_VKGEDCOMFileName=" + sample("vk8"), "Project_ShowPageStronaGlowna=1",
                         "Project_PageTitleIMGType=8", "Project_PageTitleIMGFile=" + title.Path(),
                         "Project_ShowPageDodatkoweStrony=1", "Project_PageDodatkoweStronyPlikiNum=3",
                         "Project_PageDodatkoweStronyPlikiNameItem_1=Potok",
                         "Project_PageDodatkoweStronyPlikiFilesItem_1=#potok.txt",
                         "Project_PageDodatkoweStronyPlikiNameItem_2=Zera",
                         "Project_PageDodatkoweStronyPlikiFilesItem_2=#zera.txt",
                         "Project_PageDodatkoweStronyPlikiNameItem_3=Obraz",
                         "Project_PageDodatkoweStronyPlikiFilesItem_3=" + picture.Path()};
    ASSERT_TRUE(file.SaveToFile(project));

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.Path());
    env.insert("XDG_CONFIG_HOME", home.ConfigFolder());
    env.insert("XDG_DOCUMENTS_DIR", home.DocumentsFolder());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.Path());
    process.setProcessEnvironment(env);
    process.start(ProbePath(), {"book", "--project", project, "--edition", "UQ"});
    // /dev/zero read whole would fill the memory: the run is stopped long before.
    const bool ended = process.waitForFinished(60000);
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended) << "the book waited on a pipe";
    const QString err = QString::fromUtf8(process.readAllStandardError());
    ASSERT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(title.Opened() || picture.Opened() || textPage.Opened() || places.Opened())
        << "a pipe was opened to be read";
    EXPECT_FALSE(QFileInfo(places.Path()).isFile()) << "the pipe was written over";
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_TRUE(QFileInfo(json["pdf"].toString()).isFile());
    QStringList messages;
    for (const QJsonValue& message : json["messages"].toArray())
        messages << message.toString();
    for (const QString& path : {title.Path(), picture.Path(), textPage.Path(), zeros, places.Path()})
        EXPECT_GE(messages.filter("[" + path + "]").size(), 1) << path.toStdString() << "\n"
                                                               << messages.join("\n").toStdString();
}

// The title picture and the page background behind links to /dev/zero: the
// book is made without them, and each is told once, by the path the project
// gives (the wizard's preview and the book both meet the title picture).
TEST(BookProbe, PicturesBehindLinksToADeviceAreToldOnceByTheirOwnPath) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    QTemporaryDir dir;
    const QString title = dir.filePath("tytul.png");
    const QString background = dir.filePath("tlo.jpg");
    for (const QString& link : {title, background})
        ASSERT_TRUE(QFile::link("/dev/zero", link));
    const QString project = dir.filePath("obrazy.ovb");
    XJ_Settings file;
    file.ActiveList() = {"GF_Background_Type=2", "GF_Background_Texture=23",
                         "GF_Background_TextureCustomFile=" + background, "Project_KsiegaFileName=Obrazy",
                         "Project_ProbantID=17", "Project_VKGEDCOMFileName=" + sample("vk8"),
                         "Project_ShowPageStronaGlowna=1", "Project_PageTitleIMGType=8",
                         "Project_PageTitleIMGFile=" + title};
    ASSERT_TRUE(file.SaveToFile(project));
    const ProbeRun run = RunProbe({"book", "--project", project, "--edition", "UQ"}, {60, 4000LL << 20});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QStringList messages;
    for (const QJsonValue& message : json["messages"].toArray())
        messages << message.toString();
    for (const QString& path : {title, background})
        EXPECT_EQ(messages.filter("[" + path + "]").size(), 1) << path.toStdString() << "\n"
                                                               << messages.join("\n").toStdString();
    EXPECT_TRUE(messages.filter("[/dev/zero]").isEmpty()) << messages.join("\n").toStdString();
}
