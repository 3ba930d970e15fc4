/*
 * Implements RC4 and uses it to decipher template files into a stream. The key is the digest of
 * the pass phrase, and one cipher object carries its state through the file block by block.
 * Deciphering from the start again therefore needs a new Rc4Cipher.
 */
#include "core/TemplateCipher.h"

#include <QFile>
#include <QIODevice>
#include <utility>

#include "core/FileBytes.h"
#include "core/MD5.h"

Rc4Cipher::Rc4Cipher(const QByteArray& key) {
    for (int n = 0; n < 256; ++n)
        state_[n] = static_cast<unsigned char>(n);
    // An empty key would make the remainder below divide by zero; the table then stays in its 0 to
    // 255 order.
    if (key.isEmpty())
        return;
    unsigned char j = 0;
    for (int n = 0; n < 256; ++n) {
        // The cast wraps the sum modulo 256, keeping j a valid index: 200 + 100 becomes 44.
        j = static_cast<unsigned char>(j + state_[n] + static_cast<unsigned char>(key[n % key.size()]));
        std::swap(state_[n], state_[j]);
    }
}

void Rc4Cipher::Apply(char* data, qsizetype length) {
    for (qsizetype n = 0; n < length; ++n) {
        i_ = static_cast<unsigned char>(i_ + 1);
        j_ = static_cast<unsigned char>(j_ + state_[i_]);
        std::swap(state_[i_], state_[j_]);
        const unsigned char k = state_[static_cast<unsigned char>(state_[i_] + state_[j_])];
        data[n] = static_cast<char>(static_cast<unsigned char>(data[n]) ^ k);
    }
}

QByteArray Rc4Cipher::Apply(const QByteArray& data) {
    QByteArray out = data;
    // The non-const data() detaches the copy, so the caller's array keeps its bytes.
    Apply(out.data(), out.size());
    return out;
}

QByteArray TemplateKey(const QByteArray& passPhrase) {
    const qsizetype zero = passPhrase.indexOf('\0');
    return TMD5::RawDigest(zero < 0 ? passPhrase : passPhrase.left(zero));
}

bool DecryptFileToStream(const QString& path, const QByteArray& passPhrase, QIODevice* stream) {
    if (path.isEmpty() || passPhrase.isEmpty() || passPhrase.at(0) == '\0' || stream == nullptr)
        return false;
    QFile file;
    if (!OpenNamedFile(path, kLargestTemplateFile, file))
        return false;
    Rc4Cipher cipher(TemplateKey(passPhrase));
    // Blocks bound the memory a large file needs; the key stream runs on
    // across them, so the result equals RC4 over the whole file.
    char buffer[1000];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        // The last block may be shorter than the buffer, so only the bytes just read are
        // processed.
        cipher.Apply(buffer, got);
        stream->write(buffer, got);
    }
    return true;
}
