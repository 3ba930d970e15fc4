/*
 * Builds the texts behind the title panel's settings: the default print record, the placeholder
 * texts with the rule for adding them to a title, and the HTML preview of a person box. Two small
 * rules decide which controls of the settings window apply to a font or a fill style. The
 * functions keep no state; what varies between calls with equal arguments comes from the language
 * texts and the product code.
 */
#include "relatives_tree/TitlePageTexts.h"

#include <QStringList>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "database/ChartLabels.h"
#include "database/TDaneOsoby.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The sixteen placeholders in menu order (tags 1 to 16).
QString placeholder(int tag) {
    // Tags 1 and 3 are looked up in the language texts under a key that ends in the product code;
    // the other tags give fixed markers. An unknown tag gives an empty text, which
    // PlaceholderInsertText relies on to insert nothing.
    switch (tag) {
    case 1: return GetText(QStringLiteral("PDF_HEADER_TEXT_") + ProductCode);
    case 2: return QStringLiteral("#DANE_PROBANTA#");
    case 3: return GetText(QStringLiteral("PDF_HEADER2_TEXT_") + ProductCode);
    case 4: return QStringLiteral("#LICZBA_POKOLEN#");
    case 5: return QStringLiteral("#LICZBA_OSOB#");
    case 6: return QStringLiteral("#LICZBA_KOBIET#");
    case 7: return QStringLiteral("#LICZBA_MEZCZYZN#");
    case 8: return QStringLiteral("#LICZBA_ZYJACYCH#");
    case 9: return QStringLiteral("#LICZBA_ZMARLYCH#");
    case 10: return QStringLiteral("#NAJWCZESNIESZY_ROK_URODZENIA#");
    case 11: return QStringLiteral("#NAJMLODSZA_OSOBA#");
    case 12: return QStringLiteral("#NAJSTARSZA_OSOBA#");
    case 13: return QStringLiteral("#SZEROKOSC#");
    case 14: return QStringLiteral("#WYSOKOSC#");
    case 15: return QStringLiteral("#AUTOR#");
    case 16: return QStringLiteral("#DATA#");
    default: return QString();
    }
}

}  // namespace

QString DefaultPrintRecord() {
    // The empty entries become blank lines between the groups. The marker #TYP_DRZEWA# is used
    // here although placeholder() has no menu tag for it.
    const QStringList lines = {
        QStringLiteral("Metryka wydruku:"),
        QString(),
        QStringLiteral("Probant: #DANE_PROBANTA#"),
        QString(),
        QStringLiteral("Typ drzewa: #TYP_DRZEWA#"),
        QString(),
        QStringLiteral("Liczba osób: #LICZBA_OSOB#"),
        QStringLiteral("Liczba kobiet: #LICZBA_KOBIET#"),
        QStringLiteral("Liczba mężczyzn: #LICZBA_MEZCZYZN#"),
        QStringLiteral("Liczba żyjących: #LICZBA_ZYJACYCH#"),
        QStringLiteral("Liczba zmarłych: #LICZBA_ZMARLYCH#"),
        QString(),
        QStringLiteral("Zakres danych: #LICZBA_POKOLEN# od roku #NAJWCZESNIESZY_ROK_URODZENIA#"),
        QString(),
        QStringLiteral("Najstarsza osoba: #NAJSTARSZA_OSOBA#"),
        QStringLiteral("Najmłodsza osoba: #NAJMLODSZA_OSOBA#"),
        QString(),
        QStringLiteral("Data wydruku: #DATA#"),
        QStringLiteral("Rozmiar: #SZEROKOSC# x #WYSOKOSC#"),
        QString(),
        QStringLiteral("Autor: #AUTOR#"),
    };
    return lines.join(kCrLf);
}

QString PlaceholderInsertText(int tag) {
    QString text;
    if (tag == kPlaceholderAll) {
        // The bound must follow the highest tag in placeholder(), or a newly added one would be
        // missing from the insert-all item.
        for (int t = 1; t <= 16; ++t)
            text += placeholder(t) + kCrLf;
    } else if (tag != kPlaceholderClear) {
        const QString one = placeholder(tag);
        if (!one.isEmpty())
            text = one + kCrLf;
    }
    // Removes the CR LF added after the last placeholder, so tag 5 gives just "#LICZBA_OSOB#". For
    // tag 100 the line breaks between the placeholders stay.
    return text.trimmed();
}

QString AppendToTitle(const QString& current, const QString& inserted) {
    // Tested before the empty edit, so a blank insert never puts bare spaces into an empty title.
    // Otherwise "Drzewo" and "#DATA#" give "Drzewo #DATA#".
    if (inserted.trimmed().isEmpty())
        return current;
    if (current.isEmpty())
        return inserted;
    return current + QLatin1Char(' ') + inserted;
}

bool BoldFirstLineAllowed(const QString& fontSpec) {
    // Both sides are lowercased, so case does not matter. The Polish word is accepted in every
    // language, beside the current language's word for bold, so a font text written under Polish
    // still counts after a language change.
    const QString spec = fontSpec.toLower();
    return spec.contains(QStringLiteral("pogrubienie")) || spec.contains(GetText(QStringLiteral("BOLD")).toLower());
}

FrameFillVisibility FrameFillVisibilityFor(int fillStyle) {
    // Style 0 shows the first colour and the border, 1 shows all three and 2 shows none. Any other
    // value acts like 0.
    FrameFillVisibility v;
    v.Colour2 = fillStyle == 1;
    v.Colour1 = fillStyle != 2;
    v.Border = fillStyle != 2;
    return v;
}

// Each call builds a new person that the caller owns, so changing one sample does not affect the
// next preview.
std::unique_ptr<TDaneOsoby> PreviewSamplePerson() {
    auto p = std::make_unique<TDaneOsoby>();
    p->ID = 234;
    p->Identyfikator = QStringLiteral("345");
    p->Tytul = QStringLiteral("dr");
    p->Sufiks = QStringLiteral("Jr.");
    p->ImiePierwsze = QStringLiteral("Anna");
    p->ImieDrugie = QStringLiteral("Maria");
    p->SetSurname(QStringLiteral("Zielińska"));
    p->Rodowe = QStringLiteral("Kowalczyk");
    p->Plec = 0;
    p->Zmarla = true;
    // The arguments run day, month, year, as the 31, 12, 2021 below shows.
    p->DataUr.First.Set(12, 4, 1996);
    p->MiejsceUr = QStringLiteral("Sandomierz");
    p->DataZg.First.Set(31, 12, 2021);
    p->MiejsceZg = QStringLiteral("Sandomierz");
    p->MiejscePochowku = QStringLiteral("cm. Opatów");
    return p;
}

QString PersonPreviewHtml(const DaneOsobyDisplayStyle& style) {
    // The temporary sample lives until the end of this statement, long enough for its label to be
    // joined into the result.
    return QStringLiteral("<p align=\"center\">") + PreviewSamplePerson()->GetChartLabel(style, true, true) +
           QStringLiteral("</p>");
}
