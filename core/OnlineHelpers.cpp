/*
 * Talks to servers over HTTP for the rest of the program: plain downloads, form posts answered in
 * JSON, and a file upload with a progress bar, besides UUID and SHA-256 helpers. Requests look
 * synchronous to the caller, because each waits in a local event loop until its reply finishes.
 * Downloads all pass through HttpGet and report only success or failure. Posts build a multipart
 * form and leave the server's answer in the global LastReply values. Those globals are shared by
 * the whole program, so a caller has to read them before it calls another helper here.
 */
#include "core/OnlineHelpers.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <memory>

#include "core/ZipUnpack.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/WaitCursor.h"

// Even helpers that send nothing, such as GenerateUuidText and FileSha256Hex, empty these three
// values when they start.
QString LastReplyStatus;
QString LastReplyMessage;
int LastReplyHttpStatus = 0;
// Works both ways: the caller enters the keys beforehand, and PostFormGetToken fills in their
// values from the reply.
UTILStrStrList ReplyExtraKeys;
ProgressReport UploadProgress;

const QString MakerServerHost = QStringLiteral("serwer.quorvane.pl");
const QString NoConnectionAdvice = QStringLiteral("Sprawdź połączenie z internetem i spróbuj ponownie.");
// Has to stay below NoConnectionAdvice: globals of one source file are built from top to bottom,
// and this one copies that text.
const QString UploadTransferFailureText = QStringLiteral("Nie można wysłać pliku na serwer. ") + NoConnectionAdvice;

namespace {

// A request that sends nothing for this long is given up.
constexpr int kTransferTimeoutMs = 60 * 1000;
const QString kUploadFailure = QStringLiteral("Nie można wczytać pliku!");

void clearReply() {
    LastReplyStatus.clear();
    LastReplyMessage.clear();
    LastReplyHttpStatus = 0;
}

QNetworkRequest makeRequest(const QUrl& url, int timeoutMs = kTransferTimeoutMs) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    return request;
}

// Waits for the reply while the event loop runs; user input waits too
// unless allowUserInput is set.
void waitFor(QNetworkReply* reply, bool allowUserInput) {
    // A reply that has already finished will not signal again, so entering the loop then would
    // wait for ever.
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(allowUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

int httpStatus(QNetworkReply* reply) {
    const QVariant v = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 stands for "no HTTP response came", for instance when the connection failed; callers test
    // for it.
    return v.isValid() ? v.toInt() : 0;
}

// A reply member as text, as the program reads JSON: numbers and truth
// values in their JSON spelling, absent members and null as "".
QString jsonText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers are written without a fraction or exponent, so 3.0 gives "3", while 2.5
        // goes through the second branch and gives "2.5". Seventeen digits are enough to read the
        // same double back.
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

// A body that is not a JSON object reads as an object without members.
QJsonObject jsonBody(const QByteArray& body) {
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isObject() ? doc.object() : QJsonObject();
}

// Both values are overwritten, so a body without these members, or one that is not JSON, leaves
// them empty.
void readReplyState(const QJsonObject& json) {
    LastReplyStatus = jsonText(json.value(QStringLiteral("status")));
    LastReplyMessage = jsonText(json.value(QStringLiteral("msg")));
}

QHttpPart textPart(const QString& name, const QString& value) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

std::unique_ptr<QHttpMultiPart> formParts(const UTILStrStrList& fields) {
    auto multi = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (int i = 0; i < fields.Count(); ++i)
        multi->append(textPart(fields.KeyAt(i), fields.ValueAt(i)));
    return multi;
}

// Fetches an address into memory; false on any network or HTTP error.
bool fetch(const QString& url, QByteArray& body) {
    const QUrl address(url);
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return HttpGet(address, {}, kTransferTimeoutMs, body);
}

// Sends the prepared form and waits, showing the transfer on the bar and
// letting the window handle messages. True when a response arrived; its
// body is in `body`.
bool SendRequestWithProgress(std::unique_ptr<QHttpMultiPart> form, const QUrl& url, QByteArray& body) {
    // Declared before the reply, so that the reply is destroyed first and its manager is still
    // alive at that moment.
    QNetworkAccessManager manager;
    QHttpMultiPart* parts = form.release();
    std::unique_ptr<QNetworkReply> reply(manager.post(makeRequest(url), parts));
    // The post reads from the form while it is being sent and does not own it. As a child of the
    // reply, the form lives exactly as long as the reply does.
    parts->setParent(reply.get());
    int percent = 0;
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), [&percent](qint64 sent, qint64 total) {
        // The total is -1 when the size is unknown and 0 in some final signals; the last
        // percentage then stays, and nothing is divided by zero. With 512 of 2048 bytes sent, the
        // result is 25.
        if (total > 0)
            percent = int(qBound(qint64(0), sent * 100 / total, qint64(100)));
    });
    // A copy, because the loop below lets the user act, and another upload started from there
    // would replace the global.
    const ProgressReport bar = UploadProgress;
    ReportProgress(bar, QString(), 0, 100);
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(100);
        // The bar is refreshed ten times a second from the stored percentage, not at every upload
        // signal.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            ReportProgress(bar, QString(), UploadBarValue(percent), 100);
        });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        poll.start();
        loop.exec(QEventLoop::AllEvents);
    }
    ReportProgress(bar, QString(), 100, 100);
    LastReplyHttpStatus = httpStatus(reply.get());
    // Only a missing response counts as failure here. An error status such as 500 still returns
    // true, so that the caller can read the message in its body.
    if (LastReplyHttpStatus == 0)
        return false;
    body = reply->readAll();
    return true;
}

}  // namespace

