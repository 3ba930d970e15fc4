#pragma once
#include <QHash>
#include <QString>
#include <unordered_map>
#include <vector>

#include "core/AncestorNumber.h"

class GF_WachlarzDraw;
class OV_Tree;
class VK_Osoba;
struct OV_Page;

// Lookups of one book, built once from its person set and schema pages so
// that no section scans the person list for a box, an entry or an index
// row. Every lookup returns the first match in list (or page) order.
//
// Page indexes passed in are 0-based; page indexes returned are 1-based,
// 0 for none (a schema page W is printed as page offset + W).
class BookMaps {
public:
    explicit BookMaps(const OV_Tree& tree);

    // OV_Page::Contains.
    static bool PageContains(const OV_Page& page, const AncestorNumber& n);

    int FindPageByRoot(const AncestorNumber& n) const;
    // The first page whose outermost generation holds n.
    int FindPageByOuterNumber(const AncestorNumber& n) const;
    // The first page from index `start` on that holds n.
    int NextPageContaining(int start, const AncestorNumber& n) const;
    // Every page that holds n, in page order.
    std::vector<int> PagesContaining(const AncestorNumber& n) const;

    // Generation-1 entry of the person among the probant and the siblings.
    const VK_Osoba* FirstGenerationEntry(int personId) const;
    // The spouse entry added through that union, else the person's first
    // entry of any kind; null when the book has none.
    const VK_Osoba* SpouseEntry(int personId, int familyId) const;
    // Positions in the person list of the entries of a generation, in list order.
    const std::vector<int>& EntriesOfGeneration(int generation) const;

    // Built for this tree as it is now (same size of person list and pages).
    bool IsFor(const OV_Tree& tree) const;

    // The slot of the scaled copy of a photo for a box size ("" until made).
    QString& ScaledPhoto(const QString& file, int width, int height, double ratio) {
        return scaledPhotos_[file + QLatin1Char('|') + QString::number(width) + QLatin1Char('x') +
                             QString::number(height) + QLatin1Char('|') + QString::number(ratio)];
    }

private:
    const OV_Tree& tree_;
    size_t persons_ = 0, pages_ = 0;
    std::unordered_map<AncestorNumber, std::vector<int>> pagesByRoot_;  // 0-based, ascending
    std::vector<int> depths_;  // distinct outermost-generation depths of the pages
    QHash<int, int> firstGeneration_;
    QHash<QPair<int, int>, int> spouseEntries_;
    QHash<int, int> anyEntry_;
    std::vector<std::vector<int>> generations_;
    QHash<QString, QString> scaledPhotos_;
};

// The maps of the book being drawn (made on first use after the person
// texts are prepared, again when the person set changed).
BookMaps& BookMapsOf(GF_WachlarzDraw& engine);
