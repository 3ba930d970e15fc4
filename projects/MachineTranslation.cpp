#include "projects/MachineTranslation.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

#include "core/OnlineHelpers.h"

namespace {
// A service that stops answering is given up after this long.
constexpr int kTransferTimeoutMs = 30 * 1000;
const QString kScript = QStringLiteral("/getTranslate.php");
constexpr int kStatusPrefixLength = 3;

QByteArray formField(const char* name, const QString& value) {
    // Percent-encoding everything but the unreserved characters keeps "+"
    // and "&" inside the text from being read as separators.
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}
}  // namespace

QUrl TranslationServiceUrl() {
    QUrl url = ServerRequestUrl(MakerServerHost, kScript);
    // The maker's other requests go over TLS; the translation script is
    // served on plain port 80.
    if (url.scheme() == QLatin1String("https"))
        url.setScheme(QStringLiteral("http"));
    return url;
}

QString TranslationFromReply(const QString& body) {
    if (body.contains(QLatin1String("ER:")))
        return QString();
    return body.mid(kStatusPrefixLength);
}

TranslationReply MachineTranslate(const QString& source, const QString& target, const QString& text) {
    TranslationReply result;
    QNetworkRequest request(TranslationServiceUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    request.setTransferTimeout(kTransferTimeoutMs);
    const QByteArray body =
        formField("LANG", target) + '&' + formField("LANG_SRC", source) + '&' + formField("TEXT", text);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // A loop that ended early (the program is quitting) leaves no answer.
    if (!reply->isFinished())
        reply->abort();
    // An HTTP error page is no translation: it counts as a failed request.
    if (reply->error() != QNetworkReply::NoError) {
        result.Error = reply->errorString();
        return result;
    }
    result.Sent = true;
    result.Text = TranslationFromReply(QString::fromUtf8(reply->readAll()));
    return result;
}
