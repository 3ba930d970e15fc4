/*
 * Exercises the project-file functions without opening a window: listing and sorting a folder,
 * moving loose PDFs, checking names, deleting and renaming projects, and turning command-line
 * arguments into project settings. The folder tests share a fixture that points the global data
 * folders into the home of an EditionScope before the test body runs, so the paths built from
 * those globals lead there. The delete, rename and PDF tests put real files on disk, call the
 * function and look at the disk again, checking what had to stay as well as what had to go. The
 * sort and command-line tests work on values in memory.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <unistd.h>

#include "ProgramTexts.h"
#include "ProjectTestSupport.h"
#include "projects/CommandLineRequest.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectFileCommands.h"
#include "projects/ProjectList.h"
#include "platform/Paths.h"

namespace {

// Creates the missing parent folders, then a file of one byte. Without a valid time the file keeps
// the moment of writing, which is enough where a test does not look at dates.
void writeFile(const QString& path, const QDateTime& modified = QDateTime()) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    file.flush();  // a later flush would stamp the file again
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QStringList names(const std::vector<FileListItem>& items) {
    QStringList out;
    for (const FileListItem& item : items)
        out << item.Nazwa;
    return out;
}

// The edition member is constructed before SetUp runs, so its home path can already be read there.
// DataRoot is joined without a slash, hence the trailing one in "/Dane/".
class ProjectFolder : public ::testing::Test {
protected:
    void SetUp() override { ProgramStartup::SetDataFolders(edition.home.Path() + "/Dane/"); }
    QString project(const QString& name) const { return ProjectsFolder + "/" + name + ".rlz"; }
    QString media(const QString& name) const { return DataRoot + "Multimedia/files_" + name; }

    EditionScope edition{"ZT"};
};

}  // namespace

TEST_F(ProjectFolder, ListsTheEditionsFilesWithTheirTimes) {
    // Two files should be listed and three entries left out: another extension, a file in a
    // subfolder, and a folder whose name merely ends in .rlz. The 30 seconds check that the time
    // is cut to minutes, and the spaces around Nowakowie that the shown name is trimmed.
    writeFile(project("Kowalscy"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30)));
    writeFile(project(" Nowakowie "), QDateTime(QDate(2023, 1, 1), QTime(8, 0)));
    writeFile(ProjectsFolder + "/inny.ovb");
    writeFile(ProjectsFolder + "/pod/ukryty.rlz");
    QDir().mkpath(ProjectsFolder + "/folder.rlz");

    std::vector<FileListItem> items = ListFolderFiles(ProjectsFolder, "rlz");
    SortFileList(items, DefaultFileListSort);
    ASSERT_EQ(names(items), (QStringList{"Kowalscy", "Nowakowie"}));
    EXPECT_EQ(items[0].Data, "2024-03-05 14:07");
    EXPECT_EQ(items[1].Plik, project(" Nowakowie "));  // the file as it is named
}

TEST(FileListSort, ColumnsAndDirections) {
    // Dates are text with the year first, so comparing them as text also puts them in time order.
    // Name order and date order are the same for these three items.
    std::vector<FileListItem> items = {
        {"2024-01-02 10:00", "beta", ""}, {"2023-05-01 09:00", "Alfa", ""}, {"2025-01-01 00:00", "gamma", ""}};
    SortFileList(items, SortByName);
    EXPECT_EQ(names(items), (QStringList{"Alfa", "beta", "gamma"}));
    SortFileList(items, SortByName + SortDescending);
    EXPECT_EQ(names(items), (QStringList{"gamma", "beta", "Alfa"}));
    // The list is in descending order at this point, so the sort by date has to reverse it to
    // pass; from an ascending list it would pass without doing anything.
    SortFileList(items, SortByDate);
    EXPECT_EQ(names(items), (QStringList{"Alfa", "beta", "gamma"}));
    SortFileList(items, 7);  // no such column: order kept
    EXPECT_EQ(names(items), (QStringList{"Alfa", "beta", "gamma"}));

    // "Nazwa" A-Z, again Z-A, then "Data" ascending; "LP" changes nothing.
    int p = DefaultFileListSort;
    // The parameter holds column and direction in one number: the column itself is ascending, the
    // column plus ten descending. Choosing the current column flips 2 to 12, another column starts
    // ascending, and column 0 leaves the parameter as it was.
    p = NextSortParameter(p, 2);
    EXPECT_EQ(p, 2);
    p = NextSortParameter(p, 2);
    EXPECT_EQ(p, 12);
    p = NextSortParameter(p, 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(NextSortParameter(p, 0), 1);
    EXPECT_EQ(NextSortParameter(11, 1), 1);  // newest first, then oldest first
}

TEST_F(ProjectFolder, StrayPdfFilesMoveIntoThePdfFolder) {
    writeFile(DataRoot + "drzewo.pdf");
    writeFile(DataRoot + "zajety.pdf");
    // The name is already taken in the PDF folder, so the loose file has to stay in the data root
    // instead of replacing the one there.
    writeFile(PublicationsFolder + "/zajety.pdf");
    MovePdfFilesToPublicationsFolder();
    EXPECT_FALSE(QFile::exists(DataRoot + "drzewo.pdf"));
    EXPECT_TRUE(QFile::exists(PublicationsFolder + "/drzewo.pdf"));
    EXPECT_TRUE(QFile::exists(DataRoot + "zajety.pdf"));
}

// A PDF folder another user swapped for his link into a folder not his
// gets no stray PDF: it stays where it is.
TEST_F(ProjectFolder, StrayPdfFilesGoNowhereALinkAnotherUserPlantedLeads) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    writeFile(DataRoot + "drzewo.pdf");
    const QString elsewhere = edition.home.Path() + "/gdzie_indziej";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The real folder has to go first, because symlink fails when the name exists.
    ASSERT_TRUE(QDir(PublicationsFolder).removeRecursively());
    // A trailing separator would make symlink look for a folder of that name instead of creating
    // the link.
    const QByteArray link = QFile::encodeName(Platform::ExcludeTrailingSeparator(PublicationsFolder));
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), link.constData()), 0);
    // lchown changes the owner of the link itself; chown would follow it and change the folder it
    // leads to.
    ASSERT_EQ(lchown(link.constData(), 12345, 12345), 0);
    MovePdfFilesToPublicationsFolder();
    EXPECT_TRUE(QFile::exists(DataRoot + "drzewo.pdf"));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(ProjectFolder, NewNamesAreChecked) {
    writeFile(project("Kowalscy"));
    writeFile(project("Nowakowie"));
    QDir().mkpath(media("Sierota"));  // left behind by a project long gone
    struct Case {
        QString name;
        ProjectNameCheck check;
    } cases[] = {
        {"Kowalscy", ProjectNameCheck::Unchanged}, {"", ProjectNameCheck::Empty},
        {"a/b", ProjectNameCheck::InvalidCharacters}, {"a|b", ProjectNameCheck::InvalidCharacters},
        {"Nowakowie", ProjectNameCheck::Exists},   {"Sierota", ProjectNameCheck::MediaFolderTaken},
        {"Zieliński", ProjectNameCheck::Ok},
    };
    // Kowalscy exists on disk and still has to give Unchanged, not Exists, so the project's own
    // name must be recognised before the search for a file of that name.
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewProjectName("Kowalscy", c.name), c.check) << c.name.toStdString();
    EXPECT_EQ(ProjectNameMessage(ProjectNameCheck::InvalidCharacters, "a/b"),
              QStringLiteral("Nazwa projektu nie może zawierać znaków: \\ / : * ? \" < > | "));
    EXPECT_TRUE(ProjectNameMessage(ProjectNameCheck::Exists, "Nowakowie")
                    .startsWith(QStringLiteral("Projekt o nazwie [Nowakowie] już istnieje!")));
}

TEST_F(ProjectFolder, DeleteRemovesTheFileAndItsOwnMediaFolder) {
    writeFile(project("X"));
    writeFile(media("X") + "/local_a.jpg");
    // The name begins with the deleted project's name, so a match by prefix would wrongly take
    // this folder too.
    writeFile(media("X Y") + "/local_b.jpg");  // another project's folder
    writeFile(media("uuid-1234") + "/local_c.jpg");
    ASSERT_TRUE(DeleteProjectFiles(project("X")));
    EXPECT_FALSE(QFile::exists(project("X")));
    EXPECT_FALSE(QDir(media("X")).exists());
    EXPECT_TRUE(QFile::exists(media("X Y") + "/local_b.jpg"));
    EXPECT_TRUE(QFile::exists(media("uuid-1234") + "/local_c.jpg"));

    // Subfolders keep the folder (and what is in them).
    writeFile(project("Z"));
    // Files directly in the media folder are deleted even when a subfolder keeps the folder itself
    // in place.
    writeFile(media("Z") + "/local_a.jpg");
    writeFile(media("Z") + "/pod/plik.jpg");
    ASSERT_TRUE(DeleteProjectFiles(project("Z")));
    EXPECT_FALSE(QFile::exists(media("Z") + "/local_a.jpg"));
    EXPECT_TRUE(QFile::exists(media("Z") + "/pod/plik.jpg"));

    // Deleting a project whose file does not exist reports failure.
    EXPECT_FALSE(DeleteProjectFiles(project("brak")));
}

TEST_F(ProjectFolder, RenameMovesTheMediaFolderOrNothing) {
    writeFile(project("Stary"));
    writeFile(media("Stary") + "/local_a.jpg");
    QString error;
    ASSERT_TRUE(RenameProjectFiles(project("Stary"), "Nowy", &error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(project("Nowy")));
    EXPECT_TRUE(QFile::exists(media("Nowy") + "/local_a.jpg"));
    EXPECT_FALSE(QDir(media("Stary")).exists());

    // Another project's media folder is never replaced or merged into.
    QDir().mkpath(media("Cudzy"));
    // Cudzy has a media folder but no project file, so the refusal must come from the folder
    // alone, and the project file must still have its old name afterwards.
    EXPECT_FALSE(RenameProjectFiles(project("Nowy"), "Cudzy", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(project("Nowy")));
    EXPECT_FALSE(QFile::exists(project("Cudzy")));
    EXPECT_TRUE(QFile::exists(media("Nowy") + "/local_a.jpg"));

    // A media folder that cannot move puts the project file back: here the
    // folder's new name is too long for the file system ("files_" is longer
    // than the project file's extension), whoever runs the test.
    const QString longName(250, QLatin1Char('n'));
    // With a limit of 255 bytes for a name, the project file still fits at 250 + 4 = 254, while
    // "files_" makes the folder 256. So the file can be renamed and the folder cannot, which is
    // the case that needs the step back.
    EXPECT_FALSE(RenameProjectFiles(project("Nowy"), longName, &error));
    EXPECT_TRUE(QFile::exists(project("Nowy")));
    EXPECT_FALSE(QFile::exists(project(longName)));
    EXPECT_TRUE(QFile::exists(media("Nowy") + "/local_a.jpg"));
    EXPECT_TRUE(error.contains("Nazwa projektu nie została zmieniona")) << error.toStdString();

    // The same when the folder above them may not be written to.
    QFile::setPermissions(DataRoot + "Multimedia", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool moved = RenameProjectFiles(project("Nowy"), "Trzeci", &error);
    // Write permission comes back before the checks, so that a failed check does not leave a
    // folder that cannot be emptied.
    QFile::setPermissions(DataRoot + "Multimedia",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!moved) {  // (a user who may write anywhere moves it)
        EXPECT_TRUE(QFile::exists(project("Nowy")));
        EXPECT_FALSE(QFile::exists(project("Trzeci")));
        EXPECT_TRUE(error.contains("Nazwa projektu nie została zmieniona"));
    }
}

TEST(CommandLine, RequestIntoTheProject) {
    GF_WachlarzProjekt project;
    project.SetDefaults(true);
    // CommandLineParameters gives an empty list for fewer than four arguments, as the
    // three-argument call further down shows. The fifth, FAMILY or SIBLINGS, is optional.
    QStringList parameters = CommandLineParameters({"NEWPROJECT", "VK", "/dane/rodzina.vk", "25", "FAMILY"});
    ASSERT_EQ(ApplyCommandLineRequest(project, parameters), CommandLineResult::Applied);
    EXPECT_EQ(project.ProbantID, 25);
    EXPECT_EQ(project.VKGEDCOMFileName, "/dane/rodzina.vk");
    EXPECT_TRUE(project.ProbanKsiegaMalzenska);
    EXPECT_FALSE(project.ProbantAddRodzenstwo);
    EXPECT_TRUE(project.ZLiniiPolecen);
    // 36 characters are 32 hexadecimal digits and four hyphens, so the identifier is kept without
    // braces.
    EXPECT_EQ(project.ProjektUUID.size(), 36);
    EXPECT_TRUE(parameters.at(0).isEmpty());  // used once
    EXPECT_EQ(ApplyCommandLineRequest(project, parameters), CommandLineResult::NoRequest);

    // Fresh defaults clear the flags of the first request, otherwise FAMILY would still be set
    // when SIBLINGS is checked.
    project.SetDefaults(true);
    parameters = CommandLineParameters({"NEWPROJECT", "GED", "/dane/drzewo.ged", "@I7@", "SIBLINGS"});
    ASSERT_EQ(ApplyCommandLineRequest(project, parameters), CommandLineResult::Applied);
    EXPECT_EQ(project.GEDCOM_ID, "@I7@");
    // A GED person is kept as text in GEDCOM_ID, and the numeric id stays at -1.
    EXPECT_EQ(project.ProbantID, -1);
    EXPECT_TRUE(project.ProbantAddRodzenstwo);
    EXPECT_FALSE(project.ProbanKsiegaMalzenska);

    EXPECT_TRUE(CommandLineParameters({"NEWPROJECT", "VK", "/dane/rodzina.vk"}).isEmpty());
    // The keyword is compared with its case, so the lower-case form is no request.
    parameters = CommandLineParameters({"newproject", "VK", "/dane/rodzina.vk", "25"});
    EXPECT_EQ(ApplyCommandLineRequest(project, parameters), CommandLineResult::NoRequest);
}

TEST(CommandLine, KinmaraPersonMustBeAnInteger) {
    LoadProgramTexts();
    GF_WachlarzProjekt project;
    project.SetDefaults(true);
    // Kept to show that a refused request leaves the project's data file as it was.
    const QString dataFile = project.VKGEDCOMFileName;
    QStringList parameters = CommandLineParameters({"NEWPROJECT", "VK", "/dane/rodzina.vk", "I25"});
    EXPECT_EQ(ApplyCommandLineRequest(project, parameters), CommandLineResult::InvalidPersonId);
    EXPECT_EQ(project.VKGEDCOMFileName, dataFile);
    EXPECT_FALSE(project.ZLiniiPolecen);
    // A refused request is used up like an accepted one, so it cannot be tried again later.
    EXPECT_TRUE(parameters.at(0).isEmpty());
    EXPECT_TRUE(InvalidPersonIdMessage("I25").contains("[I25]"));
}
