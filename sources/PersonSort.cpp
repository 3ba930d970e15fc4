// Ordering the model's persons by the columns of the person picker.
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/UserCollator.h"
#include "sources/VK_Baza.h"

namespace {

// The numbers callers pass as the sort mode. A mode without an entry here falls to the default of
// keyOf and sorts by ID.
enum SortColumn {
    ByPhoto = 0,
    ByName = 2,
    ByBirth = 3,
    ByDeath = 4,
    ByIdentifier = 5,
    BySex = 6,
    ByBirthPlace = 10,
    ByDeathPlace = 11,
    ByMaidenName = 20,
};

// Has to agree with keyOf: a mode named here must fill the key's text, the others its number. A
// text mode left out would compare zeros and treat all persons as equal.
bool isTextColumn(int mode) {
    return mode == ByPhoto || mode == ByName || mode == ByBirthPlace || mode == ByDeathPlace || mode == ByMaidenName;
}

QCollator userCollator() { return UserCollator(); }

// An identifier read as far as it is a whole number: leading blanks, a sign,
// decimal digits or hexadecimal ones after "$" or "0x"; 0 without digits.
qint64 leadingNumber(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        negative = s[i++] == QLatin1Char('-');
    int base = 10;
    if (i < s.size() && s[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') && (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    qint64 value = 0;
    for (; i < s.size(); ++i) {
        const int digit = QChar(s[i]).isDigit() && s[i].unicode() < 128 ? s[i].unicode() - '0'
                          : base == 16 && s[i].toLower() >= QLatin1Char('a') && s[i].toLower() <= QLatin1Char('f')
                              ? s[i].toLower().unicode() - 'a' + 10
                              : -1;
        // Tests before multiplying, so the value cannot overflow: at the first character that is
        // no digit of the base, or one digit too many, the number read so far stands. "12a" gives
        // 12, "$1F" gives 1 * 16 + 15 = 31, and "I12" gives 0.
        if (digit < 0 || value > (std::numeric_limits<qint64>::max() - digit) / base)
            break;
        value = value * base + digit;
    }
    return negative ? -value : value;
}

// What one person is compared by under a mode: a text or a number.
struct SortKey {
    QString text;
    double number = 0;
};

// Keeps differences below one: 0.5 gives 1, where a plain conversion to int would give 0 and call
// the two equal.
int sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

SortKey keyOf(const VK_Baza& model, const VK_Osoba& p, int mode) {
    SortKey k;
    switch (mode) {
    case ByPhoto:
        // Never downloads or asks: the stored path of the default photo.
        if (const VK_Miltimedia* m = model.FindMedia(p.IdZdjecieDomyslne))
            k.text = m->Plik;
        break;
    case ByName: k.text = p.FormatName(VK_Osoba::NameSurnameGivenMaiden, false); break;
    case ByBirth: k.number = p.DataUr.ListOrder(); break;
    // The fraction of the order is dropped, and a living person gets 10 less. Where both truncate
    // to 0, the living one has -10 and stands before the deceased one in ascending order.
    case ByDeath: k.number = std::trunc(p.DataZg.ListOrder()) - (p.Zmarla == 0 ? 10 : 0); break;
    case ByIdentifier: k.number = double(leadingNumber(p.Identyfikator)); break;
    case BySex: k.number = p.Plec; break;
    case ByBirthPlace: k.text = p.MiejsceUr; break;
    case ByDeathPlace: k.text = p.MiejsceZg; break;
    case ByMaidenName: k.text = p.Rodowe; break;
    default: k.number = p.ID; break;
    }
    return k;
}

}  // namespace

// True when a stands before b under the mode and direction SortPersons stored last. Equal keys
// give false both ways, as a strict ordering needs.
bool VK_Baza::ComparePersons(const VK_Osoba& a, const VK_Osoba& b) const {
    const SortKey ka = keyOf(*this, a, SortMode), kb = keyOf(*this, b, SortMode);
    const int cmp = isTextColumn(SortMode) ? userCollator().compare(ka.text, kb.text) : sign(ka.number - kb.number);
    return SortAscending ? cmp < 0 : cmp > 0;
}

void VK_Baza::SortPersons(int mode, bool ascending) {
    SortMode = mode;
    SortAscending = ascending;
    // Keys are made once per person; the order is the same as ComparePersons gives.
    const size_t n = Osoby.size();
    // Positions are sorted instead of persons, so each key stays at the index of the person it was
    // made from. Persons with equal keys may end in any order, as std::sort is not stable.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (isTextColumn(mode)) {
        const QCollator collator = userCollator();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(n);
        for (const VK_Osoba& p : Osoby)
            keys.push_back(collator.sortKey(keyOf(*this, p, mode).text));
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int cmp = keys[size_t(a)].compare(keys[size_t(b)]);
            return ascending ? cmp < 0 : cmp > 0;
        });
    } else {
        std::vector<double> keys;
        keys.reserve(n);
        for (const VK_Osoba& p : Osoby)
            keys.push_back(keyOf(*this, p, mode).number);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? keys[size_t(a)] < keys[size_t(b)] : keys[size_t(a)] > keys[size_t(b)];
        });
    }
    // Each position occurs once in order, so no person is moved from twice: an order of 2, 0, 1
    // puts the old third person first.
    std::vector<VK_Osoba> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.push_back(std::move(Osoby[size_t(i)]));
    Osoby = std::move(sorted);
    // Must follow the reordering: the persons now have other positions and addresses, so pointers
    // and positions taken before the sort no longer hold either.
    InvalidateIndexes();
}
