/*
 * Runs external PDF programs, waiting for each to end, and turns their standard output into text
 * or font names.
 */
#include "PdfTestTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool ToolAvailable(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

QString RunTool(const QString& program, const QStringList& args, bool* ok) {
    QProcess process;
    process.start(program, args);
    // False when the program cannot start or runs past 60 seconds; output read so far is still
    // returned.
    const bool finished = process.waitForFinished(60000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList EmbeddedFonts(const QString& pdfPath) {
    static const QRegularExpression subsetTag(QStringLiteral("^[A-Z]{6}\\+"));
    QStringList fonts;
    // Two header lines, then one row per font, its name first.
    for (const QString& row : RunTool(QStringLiteral("pdffonts"), {pdfPath}).split('\n', Qt::SkipEmptyParts).mid(2))
        fonts << row.section(' ', 0, 0).remove(subsetTag);
    // Empty too when pdffonts fails, since no rows follow the header.
    return fonts;
}
