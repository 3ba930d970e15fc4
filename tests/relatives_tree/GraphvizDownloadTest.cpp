/*
 * Clicks through the dialog that downloads a Graphviz package and unpacks it under a data root,
 * using zip archives built on the spot and a local HTTP server. The fixture supplies a temporary
 * folder, the expected path of dot and an environment variable that redirects the download.
 * Success means that dot exists at that path after unpacking, not merely that the transfer worked.
 * Any other outcome shows one error message and leaves the dialog open for another try.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/LocalHttpServer.h"
#include "relatives_tree/windows/FormAskForDownloadGraphiviz.h"

namespace {

// A zip archive as packed on Windows: no Unix permissions on its entries.
QByteArray makeZip(const QString& folder, const QList<QPair<QByteArray, QByteArray>>& entries) {
    const QByteArray path = (folder + "/package.zip").toUtf8();
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The final 0 given to zip_source_buffer means libzip neither copies nor frees the data, and
    // it reads the bytes only in zip_close. This vector keeps them alive until then.
    std::vector<QByteArray> keep;
    keep.reserve(size_t(entries.size()));
    for (const auto& [name, data] : entries) {
        keep.push_back(data);
        zip_source_t* source = zip_source_buffer(zip, keep.back().constData(), keep.back().size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8);
        // Marks the entry as made on DOS with no attributes, so unpacking gets no execute bit from
        // the archive and has to set it for dot itself.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_DOS, 0);
    }
    // The archive is written to disk only here, so the file can be read back only after this call.
    zip_close(zip);
    QFile file(QString::fromUtf8(path));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

// The dialog as the main window opens it, over a data root in a fresh
// folder; the package comes from the local server through the address
// override, whatever address the dialog was given.
class GraphvizDownload : public ::testing::Test {
protected:
    void SetUp() override {
        // The root lies one level below the temporary folder, so an entry that climbs out with
        // "../" would land in dir, where the tests can look for it.
        root = dir.path() + "/Dane/";
        dot = root + "Graphviz/bin/dot";
    }
    // The variable belongs to the whole process and would otherwise redirect downloads in later
    // tests.
    void TearDown() override { qunsetenv("QUORVANE_PACKAGE_URL"); }

    // May be called again while the dialog is open, as the failure test does before each click, so
    // the address has to be read when the download starts.
    void serve(LocalHttpServer& server, const QString& path) {
        qputenv("QUORVANE_PACKAGE_URL", server.Url(path).toUtf8());
    }

    QTemporaryDir dir;
    QString root, dot;
    ScriptedAnswers answers;
};

}  // namespace

TEST_F(GraphvizDownload, UnpacksThePackageAndClosesWhenDotIsThere) {
    // The first two entries belong to the package. The others point outside the root:
    // "Graphviz/../../evil2.txt", for example, goes down one folder and up two, ending in dir.
    // They must be skipped without failing the rest of the package.
    const QByteArray zip = makeZip(dir.path(), {{"Graphviz/bin/dot", "#!/bin/sh\necho dot\n"},
                                                {"Graphviz/lib/libcgraph.so", "lib"},
                                                {"../evil.txt", "x"},
                                                {"Graphviz/../../evil2.txt", "x"},
                                                {"/tmp/relavo-evil-absolute.txt", "x"}});
    LocalHttpServer server([&](const HttpRequestRecord&) { return HttpReplySpec{200, zip, "application/zip"}; });
    serve(server, "/graphviz.zip");
    TFormAskForDownloadGraphiviz dialog;
    dialog.SetPackage("https://example.invalid/graphviz.zip", root, dot);
    dialog.show();

    // The checks follow directly, with no waiting in the test, so download and unpacking must be
    // finished when click() returns.
    dialog.Button3->click();

    EXPECT_EQ(answers.Texts(), QStringList{"Pakiet został pobrany"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/graphviz.zip");
    EXPECT_TRUE(QFileInfo(dot).isExecutable()) << "dot must run although the archive carried no permissions";
    EXPECT_TRUE(QFile::exists(root + "Graphviz/lib/libcgraph.so"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/evil.txt"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/evil2.txt"));
    EXPECT_FALSE(QFile::exists("/tmp/relavo-evil-absolute.txt"));
}

TEST_F(GraphvizDownload, FailuresReportAndKeepTheDialogOpen) {
    // This archive is valid and unpacks inside the root, but it holds dot.exe and not the expected
    // dot, so it still counts as a failure.
    const QByteArray windowsOnly = makeZip(dir.path(), {{"Graphviz/bin/dot.exe", "MZ"}});
    const QByteArray outside = makeZip(dir.path(), {{"../Graphviz/bin/dot", "#!/bin/sh\n"}});
    // The closing record of a zip on its own, 4 signature bytes and 18 zeros: a well-formed
    // archive with no entries.
    const QByteArray empty("PK\x05\x06" + QByteArray(18, '\0'));
    LocalHttpServer server([&](const HttpRequestRecord& r) {
        if (r.path == "/windows.zip")
            return HttpReplySpec{200, windowsOnly, "application/zip"};
        if (r.path == "/outside.zip")
            return HttpReplySpec{200, outside, "application/zip"};
        if (r.path == "/empty.zip")
            return HttpReplySpec{200, empty, "application/zip"};
        if (r.path == "/text.zip")
            return HttpReplySpec{200, "no archive", "text/plain"};
        return HttpReplySpec{404, "missing", "text/plain"};
    });
    TFormAskForDownloadGraphiviz dialog;
    dialog.SetPackage("https://example.invalid/graphviz.zip", root, dot);
    dialog.show();
    for (const char* path : {"/windows.zip", "/outside.zip", "/empty.zip", "/text.zip", "/missing.zip"}) {
        // A fresh recorder for each path, so the comparison sees exactly one message and nothing
        // from earlier cases.
        ScriptedAnswers caseAnswers;
        serve(server, path);
        dialog.Button3->click();
        EXPECT_EQ(caseAnswers.Texts(),
                  QStringList{"Wystąpił błąd podczas pobierania pakietu Graphviz. Spróbuj ponownie."})
            << path;
        EXPECT_TRUE(dialog.isVisible()) << path;
        EXPECT_FALSE(QFile::exists(dot)) << path;
    }
    // Where the entry of /outside.zip would have landed if its "../" had been followed from the
    // root.
    EXPECT_FALSE(QFile::exists(dir.path() + "/Graphviz/bin/dot"));
    dialog.Button2->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Five is one request for each path tried above.
    EXPECT_EQ(server.Requests().size(), 5u) << "cancelling downloads nothing";
}

TEST_F(GraphvizDownload, TextNamesTheTargetFolder) {
    TFormAskForDownloadGraphiviz dialog;
    // The folder name contains "&" and "<dane>", which must be escaped because the label shows
    // HTML: unescaped, "<dane>" would be taken for a tag and vanish from the path.
    dialog.SetPackage("https://example.invalid/graphviz.zip", "/home/ala/Relavo & <dane>/", dot);
    // Read without showing the dialog, so SetPackage alone has to fill in the folder.
    const QString html = dialog.HTMLabel1->text();
    EXPECT_FALSE(html.contains("#FOLDER#"));
    EXPECT_TRUE(html.contains("pobrane do folderu: /home/ala/Relavo &amp; &lt;dane&gt;/"));
    EXPECT_TRUE(html.contains("https://graphviz.org/license/"));
#ifdef Q_OS_LINUX
    EXPECT_TRUE(html.contains("sudo apt install graphviz"));
#endif
    EXPECT_FALSE(dialog.LabelPakietZostalPobrany->isVisible());
}
