#include "core/ImageHelpers.h"

#include <QGuiApplication>
#include <QPalette>
#include <iterator>

namespace {

// Windows' classic values of the system colours, used where the running
// style has no matching palette role.
constexpr QRgb kClassicSystemColours[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
    0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x434E54,
    0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1, 0xB5B5B5, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF,
    0xF0F0F0};

// The palette role that plays the part of a Windows system colour index.
int paletteRole(int index) {
    switch (index) {
    case 5: return QPalette::Base;              // window background
    case 8: return QPalette::Text;              // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Mid;              // button shadow
    case 17: return QPalette::PlaceholderText;  // grey text
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return -1;
    }
}

QRgb resolve(int storedColour) {
    if ((quint32(storedColour) & 0xFF000000u) == 0xFF000000u) {
        const int index = storedColour & 0xFF;
        const int role = paletteRole(index);
        if (role >= 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QGuiApplication::palette().color(QPalette::ColorRole(role)).rgb() & 0xFFFFFF;
        if (index < int(std::size(kClassicSystemColours)))
            return kClassicSystemColours[index];
        return 0;
    }
    // TColor keeps red in the low byte.
    const quint32 v = quint32(storedColour);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

}  // namespace

RGBColor::RGBColor(int storedColour) {
    SetColor(storedColour);
    colour = storedColour;
}

void RGBColor::SetColor(int storedColour) {
    if (storedColour == -1) {
        red = green = blue = 255;
        colour = 0;
        return;
    }
    const QRgb rgb = resolve(storedColour);
    red = qRed(rgb);
    green = qGreen(rgb);
    blue = qBlue(rgb);
    colour = storedColour;
}

QRgb MakeGdiplusColor(int storedColour, int alpha) {
    const RGBColor c(storedColour);
    return qRgba(c.red, c.green, c.blue, alpha & 0xFF);
}
