/*
 * Exercises the online helpers against a LocalHttpServer, and the archive unpacking on zip files
 * built here. ServerOverride sends requests meant for the maker's server to the local one; the
 * test then checks both the request the server recorded and the state the helper left behind. That
 * state (LastReplyStatus, LastReplyMessage, ReplyExtraKeys) is shared by the whole program, so
 * tests fill it with old values first to see whether a call clears it. The unpacking tests look at
 * the disk for what was written and what was left alone.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProgressBar>
#include <QTemporaryDir>
#include <functional>

#include <sys/stat.h>

#include "core/LocalHttpServer.h"
#include "core/OnlineHelpers.h"
#include "core/ZipUnpack.h"
#include "platform/windows/ProgressPanel.h"

namespace {

// Points the maker's server at the local test server for the test's lifetime.
class ServerOverride {
public:
    explicit ServerOverride(const QString& url) { qputenv("QUORVANE_SERVER_URL", url.toUtf8()); }
    // Unsets the variable and does not bring back an earlier value. With two of these in one test,
    // the later address counts until the first of them is destroyed.
    ~ServerOverride() { qunsetenv("QUORVANE_SERVER_URL"); }
};

// An archive of the entries; `modes` gives Unix permission bits of some of
// them, `stored` keeps the entries uncompressed (their bytes readable in
// the archive).
QByteArray makeZip(const QTemporaryDir& dir, const QList<QPair<QByteArray, QByteArray>>& entries,
                   const QMap<QByteArray, unsigned>& modes = {}, bool stored = false) {
    // The same file name is used for every archive in `dir` and truncated each time; callers work
    // with the returned bytes, so a later call does not disturb them.
    const QByteArray path = (dir.path() + "/made.zip").toUtf8();
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // libzip does not copy the buffers it is given and reads them only in zip_close(), so the data
    // is held here until then.
    std::vector<QByteArray> keep;
    keep.reserve(size_t(entries.size()));
    for (const auto& [name, data] : entries) {
        keep.push_back(data);
        // A name ending in a slash becomes a folder entry; its data is ignored.
        if (name.endsWith('/')) {
            zip_dir_add(zip, name.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* src = zip_source_buffer(zip, keep.back().constData(), keep.back().size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (stored)
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits of the attributes, and 0100000 marks a regular
        // file. For 0777 the value is 0100777 shifted left by 16.
        if (modes.contains(name))
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(0100000 | modes[name]) << 16);
    }
    // The archive is written to disk only here, so it cannot be read back earlier.
    zip_close(zip);
    QFile f(QString::fromUtf8(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Leaves values no test server sends, so a test can tell a state that was cleared or replaced from
// one that was not touched.
void setStaleReply() {
    LastReplyStatus = "OLD";
    LastReplyMessage = "old";
}

}  // namespace

TEST(StrStrList, KeepsFirstValueAndOrdersByCodeUnits) {
    UTILStrStrList list;
    list.Add("b", "1");
    list.Add("A", "2");
    list.Add("a", "3");
    // A key already present keeps its value, so "b" stays "1" and the count stays 3.
    list.Add("b", "changed");
    ASSERT_EQ(list.Count(), 3);
    // "A" (65) comes before "a" (97) and "b" (98); upper and lower case are different keys.
    EXPECT_EQ(list.KeyAt(0), "A");
    EXPECT_EQ(list.KeyAt(1), "a");
    EXPECT_EQ(list.KeyAt(2), "b");
    EXPECT_EQ(list.ValueOf("b"), "1");
    EXPECT_EQ(list.ValueOf("B"), "");
    EXPECT_TRUE(list.Contains("A"));
    EXPECT_FALSE(list.Contains("c"));
    // A position outside the list reads as empty text, and setting one (3 of 0 to 2) changes
    // nothing and adds nothing.
    EXPECT_EQ(list.KeyAt(-1), "");
    EXPECT_EQ(list.ValueAt(3), "");
    list.SetValueAt(3, "x");
    list.SetValueAt(1, "y");
    EXPECT_EQ(list.ValueOf("a"), "y");
    EXPECT_EQ(list.Count(), 3);
}

TEST(OnlineHelpers, ServerAddressFollowsTheEnvironmentForTheMakerOnly) {
    // Cleared first, so that a value from the surroundings does not hide the default address.
    qunsetenv("QUORVANE_SERVER_URL");
    EXPECT_EQ(ServerRequestUrl(MakerServerHost, "/vkprint.php").toString(),
              "https://" + MakerServerHost + "/vkprint.php");
    // The override ends in a slash and the path begins with one; the result must hold just one.
    // Nothing is sent, as only the address is built.
    ServerOverride override("http://127.0.0.1:9/");
    EXPECT_EQ(ServerRequestUrl(MakerServerHost, "/akt.php?akc=check&id=ZT").toString(),
              "http://127.0.0.1:9/akt.php?akc=check&id=ZT");
    EXPECT_EQ(ServerRequestUrl("other.example", "/x").toString(), "https://other.example/x");
}

TEST(OnlineHelpers, PostFormSendsFieldsInKeyOrderAndReadsTheReply) {
    LocalHttpServer server([](const HttpRequestRecord&) {
        return HttpReplySpec{200, R"({"status":"OK","msg":"cennik","token":"T1","price":12.5,)"
                                  R"("items":["a","b",3]})"};
    });
    ASSERT_TRUE(server.IsListening());
    ServerOverride override(server.BaseUrl());
    UTILStrStrList fields;
    fields.Add("user", "Zażółć");
    fields.Add("action", "getprice");
    fields.Add("Action", "X");
    // The caller names the extra reply keys it wants, and the call fills in their values. A key
    // the reply lacks must lose its old value, so "missing" starts out as "stale".
    ReplyExtraKeys.Clear();
    ReplyExtraKeys.Add("price", "");
    ReplyExtraKeys.Add("missing", "stale");
    // The reply's items are added after what the list already holds.
    QStringList items{"kept"};

    const QString token = PostFormGetToken(MakerServerHost, "/vkprint.php", fields, &items, "items", true);

    EXPECT_EQ(token, "T1");
    EXPECT_EQ(LastReplyStatus, "OK");
    EXPECT_EQ(LastReplyMessage, "cennik");
    // Numbers in the reply arrive as text: 12.5 as "12.5", and the 3 in the list as "3".
    EXPECT_EQ(ReplyExtraKeys.ValueOf("price"), "12.5");
    EXPECT_EQ(ReplyExtraKeys.ValueOf("missing"), "");
    EXPECT_EQ(items, QStringList({"kept", "a", "b", "3"}));
    ASSERT_EQ(server.Requests().size(), 1u);
    const HttpRequestRecord& r = server.Requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/vkprint.php");
    EXPECT_TRUE(r.headers.value("content-type").startsWith("multipart/form-data"));
    const auto parts = r.FormParts();
    ASSERT_EQ(parts.size(), 3);
    // The fields go out in the list's key order, not in the order they were added: "Action",
    // "action", "user".
    EXPECT_EQ(parts[0].first, "Action");
    EXPECT_EQ(parts[1].first, "action");
    EXPECT_EQ(parts[2].first, "user");
    EXPECT_EQ(QString::fromUtf8(parts[2].second), "Zażółć");
    // The keys outlive the test, so they are removed for the next one.
    ReplyExtraKeys.Clear();
}

TEST(OnlineHelpers, PostFormErrorRepliesAndMissingServer) {
    struct Case {
        int status;
        QByteArray body;
        QString token, replyStatus, replyMessage;
    } cases[] = {
        {500, R"({"status":"E","msg":"m","token":"ignored"})", "", "E", "m"},
        {200, "<html>not json</html>", "", "", ""},
        {404, "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Each case has its own server and override, both gone before the next case begins.
        LocalHttpServer server([&](const HttpRequestRecord&) { return HttpReplySpec{c.status, c.body}; });
        ServerOverride override(server.BaseUrl());
        setStaleReply();
        EXPECT_EQ(PostFormGetToken(MakerServerHost, "/vkprint.php", UTILStrStrList()), c.token) << c.status;
        EXPECT_EQ(LastReplyStatus, c.replyStatus) << c.status;
        EXPECT_EQ(LastReplyMessage, c.replyMessage) << c.status;
    }

    // Nobody listens: the request gets no reply and leaves the state empty.
    quint16 closedPort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    ServerOverride override(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    setStaleReply();
    EXPECT_EQ(PostFormGetToken(MakerServerHost, "/vkprint.php", UTILStrStrList()), "");
    EXPECT_EQ(LastReplyStatus, "");
    EXPECT_EQ(LastReplyMessage, "");
}

TEST(OnlineHelpers, UploadReportsProgressAndOutcome) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/zlecenie.pdf";
    // Three megabytes do not arrive in one piece, so the transfer has a course to report.
    QByteArray content(3 * 1024 * 1024, 'x');
    content.replace(0, 5, "%PDF-");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The server waits before it answers, so the polling sees the finished
    // transfer before the reply.
    LocalHttpServer server([](const HttpRequestRecord&) {
        // The status 500 also shows that the JSON in an error reply reaches the caller after an
        // upload.
        return HttpReplySpec{500, R"({"status":"OK","msg":"https://druk/zlecenie/7"})", "application/json", 400};
    });
    ServerOverride override(server.BaseUrl());
    QProgressBar bar;
    bar.setRange(0, 100);
    std::vector<int> shown;
    // Keeps each value the bar takes, in order, so that its course can be checked after the call.
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int v) { shown.push_back(v); });
    UTILStrStrList fields;
    fields.Add("user", "u1");
    fields.Add("action", "addzlecenie");

    EXPECT_EQ(UploadFileWithProgress(ProgressBarReport(&bar), MakerServerHost, "/vkprint.php", fields, file, "zlecenie"), "");

    EXPECT_EQ(LastReplyStatus, "OK");
    EXPECT_EQ(LastReplyMessage, "https://druk/zlecenie/7");
    ASSERT_FALSE(shown.empty());
    // The bar goes to 100 only at the end. The transfer itself may bring it to 95 at most, and the
    // rest stands for the wait for the reply.
    EXPECT_EQ(shown.back(), 100);
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_LE(shown[i], 95);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 95), shown.end()) << "the finished transfer shows 95";
    ASSERT_EQ(server.Requests().size(), 1u);
    const HttpRequestRecord& r = server.Requests()[0];
    const auto parts = r.FormParts();
    ASSERT_EQ(parts.size(), 4);
    // The form fields come first in key order, then the file's name and last its content.
    EXPECT_EQ(parts[0].first, "action");
    EXPECT_EQ(parts[1].first, "user");
    EXPECT_EQ(parts[2].first, "filename");
    EXPECT_EQ(parts[2].second, "zlecenie");
    EXPECT_EQ(parts[3].first, "file");
    EXPECT_EQ(parts[3].second, content);
}

TEST(OnlineHelpers, UploadFailures) {
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{200, R"({"status":"OK"})"}; });
    ServerOverride override(server.BaseUrl());
    QProgressBar bar;
    setStaleReply();
    // A file that cannot be read ends the call before any request is made.
    UploadFileWithProgress(ProgressBarReport(&bar), MakerServerHost, "/vkprint.php", UTILStrStrList(), "/nonexistent/plik.pdf", "z");
    EXPECT_EQ(LastReplyStatus, "ERROR");
    EXPECT_EQ(LastReplyMessage, "Nie można wczytać pliku!");
    EXPECT_TRUE(server.Requests().empty());

    QTemporaryDir dir;
    QFile f(dir.path() + "/a.pdf");
    f.open(QIODevice::WriteOnly);
    f.write("pdf");
    f.close();
    quint16 closedPort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    // Takes over from the override above, so the second upload finds nobody listening.
    ServerOverride closed(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    UploadFileWithProgress(ProgressBarReport(&bar), MakerServerHost, "/vkprint.php", UTILStrStrList(), f.fileName(), "z");
    EXPECT_EQ(LastReplyStatus, "ERROR");
    // The bar is filled even when the upload fails, so its value says nothing about the outcome.
    EXPECT_EQ(bar.value(), 100);
}

TEST(OnlineHelpers, UploadBarShowsNinetyFivePercentOfTheTransfer) {
    // The result is cut, not rounded: 50 gives 47.5 and so 47, and 99 gives 94.05 and so 94.
    const std::pair<int, int> cases[] = {{0, 0}, {50, 47}, {99, 94}, {100, 95}};
    for (auto [percent, bar] : cases)
        EXPECT_EQ(UploadBarValue(percent), bar) << percent;
}

TEST(OnlineHelpers, DownloadToFile) {
    LocalHttpServer server([](const HttpRequestRecord& r) {
        if (r.path == "/missing.jpg")
            return HttpReplySpec{404, "no", "text/plain"};
        return HttpReplySpec{200, "JPEGDATA", "image/jpeg"};
    });
    QTemporaryDir dir;
    // Neither "cache" nor "sub" exists yet; the download has to create them.
    const QString target = dir.path() + "/cache/sub/a.jpg";

    setStaleReply();
    EXPECT_TRUE(DownloadToFile(server.Url("/a.jpg"), target, true));
    EXPECT_EQ(LastReplyStatus, "");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "JPEGDATA");
    f.close();

    // The last argument tells whether a file already at the target is good enough. With true
    // nothing is fetched and the call still succeeds; with false it is fetched again.
    EXPECT_TRUE(DownloadToFile(server.Url("/a.jpg"), target, true));
    EXPECT_EQ(server.Requests().size(), 1u) << "an existing file is not fetched again";
    EXPECT_TRUE(DownloadToFile(server.Url("/a.jpg"), target, false));
    EXPECT_EQ(server.Requests().size(), 2u);

    const QString missing = dir.path() + "/b.jpg";
    // The body of the 404 reply must not end up in the target file.
    EXPECT_FALSE(DownloadToFile(server.Url("/missing.jpg"), missing, false));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(DownloadToFile("not an address", missing, false));
}

TEST(OnlineHelpers, DownloadAndUnzip) {
    QTemporaryDir dir;
    const QByteArray good = makeZip(dir, {{"Graphviz/", ""},
                                         {"Graphviz/bin/dot", "#!/bin/sh\n"},
                                         {"Graphviz/readme.txt", "czytaj"}});
    // An end-of-archive record alone: 4 bytes of signature and 18 zero bytes, 22 in all. It is a
    // valid archive without entries, and DownloadAndUnzip() must report it as a failure.
    const QByteArray empty("PK\x05\x06" + QByteArray(18, '\0'));
    LocalHttpServer server([&](const HttpRequestRecord& r) {
        if (r.path == "/g.zip")
            return HttpReplySpec{200, good, "application/zip"};
        if (r.path == "/empty.zip")
            return HttpReplySpec{200, empty, "application/zip"};
        // Any other path, such as /bad.zip, gets a successful reply whose body is not an archive.
        return HttpReplySpec{200, "this is no zip", "application/zip"};
    });
    const QString target = dir.path() + "/out";
    EXPECT_TRUE(DownloadAndUnzip(server.Url("/g.zip"), target));
    QFile readme(target + "/Graphviz/readme.txt");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_EQ(readme.readAll(), "czytaj");
    EXPECT_TRUE(QFile::exists(target + "/Graphviz/bin/dot"));

    EXPECT_FALSE(DownloadAndUnzip(server.Url("/empty.zip"), dir.path() + "/e"));
    EXPECT_FALSE(DownloadAndUnzip(server.Url("/bad.zip"), dir.path() + "/b"));
}

// No caller may read an earlier request's outcome as the answer to this one.
TEST(OnlineHelpers, EveryOperationForgetsTheLastReply) {
    QTemporaryDir dir;
    QFile existing(dir.path() + "/a.jpg");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("x");
    existing.close();
    quint16 closedPort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    // The connection is refused at once, so the two downloads below fail without a server.
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/p.zip").arg(closedPort);
    const struct {
        const char* name;
        std::function<void()> run;
    } operations[] = {
        {"GenerateUuidText", [] { GenerateUuidText(); }},
        {"FileSha256Hex", [&] { FileSha256Hex(existing.fileName()); }},
        {"FilesEqualBySha256", [&] { FilesEqualBySha256(existing.fileName(), existing.fileName()); }},
        {"DownloadAndUnzip", [&] { DownloadAndUnzip(nowhere, dir.path() + "/out"); }},
        {"DownloadToFile", [&] { DownloadToFile(nowhere, dir.path() + "/b.jpg", true); }},
    };
    for (const auto& op : operations) {
        setStaleReply();
        op.run();
        EXPECT_EQ(LastReplyStatus, "") << op.name;
        EXPECT_EQ(LastReplyMessage, "") << op.name;
    }
    // A file already there is no download: nothing is asked, nothing forgotten.
    setStaleReply();
    // The address leads nowhere, so success can only come from the file that is already there.
    EXPECT_TRUE(DownloadToFile(nowhere, existing.fileName(), true));
    EXPECT_EQ(LastReplyStatus, "OLD");
}

TEST(ZipUnpack, NothingIsWrittenOutsideTheTargetFolder) {
    QTemporaryDir dir;
    const QString outside = dir.path() + "/evil.txt";
    // From the target folder both of the first two names lead one level up, to `outside`: "a/.."
    // cancels out and the next ".." leaves the folder.
    const QByteArray zip = makeZip(dir, {{"../evil.txt", "x"},
                                        {"a/../../evil.txt", "x"},
                                        {"/tmp/evil-absolute.txt", "x"},
                                        {"ok/plik.txt", "dobry"}});
    const QString target = dir.path() + "/target";
    EXPECT_EQ(UnzipArchive(zip, target).Written, 1);
    EXPECT_FALSE(QFile::exists(outside));
    // An absolute name is refused, not moved to a place below the target.
    EXPECT_FALSE(QFile::exists(target + "/tmp/evil-absolute.txt"));
    EXPECT_TRUE(QFile::exists(target + "/ok/plik.txt"));
}

namespace {
// The text for a missing file keeps it apart from an empty one in the comparisons.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
}  // namespace

// A damaged entry is reported and leaves the file it would replace as it
// was; the others are written, and the download counts as failed.
TEST(ZipUnpack, ADamagedEntryKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.path() + "/target";
    ASSERT_TRUE(QDir().mkpath(target + "/bin"));
    QFile old(target + "/bin/dot");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary program");
    old.close();

    // Stored without compression, so that the entry's bytes can be found in the archive and one of
    // them changed.
    QByteArray zip = makeZip(dir, {{"bin/dot", "NOWY PROGRAM " + QByteArray(5000, 'n')}, {"readme.txt", "czytaj"}},
                             {}, true);
    const qsizetype at = zip.indexOf("NOWY PROGRAM");
    ASSERT_GT(at, 0);
    // The content is 13 bytes of text and 5000 times "n", so position 2000 lies among the "n" and
    // "X" really changes it.
    zip[at + 2000] = 'X';  // the checksum no longer holds
    const UnzipResult result = UnzipArchive(zip, target);
    EXPECT_EQ(result.Failed, QStringList{"bin/dot"});
    EXPECT_EQ(result.Written, 1);
    EXPECT_FALSE(result.Complete());
    EXPECT_EQ(fileBytes(target + "/bin/dot"), "stary program");
    EXPECT_EQ(fileBytes(target + "/readme.txt"), "czytaj");
    // Hidden files are listed too, as a temporary file might be one.
    EXPECT_EQ(QDir(target + "/bin").entryList(QDir::Files | QDir::Hidden), QStringList{"dot"}) << "no temporary file left";

    LocalHttpServer server([&](const HttpRequestRecord&) { return HttpReplySpec{200, zip, "application/zip"}; });
    // The readme is written again here, but one failed entry is enough to make the whole download
    // fail.
    EXPECT_FALSE(DownloadAndUnzip(server.Url("/g.zip"), target));
    EXPECT_EQ(fileBytes(target + "/bin/dot"), "stary program");
}

// An archive that would unpack to more than a gigabyte or a hundred times
// its size writes nothing; an entry that gives more than it claimed stops
// there and is not put in place.
TEST(ZipUnpack, UnpackedSizeIsCapped) {
    QTemporaryDir dir;
    // A hundred times 2 MB is 200 MB, below the gigabyte. A hundred times 50 MB would be about 5
    // GB, so there the gigabyte holds.
    EXPECT_EQ(UnzipLimit(2 * 1024 * 1024), 200 * 1024 * 1024);
    EXPECT_EQ(UnzipLimit(qint64(50) * 1024 * 1024), qint64(1) << 30);

    const QByteArray bomb = makeZip(dir, {{"a.txt", "mała"}, {"zera.bin", QByteArray(4 * 1024 * 1024, '\0')}});
    // Makes sure the zeros were packed tightly enough: the big entry alone is then over the limit
    // of a hundred times the archive's size.
    ASSERT_LT(bomb.size() * 100, 4 * 1024 * 1024);
    const UnzipResult refused = UnzipArchive(bomb, dir.path() + "/bomb");
    EXPECT_TRUE(refused.TooLarge);
    EXPECT_EQ(refused.Written, 0);
    // The small entry comes first in the archive, so its absence shows that the total is checked
    // before anything is written.
    EXPECT_FALSE(QFile::exists(dir.path() + "/bomb/a.txt"));

    // The central directory says 100 bytes; the data holds 60,000.
    const QByteArray content = "ZAWARTOSC" + QByteArray(60000, 'z');
    QByteArray lying = makeZip(dir, {{"duzy.txt", content}}, {}, true);
    // The archive has one entry, so the last central directory header is the one that belongs to
    // it.
    const qsizetype central = lying.lastIndexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    const quint32 claimed = 100;
    // The unpacked size stands 24 bytes into that header, lowest byte first; 100 becomes 64 00 00
    // 00 in hex.
    for (int i = 0; i < 4; ++i)
        lying[central + 24 + i] = char((claimed >> (8 * i)) & 0xFF);
    const UnzipResult cut = UnzipArchive(lying, dir.path() + "/lie");
    EXPECT_FALSE(cut.Complete());
    EXPECT_FALSE(QFile::exists(dir.path() + "/lie/duzy.txt"));
}

// Files get the user's default permissions: an archive's write bits for
// all are not applied; a program stays executable for whom the mask allows.
TEST(ZipUnpack, FilesGetTheDefaultPermissions) {
    QTemporaryDir dir;
    // With the mask 022 set here the expected modes do not depend on the user's setting: 0666
    // becomes 0644 and 0777 becomes 0755.
    const mode_t mask = umask(022);
    const QByteArray zip =
        makeZip(dir, {{"bin/dot", "#!/bin/sh\n"}, {"dane.txt", "x"}}, {{"bin/dot", 0777}, {"dane.txt", 0666}});
    const QString target = dir.path() + "/out";
    const UnzipResult result = UnzipArchive(zip, target);
    // The mask belongs to the whole process. It is put back before the first ASSERT, which could
    // leave the test early.
    umask(mask);
    ASSERT_TRUE(result.Complete());
    const auto mode = [](const QString& path) {
        struct stat st;
        // Only the permission bits are kept, without the file type. A file that cannot be examined
        // gives 0, which matches neither expected mode.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
    };
    EXPECT_EQ(mode(target + "/dane.txt"), 0644u);
    EXPECT_EQ(mode(target + "/bin/dot"), 0755u);
}

TEST(OnlineHelpers, FileDigests) {
    QTemporaryDir dir;
    // The file is closed when the lambda returns, so its content is on disk before a digest is
    // taken.
    auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(dir.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    };
    const QString a = write("a", "abc"), b = write("b", "abc"), c = write("c", "abd");
    EXPECT_EQ(FileSha256Hex(a), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(FilesEqualBySha256(a, b));
    EXPECT_FALSE(FilesEqualBySha256(a, c));
    EXPECT_EQ(FileSha256Hex(dir.path() + "/none"), "");
    // A file that cannot be read has an empty digest, so two missing files count as equal, while a
    // missing and an existing one do not. Callers that need the files to exist must check that
    // themselves.
    EXPECT_TRUE(FilesEqualBySha256(dir.path() + "/none", dir.path() + "/none2"));
    EXPECT_FALSE(FilesEqualBySha256(a, dir.path() + "/none"));
    const QString uuid = GenerateUuidText();
    // 32 hex digits and 4 hyphens, without braces around them.
    EXPECT_EQ(uuid.size(), 36);
    EXPECT_NE(uuid, GenerateUuidText());
}
