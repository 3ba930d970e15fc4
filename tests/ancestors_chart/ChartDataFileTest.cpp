// The chart's data file as a user meets it: a file that cannot be read is
// told once with its reason, a file read once tells its problems once, and
// the person list writes its dates as in every other edition.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include "ChartWindowsFixture.h"
#include "DataFileTestSupport.h"
#include "PersonPickerTestSupport.h"
#include "core/DateSettings.h"
#include "core/LangManager.h"
#include "sources/DataFile.h"

namespace {

class ChartDataFile : public ChartWindows {
protected:
    bool EditorReady() const { return editor->isVisible() && !editor->FirstActivation && !settings->isVisible(); }
    bool SettingsIn(int tag) const { return settings->isVisible() && settings->ActiveTabTag() == tag; }

    // The fixture chart with some of its dates as no program reads them,
    // and its probant born before Christ.
    QString FileWithProblems(int unreadable) {
        QFile source(Fixture("wykres_przodkow.ged"));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = source.readAll().split('\n');
        int changed = 0;
        for (QByteArray& line : lines) {
            if (!line.startsWith("2 DATE"))
                continue;
            if (line.startsWith("2 DATE 4 MAY 1950"))
                line = "2 DATE 8 B.C.";
            else if (changed < unreadable && ++changed)
                line = "2 DATE wiosną";
        }
        EXPECT_EQ(changed, unreadable);
        const QString path = dir.filePath("problemy.ged");
        QFile target(path);
        EXPECT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(lines.join('\n'));
        return path;
    }

    int WarningLists() const {
        int lists = 0;
        for (const Msg::Request& r : answers.Requests())
            lists += r.kind == Msg::Kind::WarningList;
        return lists;
    }

    QTemporaryDir dir;
};

// A file asked for on the command line that is no data file (beyond the
// readers' bound, a pipe, a folder) is told with its path and why, once:
// nothing follows that blames the user, and the chart's window closes.
TEST_F(ChartDataFile, ACommandLineFileThatCannotBeReadIsToldOnceWithItsReason) {
    const QString large = dir.filePath("ogromny.ged");
    ASSERT_TRUE(MakeSparseFile(large, 50LL << 30));
    const QString largeKinmara = dir.filePath("ogromny.vk8");
    ASSERT_TRUE(MakeSparseFile(largeKinmara, 50LL << 30));
    WatchedPipe pipe(dir.filePath("potok.ged"));
    ASSERT_TRUE(pipe.Created());
    const QString folder = dir.filePath("folder.ged");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString kind, file, person;
    } cases[] = {
        {"GEDCOM", large, "I1"}, {"VK", largeKinmara, "1"}, {"GEDCOM", pipe.Path(), "I1"}, {"GEDCOM", folder, "I1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const qsizetype before = answers.Texts().size();
        manager->CommandLine = {"NEWPROJECT", c.kind, c.file, c.person, ""};
        UiScript s(20000);
        s.Start();
        manager->TimerAutoCreateProjectTimer();
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(answers.Texts().mid(before), QStringList{DataFileProblem(c.file)});
        EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);
    }
    EXPECT_FALSE(pipe.Opened());
}

// A GEDCOM file chosen with "Zmień ..." is read once: its problems are told
// then, and "Wczytaj dane" takes the file as it was read, without telling
// them again.
TEST_F(ChartDataFile, AFilesProblemsAreToldOncePerRead) {
    const QString file = FileWithProblems(17);
    editor->PrepareShow();
    UiScript s(60000);
    s.Then([this] { return EditorReady(); }, [this] { editor->AdvGlowButtonWczytajDane->trigger(); });
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData); },
           [this, file] {
               answers.Push(Msg::Ok, file);
               settings->AdvGlowButton8->click();
           });
    s.Then([this] { return picker->isVisible(); }, [this] { PickListedPerson(*picker, "I1"); });
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData) && !picker->isVisible(); },
           [this] { settings->AdvGlowButtonGeneruj->click(); });
    s.Then([this] { return EditorReady() && !settings->isVisible(); }, [this] { CloseEditor(); });
    s.Start();
    Projekt().KsiegaFileName = "Wykres";
    editor->exec();
    EXPECT_TRUE(s.Done());
    EXPECT_EQ(WarningLists(), 1);
    for (const Msg::Request& r : answers.Requests()) {
        if (r.kind == Msg::Kind::WarningList) {
            EXPECT_EQ(r.choices.size(), 17);
        }
    }

    // The same with the file read by the list's own "Zmień ...".
    const QString other = dir.filePath("inne.ged");
    ASSERT_TRUE(QFile::copy(file, other));
    UiScript again(60000);
    again.Then([this] { return EditorReady(); }, [this] { editor->AdvGlowButtonWczytajDane->trigger(); });
    again.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData); },
               [this] { settings->AdvGlowButtonWybierzProbant->click(); });
    again.Then([this] { return picker->isVisible(); },
               [this, other] {
                   answers.Push(Msg::Ok, other);
                   picker->AdvGlowButton6->click();
                   PickListedPerson(*picker, "I1");
               });
    again.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData) && !picker->isVisible(); },
               [this] { settings->AdvGlowButtonGeneruj->click(); });
    again.Then([this] { return EditorReady() && !settings->isVisible(); }, [this] { CloseEditor(); });
    again.Start();
    editor->exec();
    EXPECT_TRUE(again.Done());
    EXPECT_EQ(Projekt().VKGEDCOMFileName, other);
    EXPECT_EQ(WarningLists(), 2);
}

// The chart's edition keeps the year suffix off for its boxes, but its
// person list writes dates as the tree's and the book's do.
TEST_F(ChartDataFile, ThePickerWritesDatesAsInEveryEdition) {
    const QString file = FileWithProblems(0);
    ShowSettings(TFormUtawieniaSzablonYV::ModeNewProject);
    const QString nbsp(QChar(0xA0));
    const QString bornBeforeChrist = "8" + nbsp + "r." + nbsp + "p.n.e.";
    QString shown;
    UiScript s;
    s.Then([this] { return picker->isVisible(); },
           [this, &shown] {
               for (int row = 0; row < picker->ListViewOsoby->topLevelItemCount(); ++row)
                   if (picker->RowPerson(row).GedcomId == "@I1@")
                       shown = picker->ListViewOsoby->topLevelItem(row)->text(6);
               picker->AdvGlowButton3->click();
           });
    s.Start();
    answers.Push(Msg::Ok, file);
    settings->AdvGlowButton8->click();
    EXPECT_TRUE(s.Done());
    EXPECT_EQ(shown, bornBeforeChrist);
    // The chart's own date form is its own again.
    EXPECT_FALSE(DateSuffixR);
}

}  // namespace
