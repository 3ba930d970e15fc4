/*
 * Does arithmetic on whole numbers of unlimited size, kept as 64-bit words with the least
 * significant in low_ and the others in high_. The top word of high_ is never zero, so a number
 * that fits 64 bits has an empty high_; 2^64 is low_ 0 with one high word of 1. Comparison, bit
 * length, hashing and printing rely on this, and trim restores it after work that may leave zero
 * words on top. The longer operations copy the number to a plain word list, work there and come
 * back through fromWords.
 */
#include "core/AncestorNumber.h"

#include <algorithm>
#include <bit>

namespace {

using Words = QVarLengthArray<quint64, 8>;

// The number as words, least significant first (at least one word).
template <typename High>
Words wordsOf(quint64 low, const High& high) {
    Words w;
    w.reserve(high.size() + 1);
    w.push_back(low);
    w.append(high.constData(), high.size());
    return w;
}

// Divides the words by d in place and returns the remainder.
quint64 divideSmall(Words& w, quint64 d) {
    // The remainder is below d, so each quotient fits 64 bits while the dividend needs 128.
    unsigned __int128 rest = 0;
    for (qsizetype i = w.size(); i-- > 0;) {
        const unsigned __int128 cur = (rest << 64) | w[i];
        w[i] = quint64(cur / d);
        rest = cur % d;
    }
    // One word stays even for zero, so callers can read w[0].
    while (w.size() > 1 && w.back() == 0)
        w.pop_back();
    return quint64(rest);
}

}  // namespace

// Needs at least one word; zero words on top are allowed and trimmed.
AncestorNumber AncestorNumber::fromWords(const QVarLengthArray<quint64, 8>& words) {
    AncestorNumber n;
    n.low_ = words[0];
    n.high_.append(words.constData() + 1, words.size() - 1);
    n.trim();
    return n;
}

void AncestorNumber::trim() {
    while (!high_.empty() && high_.back() == 0)
        high_.pop_back();
}

// Empty text and text with anything but the digits 0 to 9 between its outer blanks, a sign
// included, give a default number.
AncestorNumber AncestorNumber::FromDecimal(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    Words w{0};
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
        // The new digit enters as the carry of a multiplication by ten: "42" makes 4, then 4 * 10
        // + 2. A carry out of the top word adds a word.
        unsigned __int128 carry = quint64(c.unicode() - '0');
        for (quint64& word : w) {
            const unsigned __int128 cur = (unsigned __int128)word * 10u + carry;
            word = quint64(cur);
            carry = cur >> 64;
        }
        if (carry != 0)
            w.push_back(quint64(carry));
    }
    return fromWords(w);
}

// The value -1 stands both for zero and for a number too large for qint64.
qint64 AncestorNumber::ToInt64() const {
    if (IsZero() || !FitsInt64())
        return -1;
    return qint64(low_);
}

// Zero has length 0, and 2^64 has 64 + 1 = 65.
int AncestorNumber::BitLength() const {
    if (!high_.empty())
        return int(high_.size()) * 64 + int(std::bit_width(high_.back()));
    return int(std::bit_width(low_));
}

// Multiplies by 2^k. A negative k shifts the other way; the two methods pass each other positive
// counts, so they cannot call back and forth.
AncestorNumber AncestorNumber::Shifted(int k) const {
    if (k <= 0 || IsZero())
        return k < 0 ? ShiftedRight(-k) : *this;
    if (k < 64) {
        // Within a word (a parent's number, a page's top row): word by word
        // into the result, without a working copy.
        AncestorNumber n;
        n.low_ = low_ << k;
        // Here k is 1 to 63, so 64 - k is also in that range. A shift by the full 64 bits is
        // undefined in C++.
        quint64 carry = low_ >> (64 - k);
        for (quint64 word : high_) {
            n.high_.push_back((word << k) | carry);
            carry = word >> (64 - k);
        }
        if (carry != 0)
            n.high_.push_back(carry);
        n.trim();
        return n;
    }
    const Words w = wordsOf(low_, high_);
    const qsizetype wordShift = k / 64;
    const int bitShift = k % 64;
    // The spare word on top takes the bits pushed out of the last one. For 5 shifted by 70,
    // wordShift is 1 and bitShift 6, so word 1 becomes 320.
    Words out(w.size() + wordShift + 1, 0);
    for (qsizetype i = 0; i < w.size(); ++i) {
        out[i + wordShift] |= w[i] << bitShift;
        if (bitShift != 0)
            out[i + wordShift + 1] |= w[i] >> (64 - bitShift);
    }
    return fromWords(out);
}

