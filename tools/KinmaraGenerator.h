/*
 * Builds XML text in memory and hands it back as bytes; writing it to a file is left to the
 * caller. Both generators append front to back to one buffer and keep no model of the tree:
 * persons come first, and the later sections point back at them by ID. Those IDs are recomputed
 * from loop counters wherever they are needed, so the formulas in the separate sections have to
 * stay in step. One generator varies its data with a private pseudo-random sequence, the other
 * purely by the child's number.
 */
#pragma once
// Writes large Kinmara database files for benchmarks and probes: couples
// with their unions, children in the next generation, about forty person
// attributes each, photos and a place dictionary; or one couple with many
// children (`LargeFamily`). The same count always gives the same file.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace KinmaraGenerator {

// Persons 2c+1 and 2c+2 form couple c, and each section derives its links from that rule. A count
// of 0 still gives a complete document, with the place dictionary as its only entries.
inline QByteArray Generate(int personCount) {
    // The table sizes are repeated as plain numbers in the next(8) and next(6) calls below, so a
    // table that grows or shrinks needs those calls changed too.
    static const char* men[] = {"Jan", "Józef", "Stanisław", "Władysław", "Kazimierz", "Tadeusz", "Jerzy", "Zbigniew"};
    static const char* women[] = {"Maria", "Zofia", "Jadwiga", "Stanisława", "Halina", "Łucja", "Krystyna", "Anna"};
    static const char* surnames[] = {"Kowalsk", "Wiśniewsk", "Zielińsk", "Lewandowsk", "Dąbrowsk", "Szymańsk"};
    static const char* places[] = {"Kraków", "Łódź", "Warszawa", "Gdańsk", "Poznań", "Wrocław", "Lublin", "Żywiec"};
    static const char* qualifiers = "123456789A";
    // The seed is local and fixed, so earlier calls have no influence. Every value depends on the
    // number of draws before it: adding, removing or reordering one draw changes the rest of the
    // file.
    quint32 seed = 12345;
    // Gives 0 to n - 1; n must be above 0. The multiplication relies on unsigned wrap-around, and
    // the shift drops the low bits, which vary least in a generator of this kind.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(n));
    };
    auto date = [&](int year) {
        const char q = qualifiers[next(10)];
        QByteArray d = "#" + QByteArray(1, q);
        // About one date in four has no day, and then the month is 00 as well. Days stop at 28 so
        // that they exist in every month.
        const int day = next(4) == 0 ? 0 : 1 + next(28), month = day == 0 ? 0 : 1 + next(12);
        d += QByteArray::number(day).rightJustified(2, '0') + QByteArray::number(month).rightJustified(2, '0') +
             QByteArray::number(year);
        // These two qualifiers take a second date, a bare year 1 to 5 years later: '4' with no
        // day, year 1750 and a draw of 2 gives "#400001750#00001753".
        if (q == '4' || q == '8')
            d += "#0000" + QByteArray::number(year + 1 + next(5));
        return d;
    };
    // The value is inserted as it stands, without escaping, so callers must pass text that is
    // already valid inside a quoted XML attribute.
    auto attr = [](QByteArray& out, const char* name, const QByteArray& value) {
        out += ' ';
        out += name;
        out += "=\"";
        out += value;
        out += '"';
    };

    const int couples = (personCount + 1) / 2;
    QByteArray out;
    // An estimate per person that saves repeated regrowth. The cast comes before the
    // multiplication because an int product would overflow from about 1.5 million persons.
    out.reserve(qsizetype(personCount) * 1400);
    // The Polish literals are appended byte for byte, so this declaration is true only if the
    // compiler stores them as UTF-8.
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<BazaVK8 ID=\"" + QByteArray::number(personCount + 20000) +
           "\" Wersja=\"2\" UserAtr=\"1\" Pole1=\"Parafia\" Pole2=\"Akt\" Pole3=\"Herb\" Pole4=\"Uwagi\">\n";
    out += " <Osoby>\n";
    for (int p = 1; p <= personCount; ++p) {
        // Person 7 falls in couple 3 as its man, matching husband = 2 * 3 + 1 in the unions below.
        const int couple = (p - 1) / 2;
        const bool man = (p - 1) % 2 == 0;
        const int generation = couple == 0 ? 0 : 1 + (couple - 1) / 3 / 3;
        // The modulo keeps births between 1700 and 1994 (1700 + 25 * 11 + 19), however large the
        // count.
        const int born = 1700 + 25 * (generation % 12) + next(20);
        // The stems lack their last letter: "Kowalsk" becomes Kowalski or Kowalska. Surnames are
        // drawn per person and do not follow marriage or descent.
        const QByteArray surname = QByteArray(surnames[next(6)]) + (man ? "i" : "a");
        const QByteArray place = places[next(8)];
        out += "  <Osoba";
        attr(out, "ID", QByteArray::number(p));
        attr(out, "Nazwisko", surname);
        if (!man)
            attr(out, "Rodowe", QByteArray(surnames[next(6)]) + "a");
        attr(out, "ImiePierwsze", man ? men[next(8)] : women[next(8)]);
        attr(out, "ImieDrugie", man ? men[next(8)] : women[next(8)]);
        attr(out, "Plec", man ? "1" : "0");
        attr(out, "Dataur", date(born));
        attr(out, "Miejsceur", place);
        attr(out, "Zmarla", "1");
        attr(out, "Datazg", date(born + 40 + next(50)));
        attr(out, "Miejscezg", places[next(8)]);
        attr(out, "Miejscepochowku", "Cmentarz parafialny w " + place);
        attr(out, "Identyfikator", QByteArray::number(p));
        attr(out, "Grupa", "Gałąź " + QByteArray::number(couple % 7));
        attr(out, "Tytul", next(5) == 0 ? "dr" : "");
        attr(out, "Publikacja", "tak");
        attr(out, "Woj", "małopolskie");
        attr(out, "Panstwo", "Polska");
        attr(out, "Miejscowosc", place);
        attr(out, "Kod", "30-00" + QByteArray::number(next(10)));
        attr(out, "Ulica", "Długa");
        attr(out, "UlicaNumer", QByteArray::number(1 + next(120)));
        attr(out, "Telefon", "12 345 67 " + QByteArray::number(10 + next(89)));
        attr(out, "Dataimienin", next(3) == 0 ? "-" : "24 czerwca");
        attr(out, "Email", "osoba" + QByteArray::number(p) + "@example.pl");
        attr(out, "WWW", "");
        attr(out, "Zawodwyuczony", "rolnik");
        attr(out, "Zawodwykonywany", man ? "kowal" : "szwaczka");
        attr(out, "Obecnystatus", "");
        attr(out, "Wyksztalcenie", "podstawowe");
        attr(out, "GrupaKrwi", "A Rh+");
        attr(out, "Zainteresowania", "pszczelarstwo");
        attr(out, "Pole1", "Parafia św. Anny");
        attr(out, "Pole2", "Akt " + QByteArray::number(p % 300) + "/" + QByteArray::number(born));
        attr(out, "Notatki", "Wspomnienie rodzinne: &quot;dobry gospodarz&quot;, zapisane w kronice.");
        attr(out, "Nar", "polska");
        attr(out, "Rel", "rzymskokatolickie");
        attr(out, "Danekompletne", "1");
        attr(out, "Datawstawienia.", "12-03-2015 10:15");
        attr(out, "Dataaktualizacji", "01-06-2020 18:40");
        attr(out, "ROD", "1");
        // Must equal the ID given to the same couple under Rodziny. Here it names the union in
        // which the person is a spouse.
        attr(out, "ROD_1", QByteArray::number(100000 + couple));
        // The photo section repeats this step of five and the 500000 offset; change them together.
        if (p % 5 == 0) {
            attr(out, "IdZdjecieDomyslne", QByteArray::number(500000 + p));
            attr(out, "ZDJ", "1");
            attr(out, "ZDJ_1", QByteArray::number(500000 + p));
        }
        out += "/>\n";
    }
    out += " </Osoby>\n <Rodziny>\n";
    for (int c = 0; c < couples; ++c) {
        const int husband = 2 * c + 1, wife = 2 * c + 2;
        out += "  <Rodzina";
        attr(out, "ID", QByteArray::number(100000 + c));
        attr(out, "Maz", QByteArray::number(husband));
        // An odd count leaves the last man without a wife: with 5 persons, couple 2 has husband 5
        // and gets -1 instead of 6.
        attr(out, "Zona", QByteArray::number(wife <= personCount ? wife : -1));
        attr(out, "TYPE_F", "1");
        attr(out, "SK_N", "Ślub kościelny");
        attr(out, "SK_D", date(1720 + next(250)));
        attr(out, "SK_P", places[next(8)]);
        // Couples 3c+1 .. 3c+3 are this couple's children, one of each pair.
        QList<int> children;
        for (int k = 1; k <= 3; ++k) {
            // An odd k picks the woman of the child couple, an even k the man: couple 0 gets
            // persons 4, 5 and 8 from couples 1, 2 and 3.
            const int childCouple = 3 * c + k;
            if (childCouple < couples)
                children << 2 * childCouple + 1 + (k % 2);
        }
        attr(out, "DZI", QByteArray::number(children.size()));
        // The temporary name lives until the call ends, which is enough because attr copies it
        // into the buffer.
        for (int i = 0; i < children.size(); ++i)
            attr(out, QByteArray("DZI_" + QByteArray::number(i + 1)).constData(), QByteArray::number(children[i]));
        out += "/>\n";
    }
    out += " </Rodziny>\n <Zdjecia>\n";
    for (int p = 5; p <= personCount; p += 5)
        out += "  <Zdjecie ID=\"" + QByteArray::number(500000 + p) + "\" Nazwa=\"Portret\" Plik=\"[#]\\zdjecia\\p" +
               QByteArray::number(p) + ".jpg\" Typ=\"1\"/>\n";
    out += " </Zdjecia>\n <Miejsca>\n";
    for (const char* place : places)
        out += QByteArray("  <Miejsce NAZ=\"") + place + "\" MSC=\"" + place + "\" WOJ=\"małopolskie\"/>\n";
    out += " </Miejsca>\n</BazaVK8>\n";
    return out;
}

