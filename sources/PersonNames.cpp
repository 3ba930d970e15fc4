#include "sources/VKOsoba.h"

#include "core/AsciiCase.h"
#include "core/BlankText.h"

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
    switch (mode) {
    case NameThreeLines: {
        QString text = Imie + kCrLf + Nazwisko;
        if (MaidenDiffers())
            text += kCrLf + MaidenNameText();
        return text;
    }
    case NameGivenSurname:
        return TrimBlanks(Imie + QLatin1Char(' ') + Nazwisko);
    case NameSurnameGiven:
        return TrimBlanks(Nazwisko + QLatin1Char(' ') + Imie);
    case NameSurnameGivenMaiden:
        return withMaiden(TrimBlanks(Nazwisko + QLatin1Char(' ') + Imie));
    case NameGivenSurnameMaiden:
        return withMaiden(TrimBlanks(Imie + QLatin1Char(' ') + Nazwisko));
    case NameBirthSurname:
        return MaidenDiffers() ? Rodowe : Nazwisko;
    case NameNumberedBirth:
        // One blank between the number and the names, also when the given
        // names or the surname are empty.
        return TrimBlanks((NumerDokladny ? NumerDokladny.ToString() : QString::number(Numer)) + QStringLiteral(". ") +
                          TrimBlanks(Imie + QLatin1Char(' ') + birthSurname));
    case NameGivenBirth:
    case NameGivenBirth500:
        return TrimBlanks(Imie + QLatin1Char(' ') + birthSurname);
    case NameGivenBirthOrQuestion: {
        const QString text = TrimBlanks(Imie + QLatin1Char(' ') + birthSurname);
        return text.isEmpty() ? QStringLiteral("?") : text;
    }
    case NameForBooks: {
        const QString text = withMaiden(TrimBlanks(TrimBlanks(Imie) + QLatin1Char(' ') + Nazwisko));
        return text.isEmpty() ? QStringLiteral("?") : text;
    }
    default:
        return QString();
    }
}
