// Data files that are not regular files: a device reads without end and a
// named pipe waits for ever, so neither is opened, and the user hears of
// them as of a missing file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "sources/DataFile.h"
#include "sources/FormListaOsobGQ.h"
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
    EXPECT_EQ(DataFileProblem("/dev/zero"), LangManager().FormatText("BRAK_PLIKU", "/dev/zero"));
    EXPECT_FALSE(pipe.Opened());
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
        EXPECT_EQ(model.TekstBledu, LangManager().FormatText("BRAK_PLIKU", path)) << path.toStdString();
        EXPECT_EQ(model.PersonCount(), 0);
    }
    GedcomReader reader;
    EXPECT_FALSE(reader.LoadFile(gedcomPipe.Path()));
    EXPECT_EQ(reader.TekstBledu, LangManager().FormatText("BRAK_PLIKU", gedcomPipe.Path()));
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
        EXPECT_EQ(answers.Texts(), QStringList{LangManager().FormatText("BRAK_PLIKU", path)});
    }
    EXPECT_FALSE(pipe.Opened());
}
