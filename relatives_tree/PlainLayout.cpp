// Reading Graphviz's plain layout back into the tree: the drawing size, the
// boxes (centres turned into top-left corners) and the edges, then the
// generation limits and the move to the origin.
#include <cmath>
#include <limits>
#include <optional>

#include "core/TextConversion.h"
#include "database/ChartLabels.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "platform/TextCodec.h"
#include "relatives_tree/GraphvizLayout.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
constexpr int kNoLowerBound = 9999999;

int levelKey(double y) { return static_cast<int>(std::trunc(y * 10)); }
}  // namespace

QStringList SplitPlainLine(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += QLatin1Char('"');
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char(' ')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else {
            field += c;
        }
        any = true;
    }
    if (any)
        fields << field;
    return fields;
}

int FindGenerationBounds(const VKDrzewoFamilyLines& levels, int probantId, int& ancestorLimit, int& descendantLimit) {
    const QString name = QString::number(probantId);
    int found = -1;
    for (int i = 0; i < levels.GetLevelCount() && found < 0; ++i)
        for (const VKDrzewoFamilyLineItem& item : levels.Poziomy[static_cast<size_t>(i)].Pozycje)
            if (item.Nazwa == name) {
                found = i;
                break;
            }
    if (found < 0) {
        ancestorLimit = 0;
        descendantLimit = kNoLowerBound;
        return -1;
    }
    const int count = levels.GetLevelCount();
    const auto key = [&levels](int i) { return levels.Poziomy[static_cast<size_t>(i)].Klucz; };
    ancestorLimit = ancestorLimit < 0 || found - ancestorLimit < 0 ? 0 : key(found - ancestorLimit);
    descendantLimit = descendantLimit < 0 || found + descendantLimit + 1 >= count ? kNoLowerBound
                                                                                  : key(found + descendantLimit + 1);
    return key(found);
}

bool VKDrzewo::ReadPlainLayout(const QString& path) {
    QString text;
    if (!Platform::ReadTextFile(path, text)) {
        Ustawienia.Komunikat = QStringLiteral("Nie można odczytać układu drzewa z pliku: ") + path;
        return false;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (IsAborted())
            return false;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList f = SplitPlainLine(line);
        if (f.isEmpty())
            continue;
        const QString& kind = f.at(0);
        if (kind == QLatin1String("graph")) {
            if (f.size() < 4)
                continue;
            Szerokosc = TextToFloat(f.at(2), 0);
            Wysokosc = TextToFloat(f.at(3), 0);
        } else if (kind == QLatin1String("node")) {
            if (f.size() < 6)
                continue;
            const QString& name = f.at(1);
            VKDrzewoItem* box = nullptr;
            if (!name.startsWith(QLatin1Char('f'))) {
                const TDaneOsoby* person =
                    gAktualnaBaza ? gAktualnaBaza->FindPersonById(StrToIntInRange(name, -1, kNoBound, kNoBound)) : nullptr;
                if (!person)
                    continue;
                box = &AddPersonItem(*person);
                box->Opis = person->GetChartLabel(gDaneOsobyDisplayStyle, false, false);
            } else {
                const TRodzina* family =
                    gAktualnaBaza ? gAktualnaBaza->FindFamilyById(StrToIntInRange(name.mid(2), -1, kNoBound, kNoBound))
                                  : nullptr;
                if (!family)
                    continue;
                box = &AddFamilyItem(*family);
                box->Opis = family->GetChartLabel(gDaneOsobyDisplayStyle);
            }
            box->Szerokosc = TextToFloat(f.at(4), 0);
            box->Wysokosc = TextToFloat(f.at(5), 0);
            box->X = TextToFloat(f.at(2), 0) - box->Szerokosc / 2;
            box->Y = TextToFloat(f.at(3), 0) - box->Wysokosc / 2;
            box->BazoweY = box->Y;
        } else if (kind == QLatin1String("edge")) {
            if (f.size() < 3)
                continue;
            AddRelation(f.at(1), f.at(2));
        }
    }

    VKDrzewoSettings& s = Ustawienia;
    if (s.OgraniczPokoleniaPrzodkow < 0 && s.OgraniczPokoleniaPotomkow < 0)
        return true;

    // The person boxes by generation level, to find the levels to keep.
    s.PoziomyOsob.Clear();
    for (const VKDrzewoItem& box : osoby_)
        s.PoziomyOsob.AddToLevel(levelKey(box.Y), box.Nazwa, 0, 0);
    s.PoziomyOsob.AssignTracks();
    int up = s.OgraniczPokoleniaPrzodkow;
    int down = s.OgraniczPokoleniaPotomkow;
    FindGenerationBounds(s.PoziomyOsob, s.Probant, up, down);
    s.PoziomyOsob.Clear();

    std::optional<double> minX;
    std::optional<double> minY;
    const auto keepOrDelete = [&](std::vector<VKDrzewoItem>& boxes) {
        std::erase_if(boxes, [&](const VKDrzewoItem& box) {
            const double y10 = box.Y * 10;
            return !(up <= y10 && y10 < down);
        });
        for (const VKDrzewoItem& box : boxes) {
            if (!minY || *minY > box.Y)
                minY = box.Y;
            if (!minX || *minX > box.X)
                minX = box.X;
        }
    };
    keepOrDelete(osoby_);
    keepOrDelete(rodziny_);
    indeksAktualny_ = false;

    double right = 0;
    double bottom = 0;
    for (std::vector<VKDrzewoItem>* boxes : {&osoby_, &rodziny_})
        for (VKDrzewoItem& box : *boxes) {
            box.X -= minX.value_or(0);
            box.Y -= minY.value_or(0);
            box.BazoweY = box.Y;
            right = std::max(right, box.X + box.Szerokosc);
            bottom = std::max(bottom, box.Y + box.Wysokosc);
        }
    std::erase_if(relacje_, [this](const VKDrzewoRelation& relation) {
        return !FindItem(relation.NazwaPoczatku) || !FindItem(relation.NazwaKonca);
    });
    Wysokosc = bottom;
    Szerokosc = right;
    return true;
}
