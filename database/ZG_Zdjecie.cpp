/*
 * Keeps the markers of a group photo and puts them into number order. AddElement hands out running
 * numbers; NumberElements later replaces each Kod with the marker's place, found by sorting text
 * keys made from its label side and centre. Index keeps the number given at adding, so it still
 * tells markers apart after Kod has changed. GetFilePath resolves the stored picture path, with
 * the help of the open database when there is one.
 */
#include "database/ZG_Zdjecie.h"

#include <algorithm>

#include "core/TextConversion.h"
#include "database/DisplayOptions.h"
#include "database/DatabaseGlobals.h"

namespace {
// "group first-coordinate second-coordinate", zero-filled so that the text
// order follows the numbers; "" for a marker without a side group.
QString sortKey(const ZG_Element& e) {
    // A missing size counts as 16 pixels, so the centre lies 8 from the corner. With X 100, Y 40,
    // W -1, H 20 and AttachTo 4 the centre is (108, 50) and the key "2 0000000050 0000000108".
    const int w = e.W == -1 ? 16 : e.W;
    const int h = e.H == -1 ? 16 : e.H;
    const int cx = e.X + w / 2;
    const int cy = e.Y + h / 2;
    int group = 0;
    int first = 0;
    int second = 0;
    switch (e.AttachTo) {
    case 1: group = 1; first = cx; second = cy; break;
    case 4: group = 2; first = cy; second = cx; break;
    case 2: group = 3; first = cx; second = cy; break;
    case 3: group = 4; first = cy; second = cx; break;
    default: return QString();
    }
    return QString::asprintf("%d %010d %010d", group, first, second);
}
}  // namespace

ZG_Zdjecie::ZG_Zdjecie() : Prywatne(gZdjeciaPrywatne ? 10 : 0) {}

int ZG_Zdjecie::AddElement(ZG_Element marker) {
    const int index = NastepnyNumer;
    if (marker.Kod.isEmpty())
        marker.Kod = QString::number(index);
    marker.Index = index;
    ++NastepnyNumer;
    Elementy.push_back(std::move(marker));
    return index;
}

void ZG_Zdjecie::NumberElements() {
    struct Entry {
        QString key;
        size_t position;
    };
    std::vector<Entry> order;
    order.reserve(Elementy.size());
    for (size_t i = 0; i < Elementy.size(); ++i)
        order.push_back({sortKey(Elementy[i]), i});
    // Equal keys go in the reverse of their reading order.
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        const int c = QString::compare(a.key, b.key, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.position > b.position;
    });
    // The positions refer to the unsorted vector, so every Kod is written before Elementy itself
    // is reordered.
    for (size_t j = 0; j < order.size(); ++j)
        Elementy[order[j].position].Kod = QString::number(j + 1);
    std::stable_sort(Elementy.begin(), Elementy.end(),
                     [](const ZG_Element& a, const ZG_Element& b) { return CompareElementNumbers(a.Kod, b.Kod); });
}

QString ZG_Zdjecie::GetFilePath(bool raw) const {
    if (raw)
        return Plik;
    const QString path = ResolveStoredMediaPath(Plik, QString());
    return gAktualnaBaza ? gAktualnaBaza->ResolveMultimediaPath(path) : path;
}

bool CompareElementNumbers(const QString& a, const QString& b) {
    return StrToIntInRange(a, -1, kNoBound, kNoBound) < StrToIntInRange(b, -1, kNoBound, kNoBound);
}
