#pragma once
// Writes a GEDCOM file of one couple with N children for benchmarks and
// probes: the father "@P@", the mother "@M@" and the children "@C1@" ..
// "@CN@" of the family "@F@", each with a birth and, for the older ones, a
// death with their places. The same N always gives the same file.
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

}  // namespace LargeFamily
