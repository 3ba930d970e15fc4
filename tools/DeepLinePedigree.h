#pragma once
// Writes a GEDCOM file of a deep line of ancestors for benchmarks, tests
// and the probe: the probant "@P@" (generation 1) and, for every generation
// g from 2 to G, one couple @H<g>@ and @W<g>@ whose husband is the son of
// the couple above. With `sisterEvery` k > 0 the wife of every k-th
// generation is her husband's sister (pedigree collapse: her ancestors are
// his); with 0 the line never collapses, so ancestor numbers grow one
// binary digit per generation.
#include <QByteArray>

namespace DeepLinePedigree {

inline QByteArray Generate(int generations, int sisterEvery = 0) {
    QByteArray out = "0 HEAD\n1 CHAR UTF-8\n";
    const auto person = [&out](const QByteArray& id, bool man, int year, int parents, int own) {
        out += "0 @" + id + "@ INDI\n1 NAME " + (man ? "Jan /Lipski/" : "Anna /Lipska/") + "\n1 SEX " +
               (man ? "M" : "F") + "\n1 BIRT\n2 DATE " + QByteArray::number(year) + "\n2 PLAC Tarnów\n";
        if (own > 0)
            out += "1 DEAT\n2 DATE " + QByteArray::number(year + 60) + "\n1 FAMS @F" + QByteArray::number(own) + "@\n";
        if (parents > 0)
            out += "1 FAMC @F" + QByteArray::number(parents) + "@\n";
    };
    const auto sister = [sisterEvery](int g) { return sisterEvery > 0 && g > 1 && g % sisterEvery == 0; };
    person("P", true, 2000, generations >= 2 ? 2 : 0, 0);
    for (int g = 2; g <= generations; ++g) {
        const int year = 2000 - 12 * (g - 1);
        const int parents = g < generations ? g + 1 : 0;
        person("H" + QByteArray::number(g), true, year, parents, g);
        person("W" + QByteArray::number(g), false, year + 1, sister(g) ? parents : 0, g);
    }
    for (int g = 2; g <= generations; ++g) {
        const QByteArray n = QByteArray::number(g), below = QByteArray::number(g - 1);
        out += "0 @F" + n + "@ FAM\n1 HUSB @H" + n + "@\n1 WIFE @W" + n + "@\n1 MARR\n2 DATE " +
               QByteArray::number(2000 - 12 * (g - 1) + 25) + "\n2 PLAC Kraków\n";
        out += g == 2 ? QByteArray("1 CHIL @P@\n") : "1 CHIL @H" + below + "@\n";
        if (g > 2 && sister(g - 1))
            out += "1 CHIL @W" + below + "@\n";
    }
    return out + "0 TRLR\n";
}

}  // namespace DeepLinePedigree
