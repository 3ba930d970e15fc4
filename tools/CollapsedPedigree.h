#pragma once
// Writes a GEDCOM file of a deeply collapsed pedigree for benchmarks and
// tests: generations 1..G of two couples each, A and B; the sons of a
// generation are the children of couple A above, the daughters those of
// couple B, and they marry across, so every generation holds the same four
// ancestors' places again. The probant "@P@" is the child of couple A1.
#include <QByteArray>

namespace CollapsedPedigree {

inline QByteArray Generate(int generations) {
    QByteArray out = "0 HEAD\n1 CHAR UTF-8\n0 @P@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1990\n"
                     "2 PLAC Kraków\n1 FAMC @FA1@\n";
    const auto person = [&out](const QByteArray& id, const QByteArray& given, const QByteArray& surname, bool man,
                               int year, const QByteArray& child, const QByteArray& spouse) {
        out += "0 @" + id + "@ INDI\n1 NAME " + given + " /" + surname + "/\n1 SEX " + (man ? "M" : "F") +
               "\n1 BIRT\n2 DATE " + QByteArray::number(year) + "\n2 PLAC Tarnów\n1 DEAT\n2 DATE " +
               QByteArray::number(year + 60) + "\n1 FAMS @" + spouse + "@\n";
        if (!child.isEmpty())
            out += "1 FAMC @" + child + "@\n";
    };
    for (int g = 1; g <= generations; ++g) {
        const QByteArray n = QByteArray::number(g), up = QByteArray::number(g + 1);
        const bool top = g == generations;
        const int year = 1990 - 28 * g;
        person("HA" + n, "Jan", "Kowalski", true, year, top ? "" : "FA" + up, "FA" + n);
        person("WA" + n, "Anna", "Nowak", false, year + 2, top ? "" : "FB" + up, "FA" + n);
        person("HB" + n, "Piotr", "Kowalski", true, year + 1, top ? "" : "FA" + up, "FB" + n);
        person("WB" + n, "Maria", "Nowak", false, year + 3, top ? "" : "FB" + up, "FB" + n);
    }
    for (int g = 1; g <= generations; ++g) {
        const QByteArray n = QByteArray::number(g), down = QByteArray::number(g - 1);
        for (const QByteArray& couple : {QByteArray("A"), QByteArray("B")}) {
            out += "0 @F" + couple + n + "@ FAM\n1 HUSB @H" + couple + n + "@\n1 WIFE @W" + couple + n +
                   "@\n1 MARR\n2 DATE " + QByteArray::number(2010 - 28 * g) + "\n2 PLAC Kraków\n";
            if (g == 1 && couple == "A")
                out += "1 CHIL @P@\n";
            if (g > 1)
                out += "1 CHIL @H" + couple + down + "@\n1 CHIL @W" + couple + down + "@\n";
        }
    }
    return out + "0 TRLR\n";
}

}  // namespace CollapsedPedigree
