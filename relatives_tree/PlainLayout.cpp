// Reading Graphviz's plain layout back into the tree: the drawing size, the
// boxes (centres turned into top-left corners) and the edges; a tree with
// generation limits, or with a size its boxes contradict, is moved to the
// origin and sized by its boxes.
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
// dot writes its coordinates rounded to a few decimals.
constexpr double kSlack = 0.01;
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

bool VKDrzewo::ReadPlainLayout(const QString& path, const QString& shownAs) {
    // The layout of a tree of any size: far beyond the bound of other text
    // files, yet never a pipe or a device.
    constexpr qint64 kLargestLayoutFile = 2LL * 1024 * 1024 * 1024 - 1;
    QByteArray bytes;
    if (Platform::ReadRegularFile(path, kLargestLayoutFile, bytes) != Platform::FileRefusal::None) {
        Ustawienia.Komunikat =
            QStringLiteral("Nie można odczytać układu drzewa z pliku: ") + (shownAs.isEmpty() ? path : shownAs);
        return false;
    }
    const QString text = Platform::DecodeText(bytes);
    bytes.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool sizeRead = false;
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
            sizeRead = true;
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

    // The walk left out every generation beyond the limits: what dot laid
    // out is kept whatever row it gave a box. Such a tree, and one whose
    // graph size the boxes contradict (a wild edge curve of broken data can
    // make it absurd), is moved to the origin and sized by its boxes.
    const VKDrzewoSettings& s = Ustawienia;
    if (s.OgraniczPokoleniaPrzodkow >= 0 || s.OgraniczPokoleniaPotomkow >= 0 || (sizeRead && !sizeHoldsTheBoxes()))
        fitToBoxes();
    return true;
}

bool VKDrzewo::sizeHoldsTheBoxes() const {
    if (osoby_.empty() && rodziny_.empty())
        return true;
    double right = 0;
    double bottom = 0;
    for (const std::vector<VKDrzewoItem>* boxes : {&osoby_, &rodziny_})
        for (const VKDrzewoItem& box : *boxes) {
            if (box.X < -kSlack || box.Y < -kSlack)
                return false;
            right = std::max(right, box.X + box.Szerokosc);
            bottom = std::max(bottom, box.Y + box.Wysokosc);
        }
    // Graphviz adds a margin and room for the edge curves; a size far
    // beyond the boxes comes from a runaway curve.
    const auto sound = [](double size, double extent) {
        return std::isfinite(size) && size >= extent - kSlack && size <= 10 * extent + 10;
    };
    return sound(Szerokosc, right) && sound(Wysokosc, bottom);
}

void VKDrzewo::fitToBoxes() {
    std::optional<double> minX;
    std::optional<double> minY;
    for (const std::vector<VKDrzewoItem>* boxes : {&osoby_, &rodziny_})
        for (const VKDrzewoItem& box : *boxes) {
            if (!minY || *minY > box.Y)
                minY = box.Y;
            if (!minX || *minX > box.X)
                minX = box.X;
        }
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
    Wysokosc = bottom;
    Szerokosc = right;
}
