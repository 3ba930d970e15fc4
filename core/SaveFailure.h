#pragma once
#include <QString>

// A file the program writes (a publication, a project, a text page) that
// could not be saved is told one way: its path and why, in the interface
// language. The why is the system's error number (errno) of the call that
// failed (Platform::AtomicFile::SystemError): a full disk (ENOSPC, EDQUOT,
// EFBIG), a read-only disk (EROFS), no right to write (EACCES, EPERM, a
// folder in the file's place; a link on the way that a save does not
// follow is named, Platform::LinkStopOn, with whose it is where the user
// may not remove it, and his own link that led there), no such folder
// (ENOENT, ENOTDIR; a link whose target is missing is named with where it
// leads), a file in use (ETXTBSY), a folder moved or replaced during the
// save (ESTALE), a failing disk (EIO), too many links or a loop of them
// (ELOOP), a file where a folder of the path should be (ENOTDIR, named as
// a file), a disk that would not give the file the rights that let its
// saver open it (ENOTSUP); any other, and 0 (no system call failed: the
// content could not be made), is told as a failure to make or write the
// file's content.
// The message begins with `headingKey`'s text, which names the path; a
// book says there that it was not made.
void TellSaveFailed(const QString& path, int systemError,
                    const QString& headingKey = QStringLiteral("MSG_NIE_MOZNA_ZAPISAC_PLIKU"));

// The text TellSaveFailed shows, for a failure told later (in a run's
// summary) instead of at once.
QString SaveFailureMessage(const QString& path, int systemError,
                           const QString& headingKey = QStringLiteral("MSG_NIE_MOZNA_ZAPISAC_PLIKU"));

// The reason TellSaveFailed gives, as a sentence.
QString SaveFailureReason(const QString& path, int systemError);

// Why a folder could not be made (errno of its creation), as a sentence
// that names the folder it was to be made in: the reasons above, no right
// to write in the words of a folder (no file is involved); "" for a cause
// the program cannot name.
QString FolderFailureReason(const QString& folder, int systemError);