AncestorNumber AncestorNumber::ShiftedRight(int k) const {
    if (k <= 0)
        return k < 0 ? Shifted(-k) : *this;
    const Words w = wordsOf(low_, high_);
    const qsizetype wordShift = k / 64;
    // All words are shifted out, so nothing is left of the number.
    if (wordShift >= w.size())
        return {};
    const int bitShift = k % 64;
    Words out(w.size() - wordShift, 0);
    for (qsizetype i = 0; i < out.size(); ++i) {
        out[i] = w[i + wordShift] >> bitShift;
        // The top word has no neighbour above to take bits from, and a bitShift of 0 would need
        // the undefined shift by 64.
        if (bitShift != 0 && i + wordShift + 1 < w.size())
            out[i] |= w[i + wordShift + 1] << (64 - bitShift);
    }
    return fromWords(out);
}

AncestorNumber AncestorNumber::Plus(quint64 value) const {
    AncestorNumber n = *this;
    n.add(value);
    return n;
}

AncestorNumber& AncestorNumber::operator++() {
    add(1);
    return *this;
}

void AncestorNumber::add(quint64 value) {
    // An unsigned sum that wraps comes out smaller than before, which shows the carry. It then
    // moves up until a word does not wrap to 0; if all do, a new top word of 1 is added.
    const quint64 before = low_;
    low_ += value;
    if (low_ >= before)
        return;
    for (quint64& word : high_)
        if (++word != 0)
            return;
    high_.push_back(1);
}

QString AncestorNumber::ToString() const {
    if (high_.empty())
        return QString::number(low_);
    // Nineteen decimal digits at a time.
    constexpr quint64 chunk = 10'000'000'000'000'000'000ull;
    Words w = wordsOf(low_, high_);
    std::vector<quint64> parts;
    // The parts come lowest first. high_ is not empty here and its top word is not zero, so there
    // is at least one part for back().
    while (w.size() > 1 || w[0] != 0)
        parts.push_back(divideSmall(w, chunk));
    QString text = QString::number(parts.back());
    // Lower parts are padded to 19 digits: 20000000000000000005 splits into 5 and 2, and without
    // the zeros it would print as 25.
    for (size_t i = parts.size() - 1; i-- > 0;)
        text += QStringLiteral("%1").arg(parts[i], 19, 10, QLatin1Char('0'));
    return text;
}

namespace {
// The 64-bit finaliser of MurmurHash3: every input bit moves every output bit.
quint64 mix(quint64 k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    k ^= k >> 33;
    return k;
}
}  // namespace

// Equal numbers have equal words, thanks to trim, and so equal hashes for the same seed.
size_t AncestorNumber::Hash(size_t seed) const {
    // Deep numbers are mostly zero words: the word count and every word's
    // place go into the mix, so powers of two spread like any others.
    quint64 h = mix(quint64(seed) ^ (quint64(high_.size()) << 32) ^ 0x9e3779b97f4a7c15ull);
    h = mix(h ^ low_);
    for (quint64 word : high_)
        h = mix(h + word + 0x9e3779b97f4a7c15ull);
    return size_t(h);
}

// More words means a larger number, which holds because the top word is never zero. With equal
// counts the highest differing word decides, and low_ comes last.
std::strong_ordering operator<=>(const AncestorNumber& a, const AncestorNumber& b) {
    if (a.high_.size() != b.high_.size())
        return a.high_.size() <=> b.high_.size();
    for (qsizetype i = a.high_.size(); i-- > 0;)
        if (a.high_[i] != b.high_[i])
            return a.high_[i] <=> b.high_[i];
    return a.low_ <=> b.low_;
}
