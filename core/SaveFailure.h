#pragma once
#include <QString>

// A file the program writes (a publication, a project, a text page) that
// could not be saved is told one way: its path and why, in the interface
// language. The why is read from the writer's error (the system's text of
// a full disk) and from the place: no such folder, no right to write
// there; what neither explains is told as a failure to make or write the
// file's content. The writer's own text never reaches the user.
// The message begins with `headingKey`'s text, which names the path; a
// book says there that it was not made.
void TellSaveFailed(const QString& path, const QString& writerError = QString(),
                    const QString& headingKey = QStringLiteral("MSG_NIE_MOZNA_ZAPISAC_PLIKU"));

// The text TellSaveFailed shows, for a failure told later (in a run's
// summary) instead of at once.
QString SaveFailureMessage(const QString& path, const QString& writerError = QString(),
                           const QString& headingKey = QStringLiteral("MSG_NIE_MOZNA_ZAPISAC_PLIKU"));

// The reason TellSaveFailed gives, as a sentence.
QString SaveFailureReason(const QString& path, const QString& writerError);
