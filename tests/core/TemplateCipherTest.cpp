/*
 * Checks that a file enciphered with RC4 under a key made from a pass phrase comes back unchanged
 * through DecryptFileToStream. The fixture enciphers known bytes into its temporary folder with
 * TemplateKey and Rc4Cipher, and the tests decipher them into an in-memory stream. Known cipher
 * texts and a known digest pin both steps to outside values, because a round trip alone would also
 * pass if both directions were wrong in the same way.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "core/TemplateCipher.h"

namespace {

QByteArray sampleBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

class TemplateCipher : public ::testing::Test {
protected:
    // The QFile closes as it goes out of scope, so the bytes are on disk before the caller opens
    // the returned path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // RC4 is symmetric, so Apply enciphers here just as it deciphers elsewhere. The cipher is new
    // on each call, which starts the key stream at its beginning.
    QString writeEnciphered(const QString& name, const QByteArray& plain, const QByteArray& pass) {
        Rc4Cipher cipher(TemplateKey(pass));
        return writeFile(name, cipher.Apply(plain));
    }

    QTemporaryDir dir;
    const QByteArray pass = "1;2!3#4%5&6*7?8@9:0-1+2=3^4~5$";
};

}  // namespace

TEST_F(TemplateCipher, Rc4MatchesPublishedVectors) {
    EXPECT_EQ(Rc4Cipher("Key").Apply("Plaintext").toHex(), "bbf316e8d940af0ad3");
    EXPECT_EQ(Rc4Cipher("Wiki").Apply("pedia").toHex(), "1021bf0420");
    EXPECT_EQ(Rc4Cipher("Secret").Apply("Attack at dawn").toHex(), "4543cb48deea40ac797757fb1333");
}

TEST_F(TemplateCipher, KeyIsTheDigestOfThePassPhraseUpToItsFirstZero) {
    EXPECT_EQ(TemplateKey("abc").toHex(), "900150983cd24fb0d6963f7d28e17f72");
    // The explicit length 7 keeps the zero and "def" in the array; without it the constructor
    // itself would stop at the zero.
    EXPECT_EQ(TemplateKey(QByteArray("abc\0def", 7)), TemplateKey("abc"));
}

TEST_F(TemplateCipher, DeciphersAcrossBlocksAndAppendsAtTheStreamPosition) {
    // 2500 bytes run through three reads; the key stream must not restart.
    const QByteArray plain = sampleBytes(2500);
    const QString path = writeEnciphered("t.shp", plain, pass);
    QByteArray out = "head";
    QBuffer stream(&out);
    stream.open(QIODevice::ReadWrite);
    // Position 4 is just behind "head", so the text survives only if writing starts where the
    // stream stands.
    stream.seek(4);
    ASSERT_TRUE(DecryptFileToStream(path, pass, &stream));
    EXPECT_EQ(out, "head" + plain);

    // A file of exactly two blocks and an empty one.
    for (int size : {2000, 0}) {
        const QByteArray p = sampleBytes(size);
        QByteArray got;
        QBuffer b(&got);
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(DecryptFileToStream(writeEnciphered(QString("s%1").arg(size), p, pass), pass, &b));
        EXPECT_EQ(got, p) << size;
    }
}

TEST_F(TemplateCipher, WrongPassPhraseGivesAsManyBytesOfGarbage) {
    const QByteArray plain = sampleBytes(1500);
    const QString path = writeEnciphered("t.shp", plain, pass);
    QByteArray out;
    QBuffer stream(&out);
    stream.open(QIODevice::WriteOnly);
    // Nothing in the result reports a wrong key: the call succeeds and only the content differs.
    EXPECT_TRUE(DecryptFileToStream(path, "not the pass phrase", &stream));
    EXPECT_EQ(out.size(), plain.size());
    EXPECT_NE(out, plain);
}

TEST_F(TemplateCipher, BadArgumentsAndMissingFilesWriteNothing) {
    const QString path = writeEnciphered("t.shp", "abc", pass);
    QByteArray out;
    QBuffer stream(&out);
    stream.open(QIODevice::WriteOnly);
    EXPECT_FALSE(DecryptFileToStream(QString(), pass, &stream));
    EXPECT_FALSE(DecryptFileToStream(path, QByteArray(), &stream));
    EXPECT_FALSE(DecryptFileToStream(path, pass, nullptr));
    EXPECT_FALSE(DecryptFileToStream(dir.path() + "/missing.shp", pass, &stream));
    EXPECT_TRUE(out.isEmpty());
}