// One couple (persons 1 and 2, family 100000) with N children (persons 3 ..
// N + 2), each with a birth date and place, the older ones with a death,
// and each listing the family among his own (ROD), as some files do.
inline QByteArray LargeFamily(int children) {
    static const char* places[] = {"Kraków", "Łódź", "Warszawa", "Gdańsk", "Poznań", "Wrocław", "Lublin", "Żywiec"};
    QByteArray out;
    out.reserve(qsizetype(children) * 200 + 1000);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 ID=\"" + QByteArray::number(children + 200000) +
           "\" Wersja=\"2\">\n <Osoby>\n"
           "  <Osoba ID=\"1\" Nazwisko=\"Kowalski\" ImiePierwsze=\"Jan\" Plec=\"1\" Dataur=\"#100001850\""
           " Miejsceur=\"Kraków\" Zmarla=\"1\" Datazg=\"#100001930\" ROD=\"1\" ROD_1=\"100000\"/>\n"
           "  <Osoba ID=\"2\" Nazwisko=\"Kowalska\" Rodowe=\"Nowak\" ImiePierwsze=\"Anna\" Plec=\"0\""
           " Dataur=\"#100001852\" Miejsceur=\"Tarnów\" ROD=\"1\" ROD_1=\"100000\"/>\n";
    for (int c = 1; c <= children; ++c) {
        // Sons and daughters alternate, beginning with a son.
        const bool man = c % 2 == 1;
        const int year = 1870 + c % 90;
        // IDs start at 3, after the parents. Child 1 gets ID 3 and the birth date "#102021871":
        // day 1 + 1, month 1 + 1, year 1870 + 1.
        out += "  <Osoba ID=\"" + QByteArray::number(c + 2) + "\" Nazwisko=\"" + (man ? "Kowalski" : "Kowalska") +
               "\" ImiePierwsze=\"" + (man ? "Józef" : "Zofia") + "\" Plec=\"" + (man ? "1" : "0") + "\" Dataur=\"#1" +
               QByteArray::number(1 + c % 28).rightJustified(2, '0') + QByteArray::number(1 + c % 12).rightJustified(2, '0') +
               QByteArray::number(year) + "\" Miejsceur=\"" + places[c % 8] + "\"";
        // Birth years cycle through 1870 to 1959, and those from 1940 on get no death. Child 1
        // dies in 1871 + 40 + 1 = 1912, written as a bare year with day and month 00.
        if (year < 1940)
            out += " Zmarla=\"1\" Datazg=\"#10000" + QByteArray::number(year + 40 + c % 45) + "\"";
        out += " ROD=\"1\" ROD_1=\"100000\"/>\n";
    }
    out += " </Osoby>\n <Rodziny>\n  <Rodzina ID=\"100000\" Maz=\"1\" Zona=\"2\" TYPE_F=\"1\" SK_D=\"#100001875\""
           " DZI=\"" + QByteArray::number(children) + "\"";
    // The offset of 2 must match the one used for the children's IDs above.
    for (int c = 1; c <= children; ++c)
        out += " DZI_" + QByteArray::number(c) + "=\"" + QByteArray::number(c + 2) + "\"";
    out += "/>\n </Rodziny>\n</BazaVK8>\n";
    return out;
}

}  // namespace KinmaraGenerator
