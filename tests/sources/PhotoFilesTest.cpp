/*
 * Checks how VK_Baza turns a stored photo path into a file to show: GetPhotoFile returns local
 * paths unchanged, and for a web address it may ask the user, download and cache. A local HTTP
 * server stands in for the internet and ScriptedAnswers for the user, and both record what reached
 * them, so the tests can also prove that nothing was asked or fetched. The answers to all photos
 * stay in the model and steer its later calls.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../core/LocalHttpServer.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/Miniatury.h"
#include "sources/VK_Baza.h"

namespace {

// The values are the positions of the choices in the question, so they must keep the order of its
// buttons.
enum { Tak = 0, TakNaWszystkie = 1, Nie = 2, NieNaWszystkie = 3 };

class PhotoFiles : public ::testing::Test {
protected:
    void SetUp() override {
        LoadProgramTexts();
        server = std::make_unique<LocalHttpServer>([](const HttpRequestRecord& r) {
            if (r.path.startsWith("/missing"))
                return HttpReplySpec{404, "", "text/plain"};
            // The body repeats the path, so a saved file shows which address it came from.
            return HttpReplySpec{200, "PICTURE:" + r.path, "image/jpeg"};
        });
        model.PlikBazy = "/d/rodzina.vk8";
        model.FolderZdjec = dir.path() + "/Download/";
    }
    int add(const QString& path) {
        const int id = int(model.Multimedia.size()) + 1;
        model.AddMedia(id, path);
        return id;
    }
    // Builds the expected cache name independently of GetPhotoFile. The database path is hashed
    // together with the address, so one address used in two databases gives two files. FolderZdjec
    // is joined as it stands and has to end with a slash.
    QString cachedName(const QString& address, const QString& extension) const {
        return model.FolderZdjec + GetTextMD5(model.PlikBazy + address) + extension;
    }

    QTemporaryDir dir;
    std::unique_ptr<LocalHttpServer> server;
    VK_Baza model;
};

}  // namespace

TEST_F(PhotoFiles, StoredPathsComeBackAsTheyAre) {
    ScriptedAnswers answers;
    EXPECT_EQ(model.GetPhotoFile(-1, true), "");
    EXPECT_EQ(model.GetPhotoFile(42, true), "");
    const int file = add("C:\\zdjecia\\a.jpg");
    EXPECT_EQ(model.GetPhotoFile(file, true), "C:\\zdjecia\\a.jpg");
    // Downloading is allowed here, yet none of the three qualifies: after the last dot come
    // "jpg?size=2" and "tiff2", and for "/photo" the last dot belongs to the host 127.0.0.1.
    const QString query = server->Url("/a.jpg?size=2");
    const QString tiff = server->Url("/a.tiff2");
    const QString noName = server->Url("/photo");
    for (const QString& address : {query, tiff, noName})
        EXPECT_EQ(model.GetPhotoFile(add(address), true), address) << address.toStdString();
    const int web = add(server->Url("/a.jpg"));
    EXPECT_EQ(model.GetPhotoFile(web, false), server->Url("/a.jpg")) << "not allowed to download here";
    // Without a folder to save in, the address comes back even though the call allows downloading.
    model.FolderZdjec.clear();
    EXPECT_EQ(model.GetPhotoFile(web, true), server->Url("/a.jpg"));
    EXPECT_TRUE(answers.Requests().empty());
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(PhotoFiles, DownloadsAfterTheUserAgrees) {
    ScriptedAnswers answers;
    const QString a = server->Url("/zdjecia/a.jpg"), b = server->Url("/b.jpeg");
    const int ida = add(a), idb = add(b);

    answers.Push(Tak);
    const QString fileA = model.GetPhotoFile(ida, true);
    EXPECT_EQ(fileA, cachedName(a, ".jpg"));
    QFile f(fileA);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "PICTURE:/zdjecia/a.jpg");
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].caption, "Pobieranie zdjęć z internetu");
    EXPECT_TRUE(answers.Requests()[0].text.contains(" / zdjecia / a.jpg"));
    EXPECT_TRUE(answers.Requests()[0].text.contains("http://127.0.0.1"));

    EXPECT_EQ(answers.Requests()[0].choices, (QStringList{"Tak", "Tak na wszystkie", "Nie", "Nie na wszystkie"}));

    // Cached: no question, no request.
    EXPECT_EQ(model.GetPhotoFile(ida, true), fileA);
    EXPECT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(server->Requests().size(), 1u);

    // "Nie" asks again next time; "Tak na wszystkie" stops asking.
    answers.Push(Nie);
    EXPECT_EQ(model.GetPhotoFile(idb, true), b);
    answers.Push(TakNaWszystkie);
    EXPECT_EQ(model.GetPhotoFile(idb, true), cachedName(b, ".jpeg"));
    EXPECT_TRUE(model.TakNaWszystkie);
    const int idc = add(server->Url("/c.png"));
    EXPECT_EQ(model.GetPhotoFile(idc, true), cachedName(server->Url("/c.png"), ".png"));
    // Three questions for four downloadable photo requests since the cached one: b was asked about
    // twice, a once at the start, and c not at all.
    EXPECT_EQ(answers.Requests().size(), 3u);

    // A failed download leaves no file and gives the address.
    const QString missing = server->Url("/missing.jpg");
    EXPECT_EQ(model.GetPhotoFile(add(missing), true), missing);
    EXPECT_FALSE(QFile::exists(cachedName(missing, ".jpg")));
}

TEST_F(PhotoFiles, NoToAllStopsDownloadingForTheRun) {
    ScriptedAnswers answers;
    const QString a = server->Url("/a.jpg");
    const int ida = add(a);
    answers.Push(Tak);
    ASSERT_EQ(model.GetPhotoFile(ida, true), cachedName(a, ".jpg"));
    answers.Push(NieNaWszystkie);
    const int idb = add(server->Url("/b.jpg"));
    EXPECT_EQ(model.GetPhotoFile(idb, true), server->Url("/b.jpg"));
    EXPECT_FALSE(model.PobieranieWlaczone);
    EXPECT_EQ(model.GetPhotoFile(ida, true), a) << "even a cached copy is no longer used";
    EXPECT_EQ(answers.Requests().size(), 2u);
    // Clear empties the model's data but must not lift the refusal, which holds for later
    // databases too.
    model.Clear();
    EXPECT_FALSE(model.PobieranieWlaczone);
}

TEST_F(PhotoFiles, CachedNamesArePlainFileNames) {
    ScriptedAnswers answers;
    answers.Push(TakNaWszystkie);
    // The last dot lies before a "/": no extension, nothing is cached.
    const QString address = server->Url("/a.b/c");
    // Taking ".b/c" as the extension would put a slash into the cache name, pointing into a folder
    // instead of naming a file.
    EXPECT_EQ(model.GetPhotoFile(add(address), true), address);
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(PhotoFiles, MultimediaPathsAreBesideTheDatabase) {
    model.OtwartyPlik = "/d/rodzina.vk8";
    // The marker "[#]" stands for the multimedia folder beside the open database. It counts only
    // at the start of a path, and a backslash, a blank or nothing after it gives exactly one
    // slash.
    EXPECT_EQ(model.ResolveMediaPath("[#]\\zdjecia\\a.jpg"), "/d/multimedia/zdjecia/a.jpg");
    EXPECT_EQ(model.ResolveMediaPath("[#]"), "/d/multimedia/");
    EXPECT_EQ(model.ResolveMediaPath("[#] zdjecia/ślub 1940.jpg"), "/d/multimedia/zdjecia/ślub 1940.jpg");
    EXPECT_EQ(model.ResolveMediaPath("/home/a.jpg"), "/home/a.jpg");
    EXPECT_EQ(model.ResolveMediaPath("http://x.pl/[#]a.jpg"), "http://x.pl/[#]a.jpg");
    EXPECT_EQ(model.ResolveMediaPath(""), "");
}

TEST_F(PhotoFiles, TheQuestionSpeaksTheInterfaceLanguage) {
    ScriptedAnswers answers;
    LangManager().Load(BuiltInLanguageTable(), "EN");
    model.GetPhotoFile(add(server->Url("/a.jpg")), true);
    // The language table is shared by the tests, so the usual texts return before the first
    // ASSERT, which would leave the test early on failure. The recorded question keeps its English
    // words.
    LoadProgramTexts();
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].caption, "Downloading photos from the Internet");
    EXPECT_TRUE(answers.Requests()[0].text.startsWith("Do you want to download the photo from the Internet?\n\n"));
    EXPECT_EQ(answers.Requests()[0].choices, (QStringList{"Yes", "Yes to all", "No", "No to all"}));
}
