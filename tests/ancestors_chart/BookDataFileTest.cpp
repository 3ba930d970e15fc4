// A book asked for with a data file that cannot be read: the file's
// refusal is told once, with why, and what follows does not blame the user.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include "BookWizardFixture.h"
#include "DataFileTestSupport.h"
#include "sources/DataFile.h"

namespace {

class BookDataFile : public BookWindows {
protected:
    // The book of the command line's request, the window driven by `then`
    // once it stands, and closed.
    void Request(const QString& kind, const QString& file, const QString& person, const std::function<void()>& then) {
        manager->CommandLine = {"NEWPROJECT", kind, file, person, ""};
        UiScript s(30000);
        s.Then([this] { return wizard->isVisible() && wizard->Activated; },
               [this, then] {
                   then();
                   wizard->Modified = false;
                   wizard->reject();
               });
        s.Start();
        manager->TimerAutoCreateProjectTimer();
        EXPECT_TRUE(s.Done());
    }
    QTemporaryDir dir;
};

// The refusal alone, once; a book asked for afterwards is told the file's
// refusal again rather than to choose a probant or to name the book.
TEST_F(BookDataFile, ARequestedFileThatCannotBeReadIsToldOnceAndNothingBlamesTheUser) {
    for (const QString& edition : {QStringLiteral("orvalis"), QStringLiteral("nestoria")}) {
        SCOPED_TRACE(edition.toStdString());
        Start(edition);
        const QString large = dir.filePath(edition + ".ged");
        ASSERT_TRUE(MakeSparseFile(large, 50LL << 30));
        const QString largeKinmara = dir.filePath(edition + ".vk8");
        ASSERT_TRUE(MakeSparseFile(largeKinmara, (1LL << 30) + 1));
        WatchedPipe pipe(dir.filePath(edition + "_potok.ged"));
        ASSERT_TRUE(pipe.Created());
        const struct {
            QString kind, file, person;
        } cases[] = {{"GEDCOM", large, "I1"}, {"VK", largeKinmara, "25"}, {"GEDCOM", pipe.Path(), "I1"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file.toStdString());
            const QString refusal = DataFileProblem(c.file);
            ASSERT_FALSE(refusal.isEmpty());
            const qsizetype before = answers.Texts().size();
            QStringList told;
            Request(c.kind, c.file, c.person, [&] {
                told = answers.Texts().mid(before);
                wizard->ActionPokazKsiege->trigger();
            });
            EXPECT_EQ(told, QStringList{refusal});
            EXPECT_EQ(answers.Texts().mid(before), QStringList({refusal, refusal}));
            // With the icon every edition gives a refused file.
            for (size_t i = size_t(before); i < answers.Requests().size(); ++i)
                EXPECT_EQ(answers.Requests()[i].kind, Msg::Kind::Error);
            EXPECT_TRUE(opened.isEmpty());
        }
        EXPECT_FALSE(pipe.Opened());
        TearDown();
    }
}

}  // namespace
