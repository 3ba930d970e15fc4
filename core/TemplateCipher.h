#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

// The template files of the program's IMG folder (header lines, ornaments)
// are enciphered with RC4 under a 128-bit key: the MD5 digest of the pass
// phrase. RC4 is symmetric, so the same cipher deciphers and (for the
// developer's tool that prepares the files) enciphers.

// RC4 with a key stream that runs on across calls of Apply.
class Rc4Cipher {
public:
    explicit Rc4Cipher(const QByteArray& key);
    void Apply(char* data, qsizetype length);
    QByteArray Apply(const QByteArray& data);

private:
    unsigned char state_[256];
    unsigned char i_ = 0;
    unsigned char j_ = 0;
};

// The key of the template files: MD5 of the pass phrase's bytes up to its
// first zero byte.
QByteArray TemplateKey(const QByteArray& passPhrase);

// Deciphers the whole file and writes the plain bytes to the stream at its
// current position (the stream is neither reset nor rewound). False, with
// nothing written, when the path or the pass phrase is empty, no stream is
// given or the file cannot be opened. A wrong pass phrase is not detected:
// the stream then receives as many bytes of garbage.
bool DecryptFileToStream(const QString& path, const QByteArray& passPhrase, QIODevice* stream);
