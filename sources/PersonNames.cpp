#include "sources/VKOsoba.h"

#include "core/AsciiCase.h"
#include "core/BlankText.h"
#include "core/TextHelpers.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

bool VK_Osoba::MaidenDiffers() const {
    return !Rodowe.isEmpty() && AsciiUpper(TrimBlanks(Nazwisko)) != AsciiUpper(TrimBlanks(Rodowe));
}

QString VK_Osoba::MaidenNameText() const {
    if (LanguageCode == QLatin1String("PL"))
        return MaidenPrefix + Rodowe;
    return QLatin1Char('(') + Rodowe + QLatin1Char(')');
}

QString VK_Osoba::FormatName(int mode, bool separateLines) const {
    const QString sep = separateLines ? kCrLf : QStringLiteral(" ");
    // Modes that name the birth surname use the maiden name whenever one is
    // stored; the others add it only when it differs from the surname.
    const QString birthSurname = Rodowe.isEmpty() ? Nazwisko : Rodowe;
    auto withMaiden = [&](QString text) {
        if (MaidenDiffers())
            text += sep + MaidenNameText();
        return text;
    };
    // The two names in the mode's order, and the suffix after both.
    auto names = [&](const QString& first, const QString& second) {
        return NameWithSuffix(TrimBlanks(first + QLatin1Char(' ') + second), Sufiks);
    };
    switch (mode) {
    case NameThreeLines: {
        QString text = Imie + kCrLf + NameWithSuffix(Nazwisko, Sufiks);
        if (MaidenDiffers())
            text += kCrLf + MaidenNameText();
        return text;
    }
    case NameGivenSurname:
        return names(Imie, Nazwisko);
    case NameSurnameGiven:
        return names(Nazwisko, Imie);
    case NameSurnameGivenMaiden:
        return withMaiden(names(Nazwisko, Imie));
    case NameGivenSurnameMaiden:
        return withMaiden(names(Imie, Nazwisko));
    case NameBirthSurname:
        return MaidenDiffers() ? Rodowe : Nazwisko;
    case NameNumberedBirth:
        // One blank between the number and the names, also when the given
        // names or the surname are empty.
        return TrimBlanks((NumerDokladny ? NumerDokladny.ToString() : QString::number(Numer)) + QStringLiteral(". ") +
                          names(Imie, birthSurname));
    case NameGivenBirth:
    case NameGivenBirth500:
        return names(Imie, birthSurname);
    case NameGivenBirthOrQuestion: {
        const QString text = names(Imie, birthSurname);
        return text.isEmpty() ? QStringLiteral("?") : text;
    }
    case NameForBooks: {
        const QString text = withMaiden(names(TrimBlanks(Imie), Nazwisko));
        return text.isEmpty() ? QStringLiteral("?") : text;
    }
    default:
        return QString();
    }
}
