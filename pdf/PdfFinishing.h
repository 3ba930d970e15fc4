#pragma once
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <vector>

#include "platform/RegularFile.h"

// What QPdfWriter cannot write itself, added by a second pass over its
// output with qpdf: document information, page magnification (/UserUnit),
// viewer preferences, subset tags on the embedded fonts, object streams and
// encryption with passwords and permissions.
struct PdfEncryption {
    bool enabled = false;
    QString ownerPassword;
    QString userPassword;
    int strength = 3;
    int permissions = 0;  // PDF /P bits, see PdfLibrary::EncodePermissions
};

struct PdfFinishing {
    QString version = QStringLiteral("1.6");  // the least version written
    QMap<int, QString> information;           // keys 1..6 of the information operation
    QMap<int, int> viewerPreferences;         // option -> value
    std::vector<double> userUnits;            // one per page, 1 for none
    std::vector<QSizeF> pageSizes;            // exact page sizes in PDF units, one per page
    PdfEncryption encryption;
};

// True when the option number is one the viewer-preference table knows.
bool IsKnownViewerPreference(int option);

// Finishes the files QPdfWriter wrote (open; the pages of a document
// written in parts, in page order) as one document and writes it to `out`
// as it goes; false with a reason on failure (`out` may then hold a part).
bool FinishPdf(const std::vector<QFile*>& parts, const PdfFinishing& finishing, QIODevice& out, QString& error);

// The largest PDF of which an encrypted copy is made (a print order's
// chart): a chart of thousands of persons with their photos is some hundred
// megabytes. The copy is read and written a block at a time, so the bound
// is no question of memory.
constexpr qint64 kLargestEncryptedPdf = 4LL << 30;

// Writes an encrypted copy of a PDF file, which is opened only when it is a
// regular file within kLargestEncryptedPdf. False with a reason on failure;
// `refusal` says whether the file was opened, and for one left unread so
// (Platform::IsSkipped) `error` is the text that tells the user.
bool EncryptPdfFile(const QString& inputPath, const QString& outputPath, const PdfEncryption& encryption,
                    QString& error, Platform::FileRefusal* refusal = nullptr);

