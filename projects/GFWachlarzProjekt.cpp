#include "projects/GFWachlarzProjekt.h"

#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "projects/FieldLimits.h"

GF_WachlarzProjekt::GF_WachlarzProjekt() {
    TwardaSpacja = QString(QChar(0x00A0));
    TwardaSpacja2 = TwardaSpacja;
}

GF_WachlarzProjekt& Projekt() {
    static GF_WachlarzProjekt project;
    return project;
}

bool GF_WachlarzProjekt::SetFontFromSpec(const QString& spec) {
    FontNazwa = Fonts::TextFace();
    FontRozmiar = 10;
    FontBold = false;
    FontItalic = false;
    const QStringList parts = spec.isEmpty() ? QStringList() : spec.split(',');
    if (!parts.isEmpty())
        FontNazwa = TrimBlanks(parts.at(0));
    if (parts.size() >= 2) {
        const QString size = TrimBlanks(parts.at(1));
        if (size.contains(QLatin1String("pt"))) {
            qsizetype digits = 0;
            while (digits < size.size() && size.at(digits) >= '0' && size.at(digits) <= '9')
                ++digits;
            // Beyond the font chooser's range (or any int) is its largest size.
            bool ok = false;
            FontRozmiar = digits == 0 ? 0 : size.left(digits).toInt(&ok);
            if (digits > 0 && (!ok || FontRozmiar > FieldLimits::MostFontSize))
                FontRozmiar = FieldLimits::MostFontSize;
        }
        // An empty style word (a language table without it) never matches.
        const auto has = [&spec](const QString& word) { return !word.isEmpty() && spec.contains(word); };
        FontBold = has(GetText(QStringLiteral("BOLD")));
        FontItalic = has(GetText(QStringLiteral("ITALIC")));
        FontUnderline = has(GetText(QStringLiteral("UNDERLINE")));
    }
    return true;
}

int GF_WachlarzProjekt::ChartColor(int part, int sex) const {
    if (part < 0 || part > 4)
        return 0;
    switch (sex) {
    case -1:
        return PageSchematGraficznyKolory[10 + part];
    case 1:
        return PageSchematGraficznyKolory[5 + part];
    case 0:
        return PageSchematGraficznyKolory[part];
    default:
        return 0;
    }
}
