#pragma once
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <compare>
#include <cstddef>
#include <functional>

// An ancestor number of any size (probant 1, father of n 2n, mother 2n + 1).
// Generation g needs g bits, and real pedigrees run to well over a hundred
// generations, so the number is kept exactly; the 64-bit fields of the
// person lists hold it only while it fits (ToInt64).
//
// Zero stands for "no number". Numbers up to 256 bits (generation 256)
// need no allocation.
class AncestorNumber {
public:
    AncestorNumber() = default;
    explicit AncestorNumber(quint64 value) : low_(value) {}
    // A 64-bit field's value: zero for -1 and every other value below 1.
    static AncestorNumber FromInt64(qint64 value) { return value > 0 ? AncestorNumber(quint64(value)) : AncestorNumber(); }
    // Decimal digits only (blanks around are allowed); zero for anything else.
    static AncestorNumber FromDecimal(QStringView text);
    // 2^k.
    static AncestorNumber PowerOfTwo(int k) { return AncestorNumber(1).Shifted(k); }

    bool IsZero() const { return low_ == 0 && high_.empty(); }
    explicit operator bool() const { return !IsZero(); }
    // The value for a 64-bit field: -1 for zero and for a value above 2^63 - 1.
    qint64 ToInt64() const;
    bool FitsInt64() const { return high_.empty() && low_ <= quint64(INT64_MAX); }
    // Number of binary digits: the generation of an ancestor number (1 for
    // the probant, 2 for the parents); 0 for zero.
    int BitLength() const;

    AncestorNumber Father() const { return Shifted(1); }
    AncestorNumber Mother() const {
        AncestorNumber n = Shifted(1);
        n.low_ |= 1;  // the father's number is even
        return n;
    }
    // n * 2^k.
    AncestorNumber Shifted(int k) const;
    // n / 2^k, rounded down: the descendant k generations below.
    AncestorNumber ShiftedRight(int k) const;
    AncestorNumber Plus(quint64 value) const;
    // The next number (n + 1).
    AncestorNumber& operator++();
    bool IsOdd() const { return (low_ & 1u) != 0; }

    QString ToString() const;
    size_t Hash(size_t seed = 0) const;

    friend bool operator==(const AncestorNumber&, const AncestorNumber&) = default;
    friend std::strong_ordering operator<=>(const AncestorNumber& a, const AncestorNumber& b);

private:
    // The lowest 64 bits, and the higher ones from bit 64 on (least
    // significant first, no zero word at the top).
    quint64 low_ = 0;
    QVarLengthArray<quint64, 3> high_;

    void trim();
    void add(quint64 value);
    static AncestorNumber fromWords(const QVarLengthArray<quint64, 8>& words);
};

inline size_t qHash(const AncestorNumber& number, size_t seed = 0) { return number.Hash(seed); }

template <>
struct std::hash<AncestorNumber> {
    size_t operator()(const AncestorNumber& number) const noexcept { return number.Hash(); }
};
