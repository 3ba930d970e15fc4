#include "projects/KRIndeks.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

#include "core/BlankText.h"
#include "core/UserCollator.h"
#include "projects/KRStatWykres.h"

namespace {
QString orQuestionMark(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed;
}

// Below this many items a sort compares the texts themselves: a comparison
// mostly stops at the first difference, while a collation key is made of the
// whole text on every level, and the lists sorted here (the entries of one
// surname) are mostly short. Both order alike, so the sort makes the same
// moves either way.
constexpr size_t kItemsForKeys = 4096;

// Sorts `items` by the collation order of their texts, ties by `tie` ascending.
template <typename T, typename TextOf, typename Tie>
void sortByText(std::vector<T>& items, const QCollator& collator, TextOf textOf, Tie tie) {
    if (items.size() < 2)
        return;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    if (items.size() < kItemsForKeys) {
        std::vector<QString> texts;
        texts.reserve(items.size());
        for (const T& item : items)
            texts.push_back(textOf(item));
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int c = collator.compare(texts[a], texts[b]);
            if (c != 0)
                return c < 0;
            return tie(items[a]) < tie(items[b]);
        });
    } else {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(items.size());
        for (const T& item : items)
            keys.push_back(collator.sortKey(textOf(item)));
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int c = keys[a].compare(keys[b]);
            if (c != 0)
                return c < 0;
            return tie(items[a]) < tie(items[b]);
        });
    }
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}
}  // namespace

void KR_Indeks::Clear() {
    Grupy.clear();
    groups_.clear();
}

QString KR_Indeks::LabelHead(const QString& label) {
    if (label == QLatin1String("1"))
        return label;
    const qsizetype blank = label.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : TrimBlanks(label.left(blank));
}

QString KR_Indeks::LabelBracketPart(const QString& label) {
    if (label == QLatin1String("1"))
        return QString();
    const qsizetype open = label.indexOf(QLatin1Char('['));
    QString part = open < 0 ? label : label.mid(open + 1);
    part.truncate(100);
    part.remove(QLatin1Char(']'));
    return part;
}

void KR_Indeks::AddEntry(const QString& surname, const QString& givenNames, int personId, const QString& label,
                         int generation, const QString& birthText, const QString& deathText, double dateValue) {
    KR_IndeksPozycja entry;
    entry.Nazwisko = orQuestionMark(surname);
    entry.Imiona = orQuestionMark(givenNames);
    entry.Etykieta = label;
    entry.EtykietaGlowa = LabelHead(label);
    entry.EtykietaNawias = LabelBracketPart(label);
    entry.OsobaID = personId;
    entry.Pokolenie = generation;
    entry.UrTekst = birthText;
    entry.ZgTekst = deathText;
    entry.DataWartosc = dateValue;

    const QString key = SurnameWithFeminineEnding(MasculineSurnameForm(entry.Nazwisko));
    if (size_t(groups_.size()) != Grupy.size())
        indexGroups();  // Grupy was changed from outside
    int* slot = &groups_[key];  // one lookup, also for a new key
    if (*slot != 0 && (size_t(*slot) > Grupy.size() || Grupy[size_t(*slot - 1)].Klucz != key)) {
        // Grupy was changed from outside: index it again.
        indexGroups();
        slot = &groups_[key];
    }
    if (*slot != 0) {
        Grupy[size_t(*slot - 1)].Wpisy.push_back(std::move(entry));
        return;
    }
    Grupy.push_back({key, {std::move(entry)}});
    *slot = int(Grupy.size());
}

void KR_Indeks::indexGroups() {
    groups_.clear();
    groups_.reserve(qsizetype(Grupy.size()));
    for (size_t i = 0; i < Grupy.size(); ++i)
        groups_.insert(Grupy[i].Klucz, int(i) + 1);
}

void KR_Indeks::Sort() {
    const QCollator collator = UserCollator();
    sortByText(
        Grupy, collator, [](const KR_IndeksItem& g) { return g.Klucz; }, [](const KR_IndeksItem&) { return 0; });
    for (KR_IndeksItem& group : Grupy)
        sortByText(
            group.Wpisy, collator, [](const KR_IndeksPozycja& e) { return e.Nazwisko + e.Imiona; },
            [](const KR_IndeksPozycja& e) { return e.DataWartosc; });
    indexGroups();
}

KR_Indeks& Indeks() {
    static KR_Indeks instance;
    return instance;
}
