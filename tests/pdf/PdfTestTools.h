#pragma once
#include <QString>
#include <QStringList>

// Runs a command-line PDF tool (poppler-utils, qpdf) and gives back its
// standard output; `ok` tells whether it ran and ended with exit code 0.
QString RunTool(const QString& program, const QStringList& args, bool* ok = nullptr);
bool ToolAvailable(const QString& program);

// The fonts embedded in a PDF as pdffonts names them, without the subset
// tag ("ABCDEF+OpenSans-Bold" is "OpenSans-Bold").
QStringList EmbeddedFonts(const QString& pdfPath);

#define SKIP_WITHOUT_TOOL(program)                                   \
    if (!ToolAvailable(program))                                     \
    GTEST_SKIP() << program << " is not installed"
