// Data files that are not regular files or are larger than the readers
// take: a device reads without end, a named pipe waits for ever and a file
// larger than memory would end the program, so none is opened, and the user
// hears what the file is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "sources/DataFile.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/GedcomReader.h"
#include "sources/ProbantPicker.h"
#include "sources/VK_Baza.h"

TEST(DataFile, OnlyARegularFileIsADataFile) {
    QTemporaryDir dir;
    const QString regular = dir.filePath("rodzina.ged");
    QFile file(regular);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\r\n0 TRLR\r\n");
    file.close();
    ASSERT_TRUE(QFile::link(regular, dir.filePath("dowiazanie.ged")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.vk8")));
    WatchedPipe pipe(dir.filePath("potok.ged"));
    ASSERT_TRUE(pipe.Created());

    const std::pair<QString, bool> cases[] = {
        {regular, true},
        {dir.filePath("dowiazanie.ged"), true},
        {dir.filePath("brak.ged"), false},
        {dir.path(), false},
        {"/dev/zero", false},
        {"/dev/null", false},
        {dir.filePath("zero.vk8"), false},
        {pipe.Path(), false},
        {QString(), false},
    };
    LoadProgramTexts();
    for (const auto& [path, isDataFile] : cases) {
        EXPECT_EQ(DataFileExists(path), isDataFile) << path.toStdString();
        EXPECT_EQ(DataFileProblem(path).isEmpty(), isDataFile) << path.toStdString();
    }
    EXPECT_EQ(DataFileProblem(dir.filePath("brak.ged")), LangManager().FormatText("BRAK_PLIKU", dir.filePath("brak.ged")));
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe.Path(), dir.path()})
        EXPECT_EQ(DataFileProblem(path), LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", path)) << path.toStdString();
    EXPECT_FALSE(pipe.Opened());
}

// A file beyond the readers' bound, up to one far larger than memory, is
// refused before a byte of it is read, and told with its path and size, in
// one form and with one icon wherever it is told: the size as the interface
// language writes it (not as the machine's locale does), in an error box.
TEST(DataFile, AFileLargerThanTheBoundIsToldWithItsPathAndSize) {
    MemoryCeiling ceiling;
    LoadProgramTexts();
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    const struct {
        QString path;
        qint64 size;
        QString sizeText;
    } cases[] = {
        {dir.filePath("ogromny.ged"), 50LL << 30, "50 GB"},
        {dir.filePath("ogromny.vk8"), 50LL << 30, "50 GB"},
        {dir.filePath("za_duzy.ged"), kLargestDataFile + (100LL << 20), "1,1 GB"},
        // A byte over the bound reads larger than the bound, not as the bound.
        {dir.filePath("o_bajt.ged"), kLargestDataFile + 1, "1,1 GB"},
    };
    ScriptedAnswers answers;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_TRUE(MakeSparseFile(c.path, c.size));
        const QString told = LangManager().FormatText("PLIK_ZA_DUZY", c.path, c.sizeText, "1 GB");
        EXPECT_FALSE(DataFileExists(c.path));
        EXPECT_EQ(DataFileProblem(c.path), told);
        VK_Baza model;
        EXPECT_FALSE(model.Open(c.path, true, QString()));
        EXPECT_EQ(model.TekstBledu, told);
        GedcomReader reader;
        EXPECT_FALSE(reader.LoadFile(c.path));
        EXPECT_EQ(reader.TekstBledu, told);
        EXPECT_EQ(OpenProbantPicker(c.path), nullptr);
        EXPECT_EQ(answers.Texts().last(), told);
        EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);
    }
    QLocale::setDefault(machine);
}

TEST(DataFile, TheModelAndTheReaderOpenNoDeviceAndNoPipe) {
    LoadProgramTexts();
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.ged")));
    WatchedPipe gedcomPipe(dir.filePath("potok.ged"));
    WatchedPipe kinmaraPipe(dir.filePath("potok.vk8"));
    ASSERT_TRUE(gedcomPipe.Created() && kinmaraPipe.Created());

    ScriptedAnswers answers;
    for (const QString& path : {QStringLiteral("/dev/zero"), dir.filePath("zero.ged"), gedcomPipe.Path(),
                                kinmaraPipe.Path()}) {
        VK_Baza model;
        EXPECT_FALSE(model.Open(path, true, QString())) << path.toStdString();
        EXPECT_EQ(model.TekstBledu, LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", path)) << path.toStdString();
        EXPECT_EQ(model.PersonCount(), 0);
    }
    GedcomReader reader;
    EXPECT_FALSE(reader.LoadFile(gedcomPipe.Path()));
    EXPECT_EQ(reader.TekstBledu, LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", gedcomPipe.Path()));
    EXPECT_FALSE(gedcomPipe.Opened());
    EXPECT_FALSE(kinmaraPipe.Opened());
    EXPECT_TRUE(answers.Texts().isEmpty());
}

TEST(DataFile, ThePickerTakesNoDeviceAndNoPipe) {
    LoadProgramTexts();
    TFormListaOsobGQ picker;
    QTemporaryDir dir;
    WatchedPipe pipe(dir.filePath("potok.ged"));
    ASSERT_TRUE(pipe.Created());
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe.Path()}) {
        ScriptedAnswers answers;
        EXPECT_EQ(OpenProbantPicker(path), nullptr) << path.toStdString();
        EXPECT_EQ(answers.Texts(), QStringList{LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", path)});
    }
    EXPECT_FALSE(pipe.Opened());
}
