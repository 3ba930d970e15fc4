// The data file and probant steps the three settings windows share, with a
// stand-in window that records what it is told to show.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "PersonPickerTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/ProbantSource.h"

namespace {

QString Sample(const QString& extension) { return SourcePath("resources/samples/rodzina_nowakow." + extension); }

// A settings window's data-file edit and probant, and what was asked of it.
struct StandInWindow {
    QString dataFile;
    HeldProbant held;
    QStringList calls;  // "file <path>", "forget", "take <id> <xref> changed|same"

    ProbantSource Source(ProbantSource::NewFile newFile = ProbantSource::NewFile::LeaveProbantToUser) {
        ProbantSource::Window window;
        window.DataFile = [this] { return dataFile; };
        window.SetDataFile = [this](const QString& file) {
            dataFile = file;
            calls << "file " + file;
        };
        window.Held = [this] { return held; };
        window.Forget = [this] {
            held = {};
            calls << "forget";
        };
        window.Take = [this](const PickedProbant& picked, bool changed) {
            EXPECT_NE(picked.Person, nullptr);
            held = {picked.Id, picked.Xref};
            calls << QString("take %1 %2 %3").arg(picked.Id).arg(picked.Xref, changed ? "changed" : "same");
        };
        return ProbantSource(std::move(window), newFile);
    }
};

class ProbantSourceSteps : public ::testing::Test {
protected:
    void SetUp() override {
        LoadProgramTexts();
        picker = std::make_unique<TFormListaOsobGQ>();
        previousIni = VKIniPath;
    }
    void TearDown() override {
        VKIniPath = previousIni;
        picker.reset();
    }
    TempHome home;
    std::unique_ptr<TFormListaOsobGQ> picker;
    QString previousIni;
};

}  // namespace

// A project's stored probant is taken without the list. One the file does
// not hold is told once, in the same words in every window, and forgotten;
// a file that cannot be read is told by the list alone.
TEST_F(ProbantSourceSteps, AStoredProbantIsTakenOrToldAndForgotten) {
    const QString damaged = WriteDamagedDataFiles(home.Path()).first();
    const QString missing = GetText("BRAK_DANYCH_PROBANTA_W_PLIKU");
    const struct {
        QString file;
        HeldProbant stored;
        QStringList calls;
        bool toldMissing;
    } cases[] = {
        {Sample("vk8"), {10, ""}, {"take 10  changed"}, false},
        {Sample("vk8"), {999, ""}, {"forget"}, true},
        {Sample("ged"), {-1, "I999"}, {"forget"}, true},
        {damaged, {10, ""}, {"forget"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.file + " " + QString::number(c.stored.Id) + c.stored.Xref).toStdString());
        ScriptedAnswers answers;
        StandInWindow window{c.file, c.stored, {}};
        window.Source().ChooseStored(c.stored);
        EXPECT_EQ(window.calls, c.calls);
        if (c.toldMissing)
            EXPECT_EQ(answers.Texts(), QStringList{missing});
        else if (c.file == damaged)
            EXPECT_EQ(answers.Texts().size(), 1) << answers.Texts().join("|").toStdString();
        else
            EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join("|").toStdString();
    }
    // In a GEDCOM file the stored cross-reference finds the person.
    ScriptedAnswers answers;
    StandInWindow window{Sample("ged"), {}, {}};
    window.Source().ChooseStored({-1, "I4"});
    ASSERT_EQ(window.calls.size(), 1);
    EXPECT_TRUE(window.calls[0].endsWith(" I4 changed")) << window.calls[0].toStdString();
    EXPECT_TRUE(answers.Texts().isEmpty());
}

// "Plik z VK" when Kinmara's settings name no data file, or cannot be read
// (missing, a folder, a pipe): told once, and the window keeps its file and
// probant. A file they name that cannot be read is told by the list alone.
TEST_F(ProbantSourceSteps, KinmaraSettingsWithoutAFileAreToldAndChangeNothing) {
    const QString ini = home.Path() + "/vk8.ini";
    const QString folder = home.Path() + "/folder.ini";
    ASSERT_TRUE(QDir().mkpath(folder));
    WatchedPipe pipe(home.Path() + "/pipe.ini");
    ASSERT_TRUE(pipe.Created());
    QFile noKey(ini);
    ASSERT_TRUE(noKey.open(QIODevice::WriteOnly));
    noKey.write("[Dane]\nInne=x\nBaza=\n");
    noKey.close();
    for (const QString& settings : {home.Path() + "/none.ini", folder, pipe.Path(), ini}) {
        SCOPED_TRACE(settings.toStdString());
        VKIniPath = settings;
        ScriptedAnswers answers;
        StandInWindow window{Sample("vk8"), {10, ""}, {}};
        window.Source(ProbantSource::NewFile::ChooseProbant).TakeKinmaraFile();
        EXPECT_EQ(answers.Texts(), QStringList{GetText("BRAK_PLIKU_Z_VK")});
        EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join("|").toStdString();
    }
    EXPECT_FALSE(pipe.Opened());

    const QString damaged = WriteDamagedDataFiles(home.Path()).last();
    KinmaraNamesDataFile kinmara(home.Path(), damaged);
    ScriptedAnswers answers;
    StandInWindow window{Sample("vk8"), {10, ""}, {}};
    window.Source().TakeKinmaraFile();
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].contains(damaged)) << answers.Texts()[0].toStdString();
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join("|").toStdString();

    // A file that reads is taken, and the probant of the file before goes.
    KinmaraNamesDataFile good(home.Path(), Sample("ged"));
    window.Source().TakeKinmaraFile();
    EXPECT_EQ(window.calls, (QStringList{"file " + Sample("ged"), "forget"}));
}
