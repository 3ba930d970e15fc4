#pragma once
// Writes a GEDCOM file of a full pedigree for benchmarks and probes: the
// probant "@I1@" and every ancestor up to generation G, each person with
// the ancestor number n as "@In@", father "@I2n@" and mother "@I2n+1@"
// (2^G - 1 persons in all, none of them twice). Men pass their surname down
// the paternal line; women keep their own as maiden names. Births, deaths,
// places and marriages vary, so the book's sections, index groups and
// statistics have work of the usual kind. The same G always gives the same
// file.
#include <QByteArray>

namespace FullPedigree {

inline QByteArray Generate(int generations) {
    static const char* men[] = {"Jan", "Józef", "Stanisław", "Władysław", "Kazimierz", "Tadeusz", "Wojciech", "Michał"};
    static const char* women[] = {"Maria", "Zofia", "Jadwiga", "Stanisława", "Helena", "Łucja", "Katarzyna", "Anna"};
    static const char* surnames[] = {"Kowalsk", "Wiśniewsk", "Zielińsk", "Lewandowsk", "Dąbrowsk", "Szymańsk",
                                     "Wójcik",  "Kamińsk",   "Nowak",    "Mazur",      "Krawczyk", "Piotrowsk"};
    static const char* places[] = {"Kraków", "Łódź", "Warszawa", "Gdańsk", "Poznań", "Wrocław", "Lublin", "Żywiec",
                                   "Tarnów", "Bochnia", "Wieliczka", "Sącz"};
    static const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (generations < 1)
        generations = 1;
    const qint64 last = (qint64(1) << generations) - 1;
    // A surname of a line founded by person n; "i"/"a" endings where Polish has them.
    const auto surname = [](qint64 line, bool man) {
        const char* stem = surnames[quint64(line * 2654435761u) % 12];
        QByteArray s(stem);
        if (s.endsWith("sk"))
            s += man ? "i" : "a";
        return s;
    };
    const auto date = [](qint64 n, int year) {
        const int kind = int(n % 5);
        if (kind == 0)
            return QByteArray::number(year);
        if (kind == 1)
            return QByteArray("ABT ") + QByteArray::number(year);
        return QByteArray::number(1 + n % 28) + " " + months[n % 12] + " " + QByteArray::number(year);
    };
    QByteArray out = "0 HEAD\n1 CHAR UTF-8\n";
    out.reserve(qsizetype(last) * 260);
    for (qint64 n = 1; n <= last; ++n) {
        int generation = 0;
        for (qint64 k = n; k > 1; k >>= 1)
            ++generation;
        const bool man = n == 1 || n % 2 == 0;
        // The paternal line of n: its surname comes from the first woman (or
        // the probant) below the chain of fathers.
        qint64 line = n;
        while (line > 1 && line % 2 == 0)
            line /= 2;
        const int year = 1990 - 28 * generation - int(n % 7);
        const QByteArray id = "I" + QByteArray::number(n);
        out += "0 @" + id + "@ INDI\n1 NAME " + (man ? men[n % 8] : women[n % 8]) + " /" + surname(line, man) +
               "/\n1 SEX " + (man ? "M" : "F") + "\n1 BIRT\n2 DATE " + date(n, year) + "\n2 PLAC " + places[n % 12] +
               "\n";
        if (year < 1940)
            out += "1 DEAT\n2 DATE " + date(n + 3, year + 45 + int(n % 40)) + "\n2 PLAC " + places[(n * 7) % 12] + "\n";
        if (n > 1)
            out += "1 FAMS @F" + QByteArray::number(n / 2) + "@\n";
        if (2 * n <= last)
            out += "1 FAMC @F" + QByteArray::number(n) + "@\n";
    }
    // Family n: the parents of person n.
    for (qint64 n = 1; 2 * n <= last; ++n) {
        int generation = 1;
        for (qint64 k = n; k > 1; k >>= 1)
            ++generation;
        out += "0 @F" + QByteArray::number(n) + "@ FAM\n1 HUSB @I" + QByteArray::number(2 * n) + "@\n1 WIFE @I" +
               QByteArray::number(2 * n + 1) + "@\n1 MARR\n2 DATE " + date(n + 1, 2015 - 28 * generation) +
               "\n2 PLAC " + places[(n * 5) % 12] + "\n1 CHIL @I" + QByteArray::number(n) + "@\n";
    }
    return out + "0 TRLR\n";
}

}  // namespace FullPedigree
