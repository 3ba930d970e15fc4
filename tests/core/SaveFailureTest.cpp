// A failed save is told with its path and the cause the system gave, and a
// PDF that cannot be replaced is told by the same cause, never taken for a
// file open in another program unless the system says it is in use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "ProgramTexts.h"
#include "SaveTestSupport.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "core/PdfTarget.h"
#include "core/SaveFailure.h"
#include "platform/AtomicFile.h"

TEST(SaveFailure, TheReasonIsTheSystemsError) {
    LoadProgramTexts();
    QTemporaryDir dir;
    const QString path = dir.filePath("Drzewo.rlz");
    const QString folder = QFileInfo(path).absolutePath();
    const struct {
        int code;
        QString reason;
    } cases[] = {
        {ENOSPC, GetText("ZAPIS_POWOD_BRAK_MIEJSCA")},
        {EDQUOT, GetText("ZAPIS_POWOD_BRAK_MIEJSCA")},
        {EFBIG, GetText("ZAPIS_POWOD_BRAK_MIEJSCA")},
        {EROFS, LangManager().FormatText("ZAPIS_POWOD_TYLKO_DO_ODCZYTU", folder)},
        {EACCES, LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", folder)},
        {EISDIR, LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", folder)},
        {ENOENT, LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", folder)},
        {ETXTBSY, GetText("ZAPIS_POWOD_PLIK_W_UZYCIU")},
        {ESTALE, LangManager().FormatText("ZAPIS_POWOD_FOLDER_ZAMIENIONY", folder)},
        {EIO, GetText("ZAPIS_POWOD_BLAD_DYSKU")},
        {ELOOP, GetText("ZAPIS_POWOD_ZA_DUZO_DOWIAZAN")},
        {ENOTSUP, LangManager().FormatText("ZAPIS_POWOD_PRAWA_ODMOWIONE", folder)},
        {EPROTO, GetText("ZAPIS_POWOD_NIEZNANY")},
        {0, GetText("ZAPIS_POWOD_NIEZNANY")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SaveFailureReason(path, c.code), c.reason);
    }
    // The place is not guessed from: a folder the user may write in does
    // not turn a full disk into anything else.
    EXPECT_EQ(SaveFailureMessage(path, ENOSPC),
              LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", path) + "\r\n\r\n" +
                  GetText("ZAPIS_POWOD_BRAK_MIEJSCA"));
}

// A folder that cannot be made (the data folders at start) is told by the
// same causes, but a refusal speaks of the folder alone: no file is
// involved, in any language.
TEST(SaveFailure, AFolderIsRefusedInTheWordsOfAFolder) {
    LoadProgramTexts();
    QTemporaryDir dir;
    const QString folder = dir.filePath("Relavo");
    const struct {
        int code;
        QString reason;
    } cases[] = {
        {EACCES, LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN_FOLDER", dir.path())},
        {EPERM, LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN_FOLDER", dir.path())},
        {EROFS, LangManager().FormatText("ZAPIS_POWOD_TYLKO_DO_ODCZYTU", dir.path())},
        {ENOSPC, GetText("ZAPIS_POWOD_BRAK_MIEJSCA")},
        {ENOENT, LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", dir.path())},
        {EIO, GetText("ZAPIS_POWOD_BLAD_DYSKU")},
        {EPROTO, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FolderFailureReason(folder, c.code), c.reason);
    }
    const struct {
        const char* language;
        const char* file;  // the word for a file
    } languages[] = {{"PL", "plik"}, {"EN", "file"}, {"DE", "Datei"}, {"ES", "archivo"}};
    for (const auto& l : languages) {
        LangManager().Language = l.language;
        QString refusal = FolderFailureReason(folder, EACCES);
        EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(dir.path()))) << refusal.toStdString();
        refusal.remove(QDir::toNativeSeparators(dir.path()));
        EXPECT_FALSE(refusal.contains(QString::fromUtf8(l.file), Qt::CaseInsensitive)) << refusal.toStdString();
        // A file's refusal still names the file.
        EXPECT_TRUE(SaveFailureReason(dir.filePath("Drzewo.rlz"), EACCES).contains(QString::fromUtf8(l.file)))
            << l.language;
    }
    LangManager().Language = "PL";
}

// A book in the Documents folder on a read-only disk: told as a read-only
// disk, not as a PDF open in another program.
TEST(SaveFailure, APdfOnAReadOnlyDiskIsToldAsSuch) {
    LoadProgramTexts();
    QTemporaryDir dir;
    SmallDisk disk(dir.path(), "size=64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "needs to mount a tmpfs";
    const QString pdf = dir.filePath("Księga.pdf");
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.6");
    }
    EXPECT_TRUE(PdfTargetReplaceable(pdf));
    ASSERT_TRUE(disk.Remount(true));
    ScriptedAnswers answers;
    for (const QString& path : {pdf, dir.filePath("Nowa.pdf")}) {
        EXPECT_FALSE(PdfTargetReplaceable(path, "MSG_KSIEGA_PDF_NIE_ZAPISANY"));
        ASSERT_FALSE(answers.Texts().isEmpty());
        EXPECT_EQ(answers.Texts().last(),
                  LangManager().FormatText("MSG_KSIEGA_PDF_NIE_ZAPISANY", path) + "\r\n\r\n" +
                      LangManager().FormatText("ZAPIS_POWOD_TYLKO_DO_ODCZYTU", dir.path()));
    }
    ASSERT_TRUE(disk.Remount(false));
}

// A save refused at a link it does not follow (one another user steers)
// names the link, for a file and for a folder to be made, and so does the
// check before a publication; a refusal without such a link is told as
// before.
TEST(SaveFailure, ALinkASaveDoesNotFollowIsNamed) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    LoadProgramTexts();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("root"));
    const QByteArray home = QFile::encodeName(dir.filePath("home"));
    ASSERT_EQ(mkdir(home.constData(), 0755), 0);
    ASSERT_EQ(chown(home.constData(), 12345, 12345), 0);
    const QString link = dir.filePath("home/Księgi");
    ASSERT_EQ(symlink(QFile::encodeName(dir.filePath("root")).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(lchown(QFile::encodeName(link).constData(), 12345, 12345), 0);
    const QString pdf = link + "/Księga.pdf";
    const QString named = LangManager().FormatText("ZAPIS_POWOD_OBCE_DOWIAZANIE", QDir::toNativeSeparators(link));
    EXPECT_EQ(SaveFailureReason(pdf, EACCES), named);
    EXPECT_EQ(FolderFailureReason(link + "/Nowe", EACCES), named);
    ScriptedAnswers answers;
    EXPECT_FALSE(PdfTargetReplaceable(pdf, "MSG_KSIEGA_PDF_NIE_ZAPISANY"));
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_EQ(answers.Texts().last(),
              LangManager().FormatText("MSG_KSIEGA_PDF_NIE_ZAPISANY", pdf) + "\r\n\r\n" + named);
    EXPECT_EQ(QDir(dir.filePath("root")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    const QString elsewhere = dir.filePath("root/Księga.pdf");
    EXPECT_EQ(SaveFailureReason(elsewhere, EACCES),
              LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", QDir::toNativeSeparators(dir.filePath("root"))));
}

// A save refused at a link says what the user can do about it: a link he
// may remove (in a team folder he may write in), to remove it; one he may
// not (another member's in a sticky team folder), whose it is - and where
// his own link (his documents folder, linked into the share) led there,
// that link, which he may change. Nothing is written either way.
TEST(SaveFailure, ARefusedLinkIsToldWithWhatTheUserCanDo) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make other users' folders and links";
    LoadProgramTexts();
    constexpr uid_t kB = 23462, kC = 23463;  // no account has them
    constexpr gid_t kTeam = 23460;
    QTemporaryDir top;
    ASSERT_EQ(chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
    const auto at = [&](const QString& name) { return top.filePath(name); };
    const auto folder = [&](const QString& name, uid_t owner, gid_t group, mode_t mode) {
        const QByteArray path = QFile::encodeName(at(name));
        return mkdir(path.constData(), 0700) == 0 && chown(path.constData(), owner, group) == 0 &&
               chmod(path.constData(), mode) == 0;
    };
    const auto link = [&](const QString& target, const QString& name, uid_t owner) {
        const QByteArray path = QFile::encodeName(at(name));
        return symlink(QFile::encodeName(target).constData(), path.constData()) == 0 &&
               lchown(path.constData(), owner, owner) == 0;
    };
    ASSERT_TRUE(folder("c", kC, kC, 0755) && folder("c/dane", kC, kC, 0755));
    ASSERT_TRUE(folder("team", kB, kTeam, 02775) && folder("drop", kB, kTeam, 03775));
    ASSERT_TRUE(link("../c/dane", "team/Relavo", kB) && link("../c/dane", "drop/Relavo", kB));
    ASSERT_TRUE(link("../drop", "c/Dokumenty", kC));
    const auto refused = [](const QString& key, const QString& link) {
        return LangManager().FormatText(key, QDir::toNativeSeparators(link));
    };
    const struct {
        const char* what;
        QString saved;
        QString reason;
    } cases[] = {
        {"a link he may remove", at("team/Relavo/Drzewo.rlz"), refused("ZAPIS_POWOD_OBCE_DOWIAZANIE", at("team/Relavo"))},
        {"another's link he may not remove, where his own led", at("c/Dokumenty/Relavo/Drzewo.rlz"),
         LangManager().FormatText("ZAPIS_POWOD_DOWIAZANIE_INNEGO", QDir::toNativeSeparators(at("drop/Relavo")),
                                  QString::number(kB)) +
             ' ' + refused("ZAPIS_POWOD_TWOJE_DOWIAZANIE", at("c/Dokumenty"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int told = RunAsAnotherUser(
            [&] {
                int error = 0;
                if (Platform::WriteFileAtomically(c.saved, "nowy", &error) || error != EACCES)
                    return 2;
                const QString reason = SaveFailureReason(c.saved, error);
                if (reason != c.reason) {
                    fprintf(stderr, "%s\n", qPrintable(reason));
                    return 1;
                }
                return FolderFailureReason(c.saved + "/Nowe", EACCES) == c.reason ? 0 : 3;
            },
            {kC, kC, {kTeam}});
        EXPECT_EQ(told, 0);
        EXPECT_EQ(QDir(at("c/dane")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
}

// A link whose target is missing (a disk not mounted) is named with where
// it leads, for a save and for a folder to be made; a folder simply not
// there is told as missing, as before.
TEST(SaveFailure, ALinkWhoseTargetIsMissingIsNamedWithWhereItLeads) {
    LoadProgramTexts();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("nas"));
    const QString link = dir.filePath("Relavo");
    ASSERT_TRUE(QFile::link("nas/Relavo", link));
    const QString told =
        LangManager().FormatText("ZAPIS_POWOD_DOWIAZANIE_DONIKAD", QDir::toNativeSeparators(link), "nas/Relavo");
    EXPECT_EQ(SaveFailureReason(link + "/PDF/Drzewo.pdf", ENOENT), told);
    EXPECT_EQ(FolderFailureReason(link + "/PDF", ENOENT), told);
    EXPECT_EQ(SaveFailureReason(dir.filePath("nas/PDF/Drzewo.pdf"), ENOENT),
              LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", QDir::toNativeSeparators(dir.filePath("nas/PDF"))));
}

// A file (or a link to one) where a folder of the path should be is named
// as a file, for a save and for a folder to be made: "missing" would send
// the user looking for a folder that is there as a file. A folder that is
// simply not there is told as missing, as before.
TEST(SaveFailure, AFileWhereAFolderShouldBeIsNamedAsAFile) {
    LoadProgramTexts();
    QTemporaryDir dir;
    const QString file = dir.filePath("Documents");
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString link = dir.filePath("Dokumenty");
    ASSERT_TRUE(QFile::link(file, link));
    const auto asFile = [](const QString& path) {
        return LangManager().FormatText("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", QDir::toNativeSeparators(path));
    };
    const QString missing = dir.filePath("brak");
    EXPECT_EQ(SaveFailureReason(file + "/Relavo/PDF/Drzewo.pdf", ENOTDIR), asFile(file));
    EXPECT_EQ(SaveFailureReason(file + "/Drzewo.pdf", ENOTDIR), asFile(file));
    EXPECT_EQ(SaveFailureReason(link + "/Relavo/Drzewo.pdf", ENOTDIR), asFile(link));
    EXPECT_EQ(FolderFailureReason(file + "/Relavo", ENOTDIR), asFile(file));
    EXPECT_EQ(FolderFailureReason(file, ENOTDIR), asFile(file));
    EXPECT_EQ(SaveFailureReason(missing + "/Drzewo.pdf", ENOTDIR),
              LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", QDir::toNativeSeparators(missing)));
    EXPECT_EQ(SaveFailureReason(file + "/Relavo/Drzewo.pdf", ENOENT),
              LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", QDir::toNativeSeparators(file + "/Relavo")));
}
