/*
 * Checks an unsigned whole number that grows past 64 bits, used to number ancestors: a father is
 * twice his child's number and a mother one more. Values are built by doubling, shifting, adding
 * or parsing, then compared with each other and with known decimal texts, so each way of making a
 * number checks the others. Many samples sit at word boundaries, where a lost carry would show.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <unordered_set>

#include "core/AncestorNumber.h"

TEST(AncestorNumber, ParentsAndPowersStayExactPastSixtyFourBits) {
    // The father line doubles: generation 70 is 2^69.
    AncestorNumber n(1);
    // The loop doubles 69 times, from generation 2 to 70, so the bit length equals the generation
    // number.
    for (int g = 2; g <= 70; ++g)
        n = n.Father();
    EXPECT_EQ(n.ToString(), "590295810358705651712");
    EXPECT_EQ(n.BitLength(), 70);
    EXPECT_EQ(n, AncestorNumber::PowerOfTwo(69));
    // 2^69 does not fit a signed 64-bit value, and -1 reports that instead of a truncated number.
    EXPECT_EQ(n.ToInt64(), -1);
    EXPECT_EQ(n.Mother().ToString(), "1180591620717411303425");
    EXPECT_EQ(n.ShiftedRight(69), AncestorNumber(1));
    EXPECT_EQ(AncestorNumber::PowerOfTwo(200).ShiftedRight(137), AncestorNumber::PowerOfTwo(63));
}

TEST(AncestorNumber, DecimalTextBothWays) {
    struct Case {
        const char* text;
        int bits;
    };
    // The samples step over the signed and unsigned 64-bit limits: 2^63 - 1 has 63 bits, 2^63 has
    // 64 and 2^64 has 65.
    for (const Case& c : {Case{"1", 1}, Case{"723", 10}, Case{"9223372036854775807", 63},
                          Case{"9223372036854775808", 64}, Case{"18446744073709551615", 64},
                          Case{"18446744073709551616", 65},
                          Case{"1606938044258990275541962092341162602522202993782792835301376", 201}}) {
        const AncestorNumber n = AncestorNumber::FromDecimal(QString::fromLatin1(c.text));
        EXPECT_EQ(n.ToString(), c.text);
        EXPECT_EQ(n.BitLength(), c.bits) << c.text;
    }
    // Bad text gives zero as a whole; the leading 12 is not kept.
    EXPECT_TRUE(AncestorNumber::FromDecimal(u"12a").IsZero());
    EXPECT_TRUE(AncestorNumber::FromDecimal(u"").IsZero());
    EXPECT_TRUE(AncestorNumber::FromDecimal(u"-3").IsZero());
}

TEST(AncestorNumber, SixtyFourBitFieldHoldsOnlyWhatFits) {
    EXPECT_EQ(AncestorNumber().ToInt64(), -1);
    EXPECT_EQ(AncestorNumber(5).ToInt64(), 5);
    EXPECT_EQ(AncestorNumber::PowerOfTwo(62).ToInt64(), qint64(1) << 62);
    EXPECT_EQ(AncestorNumber::PowerOfTwo(63).ToInt64(), -1);
    // Zero is written as -1, and both -1 and 0 read back as zero. A number too large for the field
    // is also written as -1, so it cannot be recovered from there.
    EXPECT_EQ(AncestorNumber::FromInt64(-1), AncestorNumber());
    EXPECT_EQ(AncestorNumber::FromInt64(0), AncestorNumber());
}

TEST(AncestorNumber, SumsCarryAcrossWords) {
    AncestorNumber n(~quint64(0));
    ++n;
    EXPECT_EQ(n, AncestorNumber::PowerOfTwo(64));
    EXPECT_EQ(n.Plus(7).ToString(), "18446744073709551623");
    // m * 2^k + 2^k - 1: the top row of a page above a deep ancestor.
    const AncestorNumber m = AncestorNumber::PowerOfTwo(68);
    // 2^68 shifted by 3 is 2^71, and the 7 fills the three freed low bits.
    EXPECT_EQ(m.Shifted(3).Plus(7).ToString(), "2361183241434822606855");
}

TEST(AncestorNumber, OrderAndHashing) {
    const AncestorNumber small(3), big = AncestorNumber::PowerOfTwo(80), bigger = big.Plus(1);
    EXPECT_LT(small, big);
    EXPECT_LT(big, bigger);
    EXPECT_GT(bigger, AncestorNumber(~quint64(0)));
    EXPECT_EQ(big.Shifted(1).ShiftedRight(1), big);
    QSet<AncestorNumber> set{small, big, bigger, AncestorNumber::PowerOfTwo(80)};
    EXPECT_EQ(set.size(), 3);
    std::unordered_set<AncestorNumber> std{small, big, bigger, bigger};
    EXPECT_EQ(std.size(), 3u);
    // The same value, 2^80 + 1, reached by parsing instead of adding must hash alike, or the
    // lookup would miss it.
    EXPECT_TRUE(std.count(AncestorNumber::FromDecimal(u"1208925819614629174706177")));
}

// Shifts within a word and across words agree, for numbers of one to four
// words; the mother is the father plus one; counting up carries through
// full words.
TEST(AncestorNumber, ShiftsWithinAndAcrossWordsAgree) {
    const AncestorNumber samples[] = {
        AncestorNumber(1),
        AncestorNumber(~quint64(0)),
        AncestorNumber::FromDecimal(u"340282366920938463463374607431768211455"),  // 2^128 - 1
        AncestorNumber::FromDecimal(u"1208925819614629174706177"),
        AncestorNumber::PowerOfTwo(190).Plus(12345),
    };
    for (const AncestorNumber& x : samples) {
        for (int k = 1; k < 64; ++k) {
            const AncestorNumber shifted = x.Shifted(k);
            // Shifting by k + 64 and back by 64 moves whole words on top of the bit shift, and
            // must land on the same value as the plain shift by k.
            ASSERT_EQ(shifted, x.Shifted(k + 64).ShiftedRight(64)) << x.ToString().toStdString() << " << " << k;
            ASSERT_EQ(shifted.ShiftedRight(k), x);
            ASSERT_EQ(shifted.BitLength(), x.BitLength() + k);
        }
        EXPECT_EQ(x.Mother(), x.Father().Plus(1));
        EXPECT_EQ(x.Mother().ShiftedRight(1), x);
    }
    AncestorNumber full = AncestorNumber::FromDecimal(u"340282366920938463463374607431768211455");
    // Both words are full, so the carry runs through them and opens a third.
    ++full;
    EXPECT_EQ(full, AncestorNumber::PowerOfTwo(128));
    EXPECT_EQ(full.BitLength(), 129);
}
