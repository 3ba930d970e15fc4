/*
 * Turns the platform's verdict on a data file into the text shown to the user, where an empty text
 * means no problem. The status query and the opening share one size bound and one wording, which
 * lets a failed read be matched to its refusal by comparing texts.
 */
#include "sources/DataFile.h"

#include "core/FileBytes.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"

namespace {
// Expects a refusal other than None: whatever IsSkipped does not accept is worded as a missing
// file.
QString problemText(const QString& path, Platform::FileRefusal refusal, const QString& shown) {
    if (Platform::IsSkipped(refusal))
        return SkippedFileText(path, refusal, kLargestDataFile, shown);
    return LangManager().FormatText(QStringLiteral("BRAK_PLIKU"), shown.isEmpty() ? path : shown);
}
}  // namespace

bool DataFileExists(const QString& path) {
    // A status query: nothing is opened, so a pipe does not block here.
    return Platform::RegularFileStatus(path, kLargestDataFile) == Platform::FileRefusal::None;
}

QString DataFileProblem(const QString& path, const QString& shown) {
    const Platform::FileRefusal refusal = Platform::RegularFileStatus(path, kLargestDataFile);
    if (refusal == Platform::FileRefusal::None)
        return QString();
    return problemText(path, refusal, shown);
}

QString OpenDataFile(const QString& path, QFile& file) {
    QString error;
    const Platform::FileRefusal refusal = Platform::OpenRegularFile(path, kLargestDataFile, file, &error);
    if (refusal == Platform::FileRefusal::None)
        return QString();
    // Must come before problemText, which cannot pass on the system's words in `error`.
    if (refusal == Platform::FileRefusal::Unreadable)
        return LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU_BLAD"), path, error);
    return problemText(path, refusal, QString());
}

// A file deleted after a read error is refused now, but its `reason` differs from that refusal, so
// heading and reason are still told.
QString DataFileReadFailure(const QString& path, const QString& reason, const QString& heading) {
    // The readers word a refusal as DataFileProblem does; asked again, the
    // file's state tells a refusal from a failure met while reading.
    if (const QString refusal = DataFileProblem(path); !refusal.isEmpty() && (reason.isEmpty() || reason == refusal))
        return refusal;
    QString text = heading.isEmpty()
                       ? LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_WCZYTAC_DANYCH_Z_PLIKU"), path)
                       : heading;
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

void TellDataFileProblem(const QString& text) { Msg::ShowError(text); }