namespace {
QUrl serverUrl(const QString& scheme, const QString& host, const QString& path) {
    QString base = scheme + QStringLiteral("://") + host;
    // The override replaces the scheme as well as the host, so the https and the plain http
    // builder then give the same address. Other hosts are never redirected.
    if (host == MakerServerHost) {
        const QString custom = qEnvironmentVariable("QUORVANE_SERVER_URL").trimmed();
        if (!custom.isEmpty())
            base = custom;
    }
    // The path is appended as it stands and has to bring its own leading slash; stripping the base
    // avoids a double one.
    while (base.endsWith('/'))
        base.chop(1);
    return QUrl(base + path);
}
}  // namespace

QUrl ServerRequestUrl(const QString& host, const QString& path) {
    return serverUrl(QStringLiteral("https"), host, path);
}

QUrl PlainServerRequestUrl(const QString& host, const QString& path) {
    return serverUrl(QStringLiteral("http"), host, path);
}

QString PackageDownloadUrl(const QString& configured) {
    const QString custom = qEnvironmentVariable("QUORVANE_PACKAGE_URL").trimmed();
    return custom.isEmpty() ? configured : custom;
}

bool HttpGet(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers, int timeoutMs,
             QByteArray& body) {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    QNetworkRequest request = makeRequest(url, timeoutMs);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    waitFor(reply.get(), false);
    const int status = httpStatus(reply.get());
    // Status 0 is accepted when there is no error, since schemes other than HTTP have no status
    // code. Otherwise only 200 to 299 passes, and `body` is left untouched on failure.
    if (reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status > 299)))
        return false;
    body = reply->readAll();
    return true;
}

// Leaves the last twentieth of the bar for the server's answer after the bytes are sent: 50 shows
// as 47, 100 as 95. The full 100 is reported only once the reply has finished.
int UploadBarValue(int percent) { return int(percent * 0.95); }

