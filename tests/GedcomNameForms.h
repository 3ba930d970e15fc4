#pragma once
#include <QStringList>
#include <vector>

// Names as other programs write them, each the lines of one INDI record
// after its head line, with what every reader of the file must make of it:
// the given names, the surname, the suffix, the maiden name and the full
// name as the books, the index, trees and charts print it (given names,
// surname, suffix). The GEDCOM reader, the genealogy model and the import
// into the family database read the same table.
struct GedcomNameForm {
    QStringList lines;
    QString given;
    QString surname;
    QString suffix;
    QString maiden;
    QString printed;
};

inline std::vector<GedcomNameForm> GedcomNameForms() {
    return {
        // Every NAME typed: the first one names the person.
        {{"1 NAME Anna /Nowak/", "2 TYPE Birth Name"}, "Anna", "Nowak", "", "Nowak", "Anna Nowak"},
        {{"1 NAME Mary /Smith/", "2 TYPE married"}, "Mary", "Smith", "", "Smith", "Mary Smith"},
        {{"1 NAME Jan /Kowalski/", "2 TYPE aka"}, "Jan", "Kowalski", "", "Kowalski", "Jan Kowalski"},
        {{"1 NAME Hans /Müller/", "2 TYPE IMMIGRANT", "1 NAME Johann /Mueller/", "2 TYPE AKA"},
         "Hans", "Müller", "", "Müller", "Hans Müller"},
        {{"1 NAME Pierre /Dupont/", "2 TYPE Nom donné sur le certificat de Naissance"},
         "Pierre", "Dupont", "", "Dupont", "Pierre Dupont"},
        {{"1 NAME Jean /Martin/", "2 TYPE PROFESSIONAL", "2 GIVN Jean, Paul", "2 SURN Martin", "2 NSFX fils"},
         "Jean Paul", "Martin", "fils", "Martin", "Jean Paul Martin fils"},
        // A birth name wins over a name of another type read before it, and
        // a name without a type over both, wherever it stands.
        {{"1 NAME Mary /Smith/", "2 TYPE married", "1 NAME Mary /Jones/", "2 TYPE Birth Name"},
         "Mary", "Jones", "", "Jones", "Mary Jones"},
        {{"1 NAME Jack /Kennedy/", "2 TYPE aka", "2 GIVN Jack", "1 NAME John /Kennedy/"},
         "John", "Kennedy", "", "Kennedy", "John Kennedy"},
        // An empty name without a type names nobody.
        {{"1 NAME", "1 NAME Ewa /Lis/", "2 TYPE aka"}, "Ewa", "Lis", "", "Lis", "Ewa Lis"},
        // The maiden name keeps its own rule.
        {{"1 NAME Anna /Kowalska/", "2 TYPE married", "1 NAME /Nowak/", "2 TYPE MAIDEN"},
         "Anna", "Kowalska", "", "Nowak", "Anna Kowalska"},
        {{"1 NAME Anna /Nowak/", "2 TYPE MAIDEN"}, "", "", "", "Anna Nowak", ""},
        // Suffixes: NSFX, else the words after the closing slash.
        {{"1 NAME Joseph Patrick /Kennedy/ Sr"}, "Joseph Patrick", "Kennedy", "Sr", "Kennedy",
         "Joseph Patrick Kennedy Sr"},
        {{"1 NAME Joseph Patrick /Kennedy/", "2 GIVN Joseph Patrick", "2 SURN Kennedy", "2 NSFX II"},
         "Joseph Patrick", "Kennedy", "II", "Kennedy", "Joseph Patrick Kennedy II"},
        {{"1 NAME Joseph /Kennedy/ Jr.", "2 GIVN Joseph"}, "Joseph", "Kennedy", "Jr.", "Kennedy",
         "Joseph Kennedy Jr."},
        {{"1 NAME Joseph /Kennedy/ Jr.", "2 GIVN Joseph", "2 SURN KENNEDY"}, "Joseph", "KENNEDY", "Jr.", "KENNEDY",
         "Joseph KENNEDY Jr."},
        {{"1 NAME John /Smith/ Jr", "2 NSFX III"}, "John", "Smith", "III", "Smith", "John Smith III"},
        // Given names after the surname are no suffix.
        {{"1 NAME /Kovács/ János", "2 GIVN János", "2 SURN Kovács"}, "János", "Kovács", "", "Kovács", "János Kovács"},
        // SPFX stays before the surname that SURN gives, as the NAME writes it.
        {{"1 NAME Catherine /de Médicis/", "2 GIVN Catherine", "2 SPFX de", "2 SURN Médicis"},
         "Catherine", "de Médicis", "", "de Médicis", "Catherine de Médicis"},
        {{"1 NAME Catherine /de Médicis/", "2 SURN Médicis", "2 SPFX de"},
         "Catherine", "de Médicis", "", "de Médicis", "Catherine de Médicis"},
        {{"1 NAME Juan /de la Cruz/", "2 SPFX de, la", "2 SURN Cruz"}, "Juan", "de la Cruz", "", "de la Cruz",
         "Juan de la Cruz"},
        {{"1 NAME Charles /d'Artagnan/", "2 SPFX d'", "2 SURN Artagnan"}, "Charles", "d'Artagnan", "", "d'Artagnan",
         "Charles d'Artagnan"},
        {{"1 NAME Vincent /van Gogh/", "2 SPFX van", "2 SURN van Gogh"}, "Vincent", "van Gogh", "", "van Gogh",
         "Vincent van Gogh"},
        {{"1 NAME Ludwig /van Beethoven/", "2 SPFX van"}, "Ludwig", "van Beethoven", "", "van Beethoven",
         "Ludwig van Beethoven"},
        {{"1 NAME Marie /Guise/", "1 NAME Marie /de Lorraine/", "2 TYPE MAIDEN", "2 SPFX de", "2 SURN Lorraine"},
         "Marie", "Guise", "", "de Lorraine", "Marie Guise"},
        // All three at once.
        {{"1 NAME Louis /de Bourbon/ XIV", "2 TYPE aka", "2 GIVN Louis", "2 SPFX de", "2 SURN Bourbon"},
         "Louis", "de Bourbon", "XIV", "de Bourbon", "Louis de Bourbon XIV"},
    };
}

// The records of the table as the individuals @I1@, @I2@, ... of one file.
inline QStringList GedcomNameFormRecords() {
    QStringList records;
    int n = 0;
    for (const GedcomNameForm& form : GedcomNameForms())
        records << QStringLiteral("0 @I%1@ INDI").arg(++n) << form.lines;
    return records;
}
