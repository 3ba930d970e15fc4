#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "TestSupport.h"
#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "projects/windows/FormManager.h"
#include "projects/Help.h"

namespace {
QString PdfText(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}
}  // namespace

// "Pomoc do programu" of every edition opens that edition's guide, which the
// build sets into the program folder: what the edition makes, how a project
// starts, its settings, where its files go and what to do when something
// the program needs is missing.
TEST(HelpGuide, EveryEditionOpensItsOwnGuideFromTheProgramFolder) {
    const struct {
        const char* program;
        const char* code;
        const char* says;  // a sentence only that edition's guide has
    } cases[] = {
        {"relavo", "ZT", "Brak programu dot"},
        {"orvalis", "UQ", "~/Documents/Orvalis/Księgi"},
        {"nestoria", "QJ", "Księga małżeńska"},
        {"proavix", "YV", "Wczytaj dane z VK lub GEDCOM"},
    };
    const bool canRead = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        TempHome home;
        ApplicationTerminated = false;
        Platform::SetProgramFile(ProgramFolderPath(QString::fromLatin1(c.program)));
        TFormManager window;
        QStringList opened;
        const auto previous = Platform::SetShellOpener([&](const QString& target) {
            opened << target;
            return true;
        });
        ScriptedAnswers answers;
        auto* help = window.findChild<QAction*>(QStringLiteral("Wywietlpomoc1"));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        help->trigger();
        Platform::SetShellOpener(previous);

        const QString guide = ProgramFolderPath(QStringLiteral("help_%1.pdf").arg(QLatin1String(c.code)));
        EXPECT_EQ(opened, QStringList({guide}));
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join("|").toStdString();
        ASSERT_TRUE(QFileInfo(guide).isFile());
        if (!canRead)
            continue;
        const QString text = PdfText(guide).simplified();
        EXPECT_TRUE(text.contains(ProgramName)) << ProgramName.toStdString();
        for (const char* heading : {"Co tworzy program", "Najważniejsze ustawienia", "Gdzie są pliki",
                                    "Gdy czegoś brakuje", "przeglądarki plików PDF"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.says;
    }
}
