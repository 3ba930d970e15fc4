#pragma once
// Writes a GEDCOM file shaped like a royal house's for benchmarks and the
// probe: the probant "@I1@" and his ancestors over G generations, at most W
// of them in a generation, so that beyond a few generations the line
// collapses as cousins marry and ancestors stand in it many times; then
// siblings and second unions of the persons already there until the file
// holds N persons. Every person has one to four given names, a house's name
// as surname, a title, a birth with a day and a place of three parts, and
// before 1950 a death and a burial; about every third has a note of two
// lines. The same arguments always give the same file.
#include <QByteArray>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

namespace RoyalPedigree {

// persons is a lower bound for the ancestors and not a cap, as they are not trimmed. Width 8 and 5
// generations make 1 + 2 + 4 + 8 + 8 = 23 people, so a smaller persons still gives 23, while a
// larger one is met exactly. Filling up draws from the unions already made, so it needs 2
// generations or more.
inline QByteArray Generate(int persons, int width, int generations) {
    static const char* const kMen[] = {"Frederick", "William", "George", "Charles", "Henry", "Edward",
                                       "Louis", "Ferdinand", "Albert", "Maximilian", "Ernest", "Augustus",
                                       "Christian", "Leopold", "Francis", "Rupert"};
    static const char* const kWomen[] = {"Mary", "Louise", "Caroline", "Augusta", "Charlotte", "Sophia",
                                         "Elizabeth", "Anne", "Victoria", "Amelia", "Wilhelmina", "Margaret",
                                         "Dorothea", "Christina"};
    static const char* const kHouses[] = {"of Hanover", "of Saxe-Coburg and Gotha", "of Hesse-Kassel",
                                          "of Brunswick-Lüneburg", "of Mecklenburg-Strelitz", "of Orange-Nassau",
                                          "of Bourbon", "of Habsburg-Lorraine", "of Wittelsbach", "of Hohenzollern",
                                          "of Oldenburg", "of Württemberg", "of Savoy", "of Braganza", "Stuart",
                                          "Tudor", "of Schleswig-Holstein-Sonderburg-Glücksburg", "of Anhalt-Zerbst"};
    static const char* const kTitles[] = {"King of Great Britain", "Duke of Cumberland", "Elector of Hanover",
                                          "Landgrave of Hesse-Kassel", "Prince of Orange", "Duke of Brunswick",
                                          "Grand Duke of Mecklenburg", "King of Denmark", "Emperor of Austria",
                                          "Duchess of Kent", "Princess Royal", "Margrave of Brandenburg-Ansbach"};
    static const char* const kPlaces[] = {"Windsor Castle, Berkshire, England", "St James's Palace, London, England",
                                          "Herrenhausen, Hanover, Germany", "Kassel, Hesse, Germany",
                                          "The Hague, South Holland, Netherlands", "Copenhagen, Zealand, Denmark",
                                          "Vienna, Lower Austria, Austria", "Versailles, Yvelines, France",
                                          "Potsdam, Brandenburg, Germany", "Gotha, Thuringia, Germany",
                                          "Stuttgart, Württemberg, Germany", "Lisbon, Estremadura, Portugal"};
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    QRandomGenerator random(47);
    // Works on the text arrays and on a vector of numbers alike; the list must not be empty.
    const auto pick = [&random](const auto& list) { return list[random.bounded(int(std::size(list)))]; };

    // house points to one of the literals above, so copying a Person copies no text of it. parents
    // is a union number, with 0 for none.
    struct Person {
        bool man;
        int year;
        const char* house;
        int parents = 0;
        std::vector<int> unions;
    };
    struct Union {
        int husband, wife, year;
        std::vector<int> children;
    };
    std::vector<Person> people;
    std::vector<Union> unions;
    // Returns the new person's number, which is the size after the push: the first person is 1 and
    // sits at index 0. The push may move the vector, so no reference into people may be kept
    // across a call.
    const auto person = [&](bool man, int year, const char* house) {
        people.push_back({man, year, house});
        return int(people.size());
    };
    // Enters the union with both partners as well, so that the HUSB and WIFE lines of the family
    // and the FAMS lines of the persons agree.
    const auto marry = [&](int husband, int wife, int year) {
        unions.push_back({husband, wife, year, {}});
        const int id = int(unions.size());
        people[size_t(husband - 1)].unions.push_back(id);
        people[size_t(wife - 1)].unions.push_back(id);
        return id;
    };
    // Links both ways, for CHIL and FAMC. Call it at most once per child: a second call would
    // change parents but leave the child listed in the first family.
    const auto adopt = [&](int family, int child) {
        unions[size_t(family - 1)].children.push_back(child);
        people[size_t(child - 1)].parents = family;
    };

    // The generation whose parents are made next. The probant is created first and so gets number
    // 1.
    std::vector<int> below = {person(true, 1990, pick(kHouses))};
    for (int g = 2; g <= generations; ++g) {
        // Generations lie 27 years apart. For g = 2 the husband is born in 1963 and the wife in
        // 1966, they marry in 1987, and the probant follows in 1990.
        const int year = 1990 - 27 * (g - 1);
        // Two parents for each person below, cut to the width and halved into couples, but at
        // least one couple. Width 8 gives 1, 2, 4 and 4 couples for generations 2 to 5; an odd
        // width of 7 stops at 3 couples.
        const int couples = std::max(1, std::min(2 * int(below.size()), width) / 2);
        std::vector<int> families, parents;
        for (int c = 0; c < couples; ++c) {
            const int husband = person(true, year, pick(kHouses)), wife = person(false, year + 3, pick(kHouses));
            families.push_back(marry(husband, wife, year + 24));
            parents.push_back(husband);
            parents.push_back(wife);
        }
        // Every couple has a child below while there are children enough;
        // the others are siblings of a couple's child, or cousins.
        std::vector<int> order = below;
        // Shuffles the children, since they stand in pairs of husband and wife and the next loop
        // hands out families by position.
        for (size_t k = order.size(); k > 1; --k)
            std::swap(order[k - 1], order[size_t(random.bounded(int(k)))]);
        // Couples do not outnumber the children, so each gets one and is an ancestor of the
        // probant. With 4 couples and 8 children, the first four children go one to each couple
        // and the other four to drawn couples, which is where the line collapses.
        for (size_t k = 0; k < order.size(); ++k)
            adopt(k < families.size() ? families[k] : pick(families), order[k]);
        below = std::move(parents);
    }
    // Each turn adds exactly one person. Unions made here join the pool, so later turns can give
    // them children.
    while (int(people.size()) < persons) {
        const int family = 1 + int(random.bounded(int(unions.size())));
        const Union& u = unions[size_t(family - 1)];
        // Seven turns in ten add a child to a drawn union, born 1 to 15 years after its marriage
        // and named after the husband's house.
        if (random.bounded(10) < 7) {
            const int year = u.year + 1 + int(random.bounded(15));
            adopt(family, person(random.bounded(2) == 1, year, people[size_t(u.husband - 1)].house));
        } else {
            const int partner = 1 + int(random.bounded(int(people.size())));
            // A copy and not a reference, because person() on the next line appends to people and
            // may move it.
            const Person p = people[size_t(partner - 1)];
            // The spouse is of the other sex and at most five years older or younger: for a
            // partner born in 1936 the range is 1931 to 1941, and the marriage falls in 1966.
            const int spouse = person(!p.man, p.year - 5 + int(random.bounded(11)), pick(kHouses));
            marry(p.man ? partner : spouse, p.man ? spouse : partner, p.year + 30);
        }
    }

    // Some houses and places hold umlauts and go out as the bytes of their literals, which have to
    // be UTF-8 to match the CHAR line.
    QByteArray out = "0 HEAD\n1 SOUR PAF\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    for (size_t i = 0; i < people.size(); ++i) {
        const Person& p = people[i];
        QByteArray given;
        const int names = 1 + int(random.bounded(4));
        for (int n = 0; n < names; ++n)
            given += QByteArray(n ? " " : "") + (p.man ? pick(kMen) : pick(kWomen));
        // The day stops at 28 so that it exists in every month. Birth and death share day and
        // month.
        const QByteArray month = pick(kMonths), day = QByteArray::number(1 + random.bounded(28));
        out += "0 @I" + QByteArray::number(qulonglong(i + 1)) + "@ INDI\n1 NAME " + given + " /" + p.house +
               "/\n1 SEX " + (p.man ? "M" : "F") + "\n1 TITL " + pick(kTitles) + "\n1 BIRT\n2 DATE " + day + ' ' +
               month + ' ' + QByteArray::number(p.year) + "\n2 PLAC " + pick(kPlaces) + '\n';
        // Death comes 20 to 80 years after birth: 1956 to 2016 for someone born in 1936.
        if (p.year < 1950)
            out += "1 DEAT\n2 DATE " + day + ' ' + month + ' ' + QByteArray::number(p.year + 20 + random.bounded(61)) +
                   "\n2 PLAC " + pick(kPlaces) + "\n1 BURI\n2 PLAC " + pick(kPlaces) + '\n';
        if (random.bounded(10) < 3)
            out += "1 NOTE Reigned over the lands of the house and took part in the wars of the succession;\n"
                   "2 CONT remembered in the chronicles of the court.\n";
        // An ancestor's union from the line comes first, as it was made before the filling.
        for (const int u : p.unions)
            out += "1 FAMS @F" + QByteArray::number(u) + "@\n";
        // The topmost generation and the spouses added by the filling have no parents and get no
        // FAMC line.
        if (p.parents)
            out += "1 FAMC @F" + QByteArray::number(p.parents) + "@\n";
    }
    for (size_t f = 0; f < unions.size(); ++f) {
        const Union& u = unions[f];
        out += "0 @F" + QByteArray::number(qulonglong(f + 1)) + "@ FAM\n1 HUSB @I" + QByteArray::number(u.husband) +
               "@\n1 WIFE @I" + QByteArray::number(u.wife) + "@\n1 MARR\n2 DATE " + QByteArray::number(u.year) +
               "\n2 PLAC " + pick(kPlaces) + '\n';
        // Children stand in the order of their adoption, which need not be the order of birth.
        for (const int child : u.children)
            out += "1 CHIL @I" + QByteArray::number(child) + "@\n";
    }
    return out + "0 TRLR\n";
}

}  // namespace RoyalPedigree
