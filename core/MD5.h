#pragma once
#include <QByteArray>
#include <QObject>

// MD5 (RFC 1321) of an 8-bit string, given as 32 upper-case hexadecimal
// characters. Our own implementation: the digest names cached files, so it
// must never change.
class TMD5 : public QObject {
    Q_OBJECT
public:
    explicit TMD5(QObject* owner = nullptr);

    // Hashes InputString up to its first zero byte.
    void HashString();
    // Hashes the bytes before the first zero byte.
    void MDString(const char* bytes);
    QByteArray GetInputString() const { return InputString; }
    void SetInputString(const QByteArray& text) { InputString = text; }

    QByteArray InputString;
    QByteArray Digest;

    // The raw 16-byte digest of any bytes (zero bytes included).
    static QByteArray RawDigest(const QByteArray& data);
    static QByteArray HexDigest(const QByteArray& data);
};
