/*
 * Bytes from a connection collect in a buffer of its own until the headers and the announced body
 * are complete. They then become one HttpRequestRecord, which is stored and handed to the handler,
 * and the handler's HttpReplySpec goes back on the same socket, at once or after a delay. The
 * reply closes the connection, so each request needs a new one. A test reads the stored records
 * afterwards through Requests() and takes form fields apart with FormParts().
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the online layer: it
// records every request it receives and answers with what the test's
// handler returns. It runs in the test's own thread; the code under test
// waits in an event loop, so the server's slots run meanwhile.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <vector>

struct HttpRequestRecord {
    QByteArray method;
    QByteArray path;  // with the query
    QHash<QByteArray, QByteArray> headers;  // lower-case names
    QByteArray body;

    // The parts of a multipart/form-data body in order: name and content.
    QList<QPair<QString, QByteArray>> FormParts() const {
        QList<QPair<QString, QByteArray>> parts;
        const QByteArray type = headers.value("content-type");
        const int b = type.indexOf("boundary=");
        if (b < 0)
            return parts;
        // 9 is the length of "boundary=". An unquoted boundary is taken to the end of the header,
        // so it has to be the last parameter there.
        QByteArray boundary = type.mid(b + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
        const QByteArray delimiter = "--" + boundary;
        int pos = body.indexOf(delimiter);
        while (pos >= 0) {
            const int start = pos + delimiter.size();
            if (body.mid(start, 2) == "--")
                break;
            const int next = body.indexOf(delimiter, start);
            if (next < 0)
                break;
            // With a 5-byte delimiter found at 0 and again at 30, start is 5 and the part is the
            // 21 bytes from 7 to 27; bytes 5-6 and 28-29 are the line breaks.
            const QByteArray part = body.mid(start + 2, next - start - 4);  // skip CRLF after, before
            const int headerEnd = part.indexOf("\r\n\r\n");
            const QByteArray head = part.left(headerEnd);
            const int n = head.indexOf("name=\"");
            const QByteArray name = head.mid(n + 6, head.indexOf('"', n + 6) - n - 6);
            parts.append({QString::fromUtf8(name), part.mid(headerEnd + 4)});
            pos = next;
        }
        return parts;
    }
    // The first field of that name wins; a missing field and an empty one both give an empty
    // array.
    QByteArray FormValue(const QString& name) const {
        for (const auto& p : FormParts())
            if (p.first == name)
                return p.second;
        return QByteArray();
    }
};

// Handlers fill this by position, as in {404, "no", "text/plain"}, so the order of the fields
// matters.
struct HttpReplySpec {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0;  // wait before answering
};

class LocalHttpServer {
public:
    using Handler = std::function<HttpReplySpec(const HttpRequestRecord&)>;

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        // Port 0 lets the system pick a free port, so servers can run side by side; BaseUrl() asks
        // for the number afterwards.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                accept(socket);
        });
    }

    bool IsListening() const { return server_.isListening(); }
    QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QString Url(const QString& path) const { return BaseUrl() + path; }
    const std::vector<HttpRequestRecord>& Requests() const { return requests_; }

private:
    void accept(QTcpSocket* socket) {
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // readyRead may bring only a piece of the request, so the whole buffer is parsed anew
            // each time and nothing is recorded until all of it has arrived.
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            HttpRequestRecord r;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            r.method = first.value(0);
            r.path = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // Without a Content-Length header the body counts as empty.
            const int length = r.headers.value("content-length", "0").toInt();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            r.body = buffer->mid(headerEnd + 4, length);
            buffer->clear();
            requests_.push_back(r);
            const HttpReplySpec reply = handler_(r);
            auto send = [socket, reply] {
                QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
                out += "Content-Type: " + reply.contentType + "\r\n";
                out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
                out += "Connection: close\r\n\r\n" + reply.body;
                socket->write(out);
                socket->disconnectFromHost();
            };
            // The socket is the timer's context: if it is destroyed first, the delayed reply is
            // dropped. The lambda holds its own copy of the reply, since the local one is gone by
            // then.
            if (reply.delayMs > 0)
                QTimer::singleShot(reply.delayMs, socket, send);
            else
                send();
        });
    }

    QTcpServer server_;
    Handler handler_;
    std::vector<HttpRequestRecord> requests_;
};
