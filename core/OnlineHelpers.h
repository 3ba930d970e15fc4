#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "core/StrStrList.h"
#include "platform/Progress.h"

// The program's only contact with the network: form posts with JSON replies
// to the maker's server, uploads with progress, downloads of files and zip
// packages. Everything runs on the user-interface thread and waits for its
// reply; only an upload lets the window handle user input while it runs.
// Nothing here throws: failures are false, "" or the reply globals.

// Outcome of the last form post or upload: the reply's "status" and "msg"
// ("ERROR" and the failure text after an upload that could not be made).
// Every operation clears both first (a download only when it really fetches),
// so a request that got no reply leaves them empty. Callers test
// LastReplyStatus == "OK" and otherwise show LastReplyMessage.
extern QString LastReplyStatus;
extern QString LastReplyMessage;
// The HTTP code of the last form post or upload; 0 when no reply came.
extern int LastReplyHttpStatus;
// Keys a caller registers before PostFormGetToken with readExtraKeys set;
// their values are replaced by the reply's values (empty when absent).
extern UTILStrStrList ReplyExtraKeys;
// Where the upload under way (or the last one) shows its percentage; may be
// empty.
extern ProgressReport UploadProgress;

// The maker's server. Callers pass it as the host of form posts and uploads.
extern const QString MakerServerHost;
// The address a request for host + path ("/vkprint.php", may carry a query)
// goes to: "https://" + host + path; for MakerServerHost the environment
// variable QUORVANE_SERVER_URL ("http://127.0.0.1:8080") replaces scheme,
// host and port when it is set.
QUrl ServerRequestUrl(const QString& host, const QString& path);
// The same over plain HTTP ("http://" + host + path), for the update check
// and the pages opened in the browser; QUORVANE_SERVER_URL replaces it for
// MakerServerHost as above.
QUrl PlainServerRequestUrl(const QString& host, const QString& path);
// Where a package is downloaded from: the configured address, or the
// environment variable QUORVANE_PACKAGE_URL when it is set (tests and
// mirrors).
QString PackageDownloadUrl(const QString& configured);

// A new random UUID ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower case).
QString GenerateUuidText();
// SHA-256 of the file's bytes as 64 lower-case hex digits; "" when unreadable.
QString FileSha256Hex(const QString& path);
// True when both digests are equal (two unreadable files count as equal).
bool FilesEqualBySha256(const QString& pathA, const QString& pathB);

// Fetches the address into memory and unpacks the zip archive into the
// folder (created when missing, see UnzipArchive). True when every entry
// was unpacked whole.
bool DownloadAndUnzip(const QString& url, const QString& targetFolder);
// A GET of the address with the given extra headers, given up after
// timeoutMs without data. True with the body on an HTTP 2xx reply; false on
// any network or HTTP error. Leaves the reply globals alone.
bool HttpGet(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers, int timeoutMs,
             QByteArray& body);
// Fetches the address into the file (its folder is created when missing;
// a failed download leaves no file behind). With onlyIfMissing an existing
// file counts as success without any request.
bool DownloadToFile(const QString& url, const QString& targetFile, bool onlyIfMissing);

// Posts the fields (in key order) as multipart/form-data to host + path and
// reads the JSON reply: "status" and "msg" go to the reply globals whatever
// the HTTP code. On HTTP 200: with readExtraKeys each key of ReplyExtraKeys
// gets the reply's value of that name; with a list, the texts of the reply's
// array `arrayName` are appended to it; the result is the reply's "token".
// Any other outcome gives "".
QString PostFormGetToken(const QString& host, const QString& path, const UTILStrStrList& fields,
                         QStringList* list = nullptr, const QString& arrayName = QString(),
                         bool readExtraKeys = false);

// Uploads the file as the part "file" after the fields (key order) and the
// field "filename" = fileNameValue. The bar (may be null) follows the
// transfer up to 95 and shows 100 at the end; the window keeps handling
// messages meanwhile. Always returns ""; the outcome is in the reply globals:
// the reply's "status"/"msg" whatever the HTTP code, or "ERROR" with
// "Nie można wczytać pliku!" when the file cannot be read, or "ERROR" with
// UploadTransferFailureText when no reply came back.
QString UploadFileWithProgress(const ProgressReport& progress, const QString& host, const QString& path,
                               const UTILStrStrList& fields, const QString& filePath,
                               const QString& fileNameValue);
extern const QString UploadTransferFailureText;
// What a request that got no reply at all is told with: the connection.
extern const QString NoConnectionAdvice;
// The bar value shown while an upload is at `percent`: 95 % of it, truncated.
int UploadBarValue(int percent);
