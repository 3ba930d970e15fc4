#pragma once
// Writes a GEDCOM file of one couple with N children for benchmarks and
// probes: the father "@P@", the mother "@M@" and the children "@C1@" ..
// "@CN@" of the family "@F@", each with a birth and, for the older ones, a
// death with their places; or one man in N unions (`ManyUnions`). The same N
// always gives the same file.
#include <QByteArray>

namespace LargeFamily {

inline QByteArray Generate(int children) {
    static const char* men[] = {"Jan", "Józef", "Stanisław", "Władysław", "Kazimierz", "Tadeusz", "Wojciech", "Michał"};
    static const char* women[] = {"Maria", "Zofia", "Jadwiga", "Stanisława", "Helena", "Łucja", "Katarzyna", "Anna"};
    static const char* places[] = {"Kraków", "Łódź", "Warszawa", "Gdańsk", "Poznań", "Wrocław", "Lublin", "Żywiec"};
    static const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    QByteArray out = "0 HEAD\n1 CHAR UTF-8\n"
                     "0 @P@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1850\n2 PLAC Kraków\n"
                     "1 DEAT\n2 DATE 1930\n1 FAMS @F@\n"
                     "0 @M@ INDI\n1 NAME Anna /Nowak/\n1 SEX F\n1 BIRT\n2 DATE 1852\n2 PLAC Tarnów\n"
                     "1 DEAT\n2 DATE 1931\n1 FAMS @F@\n";
    out.reserve(qsizetype(children) * 150 + 400);
    for (int c = 1; c <= children; ++c) {
        const bool man = c % 2 == 1;
        const int year = 1870 + c % 90;
        out += "0 @C" + QByteArray::number(c) + "@ INDI\n1 NAME " + (man ? men[c % 8] : women[c % 8]) + " /" +
               (man ? "Kowalski" : "Kowalska") + "/\n1 SEX " + (man ? "M" : "F") + "\n1 BIRT\n2 DATE " +
               QByteArray::number(1 + c % 28) + " " + months[c % 12] + " " + QByteArray::number(year) + "\n2 PLAC " +
               places[c % 8] + "\n";
        if (year < 1940)
            out += "1 DEAT\n2 DATE " + QByteArray::number(year + 40 + c % 45) + "\n2 PLAC " + places[(c * 3) % 8] + "\n";
        out += "1 FAMC @F@\n";
    }
    out += "0 @F@ FAM\n1 HUSB @P@\n1 WIFE @M@\n1 MARR\n2 DATE 1875\n2 PLAC Kraków\n";
    for (int c = 1; c <= children; ++c)
        out += "1 CHIL @C" + QByteArray::number(c) + "@\n";
    return out + "0 TRLR\n";
}

// One man "@P@" in N unions "@F1@" .. "@FN@", each with a wife of its own
// "@W1@" .. "@WN@" (or, with `oneWife`, all with "@W1@") and a marriage
// date. With `sharedChildren` every union lists the same three children
// "@C1@" .. "@C3@" (a child recorded in each of his father's unions, as
// careless data has it); else union i has a child of its own "@Ci@".
inline QByteArray ManyUnions(int unions, bool sharedChildren, bool oneWife = false) {
    QByteArray out = "0 HEAD\n1 CHAR UTF-8\n"
                     "0 @P@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1850\n2 PLAC Kraków\n";
    out.reserve(qsizetype(unions) * 260 + 400);
    for (int u = 1; u <= unions; ++u)
        out += "1 FAMS @F" + QByteArray::number(u) + "@\n";
    const auto child = [&out](int c, const QByteArray& families) {
        out += "0 @C" + QByteArray::number(c) + "@ INDI\n1 NAME " + (c % 2 ? "Józef /Kowalski/" : "Zofia /Kowalska/") +
               "\n1 SEX " + (c % 2 ? "M" : "F") + "\n1 BIRT\n2 DATE " + QByteArray::number(1880 + c % 60) + "\n" +
               families;
    };
    if (oneWife) {
        out += "0 @W1@ INDI\n1 NAME Anna /Nowak/\n1 SEX F\n";
        for (int u = 1; u <= unions; ++u)
            out += "1 FAMS @F" + QByteArray::number(u) + "@\n";
    }
    for (int u = 1; u <= unions; ++u) {
        const QByteArray n = QByteArray::number(u);
        if (!oneWife)
            out += "0 @W" + n + "@ INDI\n1 NAME Anna" + n + " /Nowak/\n1 SEX F\n1 FAMS @F" + n + "@\n";
        if (!sharedChildren)
            child(u, "1 FAMC @F" + n + "@\n");
    }
    if (sharedChildren) {
        QByteArray families;
        for (int u = 1; u <= unions; ++u)
            families += "1 FAMC @F" + QByteArray::number(u) + "@\n";
        for (int c = 1; c <= 3; ++c)
            child(c, families);
    }
    for (int u = 1; u <= unions; ++u) {
        const QByteArray n = QByteArray::number(u);
        out += "0 @F" + n + "@ FAM\n1 HUSB @P@\n1 WIFE @W" + (oneWife ? QByteArray("1") : n) + "@\n1 MARR\n2 DATE " +
               QByteArray::number(1870 + u % 50) + "\n";
        if (sharedChildren)
            out += "1 CHIL @C1@\n1 CHIL @C2@\n1 CHIL @C3@\n";
        else
            out += "1 CHIL @C" + n + "@\n";
    }
    return out + "0 TRLR\n";
}

}  // namespace LargeFamily
