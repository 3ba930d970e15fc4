/*
 * Checks TMD5 against known digests, against Qt's own MD5 at the lengths where the padding
 * changes, and for reuse of one object. Digest is compared as upper-case hex text, RawDigest() as
 * bytes.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "core/MD5.h"

TEST(MD5, Rfc1321TestSuite) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    TMD5 md5;
    for (const auto& [input, digest] : suite) {
        md5.SetInputString(input);
        md5.HashString();
        EXPECT_EQ(md5.Digest, QByteArray(digest)) << input;
    }
}

TEST(MD5, PaddingBoundariesMatchQtsDigest) {
    // Lengths around the 56- and 64-byte block edges.
    for (int length : {55, 56, 63, 64, 65, 119, 120, 128}) {
        const QByteArray data(length, 'x');
        EXPECT_EQ(TMD5::RawDigest(data), QCryptographicHash::hash(data, QCryptographicHash::Md5)) << length;
    }
}

TEST(MD5, StopsAtZeroByteAndReplacesTheDigest) {
    TMD5 md5;
    // The explicit size 7 keeps the zero byte and "def" in the input.
    md5.SetInputString(QByteArray("abc\0def", 7));
    md5.HashString();
    EXPECT_EQ(md5.Digest, "900150983CD24FB0D6963F7D28E17F72");
    // A length of 32 after a second run shows that the digest is replaced, not appended to.
    md5.HashString();
    EXPECT_EQ(md5.Digest.size(), 32);
    md5.MDString("a");
    EXPECT_EQ(md5.Digest, "0CC175B9C0F1B6A831C399E269772661");
}