QString GenerateUuidText() {
    clearReply();
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString FileSha256Hex(const QString& path) {
    clearReply();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the file through the device piece by piece, so a large file is not loaded whole; a
    // read error gives an empty text.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool FilesEqualBySha256(const QString& pathA, const QString& pathB) {
    const QString b = FileSha256Hex(pathB);
    return FileSha256Hex(pathA) == b;
}

bool DownloadAndUnzip(const QString& url, const QString& targetFolder) {
    clearReply();
    TWaitCursor wait;
    QByteArray archive;
    if (!fetch(url, archive))
        return false;
    // The archive is held in memory and unpacked from there. A partly unpacked archive counts as
    // failure.
    return UnzipArchive(archive, targetFolder).Complete();
}

bool DownloadToFile(const QString& url, const QString& targetFile, bool onlyIfMissing) {
    // Returns before clearReply, so in this case the state of the previous request survives.
    if (onlyIfMissing && QFileInfo(targetFile).isFile())
        return true;
    clearReply();
    TWaitCursor wait;
    QByteArray body;
    if (!fetch(url, body))
        return false;
    // The folder is made only after the download succeeded, so a failed one leaves no empty folder
    // behind.
    if (!Platform::ForceDirectories(QFileInfo(targetFile).absolutePath()))
        return false;
    return Platform::WriteFileAtomically(targetFile, body);
}

QString PostFormGetToken(const QString& host, const QString& path, const UTILStrStrList& fields, QStringList* list,
                         const QString& arrayName, bool readExtraKeys) {
    clearReply();
    const QUrl url = ServerRequestUrl(host, path);
    if (!url.isValid())
        return QString();
    QNetworkAccessManager manager;
    std::unique_ptr<QHttpMultiPart> form = formParts(fields);
    QHttpMultiPart* parts = form.release();
    std::unique_ptr<QNetworkReply> reply(manager.post(makeRequest(url), parts));
    parts->setParent(reply.get());
    waitFor(reply.get(), false);
    const int status = httpStatus(reply.get());
    LastReplyHttpStatus = status;
    if (status == 0)
        return QString();  // nothing came back: the reply state stays empty
    const QJsonObject json = jsonBody(reply->readAll());
    readReplyState(json);
    // The status and message are already stored here, so a refusal can still be explained to the
    // user; the extra keys and the list stay as they were.
    if (status != 200)
        return QString();
    if (readExtraKeys)
        for (int i = 0; i < ReplyExtraKeys.Count(); ++i)
            ReplyExtraKeys.SetValueAt(i, jsonText(json.value(ReplyExtraKeys.KeyAt(i))));
    if (list) {
        const QJsonArray items = json.value(arrayName).toArray();
        // Items are added after whatever the list already holds. A missing member, or one that is
        // not an array, adds none.
        for (const QJsonValue& item : items)
            list->append(jsonText(item));
    }
    return jsonText(json.value(QStringLiteral("token")));
}

// Returns an empty text on every path; the outcome is told through LastReplyStatus and
// LastReplyMessage.
QString UploadFileWithProgress(const ProgressReport& progress, const QString& host, const QString& path,
                               const UTILStrStrList& fields, const QString& filePath, const QString& fileNameValue) {
    clearReply();
    UploadProgress = progress;
    auto fail = [] {
        LastReplyStatus = QStringLiteral("ERROR");
        LastReplyMessage = kUploadFailure;
        return QString();
    };
    std::unique_ptr<QHttpMultiPart> form = formParts(fields);
    form->append(textPart(QStringLiteral("filename"), fileNameValue));
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly))
        return fail();
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                           .arg(QFileInfo(filePath).fileName()));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // The part only points at the open file and reads it during sending. The file therefore
    // becomes a child of the form, which in turn becomes a child of the reply, and so stays open
    // until the transfer ends.
    filePart.setBodyDevice(file.get());
    file.release()->setParent(form.get());
    form->append(filePart);

    QByteArray body;
    if (!SendRequestWithProgress(std::move(form), ServerRequestUrl(host, path), body)) {
        LastReplyStatus = QStringLiteral("ERROR");
        LastReplyMessage = UploadTransferFailureText;
        return QString();
    }
    // Reached for error statuses too, so the server's own status and message replace the local
    // texts whenever a response came.
    readReplyState(jsonBody(body));
    return QString();
}
