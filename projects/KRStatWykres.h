#pragma once
#include <QHash>
#include <QString>
#include <vector>

// Polish surname folding: the feminine and masculine forms of one family
// name count as one. "Lipska" -> "Lipski" (and "SKA"/"cka"/"dzka" alike);
// names of three letters or fewer are never changed.
QString MasculineSurnameForm(const QString& surname);
// "Lipski" -> "Lipski/ska", "GRUDZKI" -> "GRUDZKI/DZKA"; other names unchanged.
QString SurnameWithFeminineEnding(const QString& surname);

// One bar of a statistics chart.
struct KR_StatWykresItem {
    int Count = 0;
    QString Name;  // with folding, the masculine form
    QString CountText() const { return QString::number(Count); }
};

// A ranked statistics chart of a book (surnames, given names, birth places):
// its bars count how often each value occurs. Copyable; the page tree keeps
// copies.
class KR_StatWykres {
public:
    void Reset(const QString& title, bool fold);
    // Counts a value (folded to its masculine form when folding is on).
    void AddValue(const QString& name, int count = 1);
    // Larger counts first; equal counts by name in the user's letter order
    // (case-sensitive).
    void SortItems();

    int GetItemCount() const { return int(Items.size()); }
    const KR_StatWykresItem& GetItem(int i) const { return Items.at(size_t(i)); }

    // The folding, when FoldSurnames is on; otherwise the name unchanged.
    QString MasculineSurname(const QString& surname) const;
    QString SurnameWithFeminineForm(const QString& surname) const;

    QString Title;
    int MaxCount = 0;
    int Total = 0;
    std::vector<KR_StatWykresItem> Items;
    bool FoldSurnames = false;

private:
    QHash<QString, int> positions_;  // bar name -> position in Items
};
