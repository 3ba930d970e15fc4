/*
 * Looks up fixed Polish texts by number in a constant hash table. The table is built on the first
 * call and shared by later ones, and nothing changes it afterwards.
 */
#include <QHash>

#include "core/Globals.h"

// The program's built-in string table (Polish only): texts the family
// database records and the GEDCOM import use beside the language table.
QString GetResourceText(int identifier) {
    // The numbers are the keys callers pass, so a text may move within the list but must keep its
    // number. The texts at 499 to 507 are in the genitive, to follow another noun, and those at
    // 267 and 285 end in a colon and a space, so that a name can be added directly.
    static const QHash<int, QString> texts = {
        {42, QStringLiteral("Wybierz plik GEDCOM!")},
        {43, QStringLiteral("Dane z pliku zostały wczytane")},
        {49, QStringLiteral("Uwaga")},
        {267, QStringLiteral("Nie można skopiować pliku do katalogu: ")},
        {268, QStringLiteral("Czy skopiować plik do folderu z plikami multimedialnymi?")},
        {285, QStringLiteral("Czy chcesz zmienić nazwisko kobiety na : ")},
        {329, QStringLiteral("dane zastrzeżone")},
        {440, QStringLiteral("Brak informacji")},
        {441, QStringLiteral("Naturalna")},
        {442, QStringLiteral("Nowotwór")},
        {443, QStringLiteral("Atak serca")},
        {444, QStringLiteral("Poród")},
        {445, QStringLiteral("Operacja")},
        {446, QStringLiteral("W 'kołysce'")},
        {447, QStringLiteral("Wypadek")},
        {448, QStringLiteral("Morderstwo")},
        {449, QStringLiteral("Samobójstwo")},
        {450, QStringLiteral("Nieznana")},
        {451, QStringLiteral("Inna przyczyna")},
        {499, QStringLiteral("małżeństwa")},
        {500, QStringLiteral("zaręczyn")},
        {501, QStringLiteral("anulowania związku")},
        {502, QStringLiteral("rozwodu")},
        {503, QStringLiteral("urodzenia")},
        {504, QStringLiteral("chrzstu")},
        {505, QStringLiteral("zgonu")},
        {506, QStringLiteral("pochówku")},
        {507, QStringLiteral("adopcji")},
        {1190, QStringLiteral("naz. imię")},
        {1200, QStringLiteral("imię naz.")},
        {5020, QStringLiteral("Ślub cywilny")},
        {5050, QStringLiteral("Ślub kościelny")},
    };
    // A number that is not in the table gives an empty string, with no error.
    return texts.value(identifier);
}
