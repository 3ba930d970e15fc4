// relavo-dev's own command line: asked for help it lists its commands and
// succeeds; a missing or unknown command is an error.
#include <gtest/gtest.h>

#include "TestSupport.h"

TEST(ProbeUsage, HelpListsTheCommandsAndSucceeds) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const ProbeRun run = RunProbe({help});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("usage: relavo-dev <command> [arguments]\ncommands:\n")) << run.out.toStdString();
        // The newline and two spaces before a name tie it to the start of a row in the command
        // list, so the word inside some other text does not count.
        for (const char* command : {"\n  book ", "\n  gen-gedcom ", "\n  gedcom-date ", "\n  tree "})
            EXPECT_TRUE(run.out.contains(command)) << command << "\n" << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    // No command, an unknown option and a misspelt command. Each must give the error first and
    // then the command list, on standard error, where help prints nothing.
    for (const QStringList& bad : {QStringList{}, QStringList{"--pomoc"}, QStringList{"bok"}}) {
        const ProbeRun run = RunProbe(bad);
        EXPECT_EQ(run.status, 1) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("error: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("\n  book ")) << run.err.toStdString();
    }
}
