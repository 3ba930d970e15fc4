/*
 * Turns the Windows font names found in stored settings into fonts to draw with, and Wingdings
 * codes into Unicode text. One table, kSubstitutes, serves two ways: RegisterApplicationFonts
 * hands it to Qt once for the whole process, and FamilyFor looks names up in it directly.
 * Wingdings stands outside the table, because its text has to change along with its face: a caller
 * takes the font from MakeFont and passes the text through WingdingsToUnicode.
 */
#include "platform/Fonts.h"

#include <QGuiApplication>

#include "platform/InstalledFonts.h"

namespace Fonts {

namespace {
// FamilyFor compares `stored` without regard to case and takes the first match, so a second row
// for the same name would have no effect there.
struct Substitute {
    const char* stored;
    const char* used;
};

// Liberation fonts share the metrics of the Windows core fonts, so text laid
// out here takes the room it takes on Windows; Tahoma's text takes about
// the room of Arial's. Every face named here has real bold and italic
// faces (Wine's Tahoma has no bold one: its bold is the regular glyphs
// spread apart).
constexpr Substitute kSubstitutes[] = {
    {"Tahoma", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Segoe UI", "Open Sans"},
    {"Segoe Print", "Open Sans"},
    {"Segoe Script", "Open Sans"},
    {"Calibri", "Open Sans"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
    {"Georgia", "DejaVu Serif"},
};

// Wingdings codes 0x21..0xFE to Unicode (after the Unicode consortium's
// correspondence table for the Windows symbol fonts).
constexpr char32_t kWingdings[0xFF - 0x20] = {
    0x0020,  0x1F589, 0x2702,  0x2701,  0x1F453, 0x1F56D, 0x1F56E, 0x1F56F, 0x1F57F, 0x2706,  0x1F582, 0x1F583,
    0x1F4EA, 0x1F4EB, 0x1F4EC, 0x1F4ED, 0x1F4C1, 0x1F4C2, 0x1F4C4, 0x1F5CF, 0x1F5D0, 0x1F5C4, 0x231B,  0x1F5AE,
    0x1F5B0, 0x1F5B2, 0x1F5B3, 0x1F5B4, 0x1F5AB, 0x1F5AC, 0x2707,  0x270D,  0x1F58E, 0x270C,  0x1F44C, 0x1F44D,
    0x1F44E, 0x261C,  0x261E,  0x261D,  0x261F,  0x1F590, 0x263A,  0x1F610, 0x2639,  0x1F4A3, 0x2620,  0x1F3F3,
    0x1F3F1, 0x2708,  0x263C,  0x1F4A7, 0x2744,  0x1F546, 0x271E,  0x1F548, 0x2720,  0x2721,  0x262A,  0x262F,
    0x0950,  0x2638,  0x2648,  0x2649,  0x264A,  0x264B,  0x264C,  0x264D,  0x264E,  0x264F,  0x2650,  0x2651,
    0x2652,  0x2653,  0x1F670, 0x1F675, 0x25CF,  0x1F53E, 0x25A0,  0x25A1,  0x1F790, 0x2751,  0x2752,  0x2B27,
    0x29EB,  0x25C6,  0x2756,  0x2B25,  0x2327,  0x2BB9,  0x2318,  0x1F3F5, 0x1F3F6, 0x1F676, 0x1F677, 0x007F,
    0x24EA,  0x2460,  0x2461,  0x2462,  0x2463,  0x2464,  0x2465,  0x2466,  0x2467,  0x2468,  0x2469,  0x24FF,
    0x2776,  0x2777,  0x2778,  0x2779,  0x277A,  0x277B,  0x277C,  0x277D,  0x277E,  0x277F,  0x1F662, 0x1F660,
    0x1F661, 0x1F663, 0x1F65E, 0x1F65C, 0x1F65D, 0x1F65F, 0x00B7,  0x2022,  0x25AA,  0x26AA,  0x1F786, 0x1F788,
    0x25C9,  0x25CE,  0x1F53F, 0x25AA,  0x25FB,  0x1F7C2, 0x2726,  0x2605,  0x2736,  0x2734,  0x2739,  0x2735,
    0x2BD0,  0x2316,  0x27E1,  0x2311,  0x2BD1,  0x272A,  0x2730,  0x1F550, 0x1F551, 0x1F552, 0x1F553, 0x1F554,
    0x1F555, 0x1F556, 0x1F557, 0x1F558, 0x1F559, 0x1F55A, 0x1F55B, 0x2BB0,  0x2BB1,  0x2BB2,  0x2BB3,  0x2BB4,
    0x2BB5,  0x2BB6,  0x2BB7,  0x1F66A, 0x1F66B, 0x1F655, 0x1F654, 0x1F657, 0x1F656, 0x1F650, 0x1F651, 0x1F652,
    0x1F653, 0x232B,  0x2326,  0x2B98,  0x2B9A,  0x2B99,  0x2B9B,  0x2B88,  0x2B8A,  0x2B89,  0x2B8B,  0x1F868,
    0x1F86A, 0x1F869, 0x1F86B, 0x1F86C, 0x1F86D, 0x1F86F, 0x1F86E, 0x1F878, 0x1F87A, 0x1F879, 0x1F87B, 0x1F87C,
    0x1F87D, 0x1F87F, 0x1F87E, 0x21E6,  0x21E8,  0x21E7,  0x21E9,  0x2B04,  0x21F3,  0x2B01,  0x2B00,  0x2B03,
    0x2B02,  0x1F8AC, 0x1F8AD, 0x1F5F6, 0x2714,  0x1F5F7, 0x1F5F9,
};

// Set only once a QGuiApplication was found, so a call made too early does nothing and a later one
// still registers.
bool registered = false;
}  // namespace

QString TitleFace() { return QStringLiteral("Open Sans"); }

QString TextFace() { return QStringLiteral("Liberation Sans"); }

void RegisterApplicationFonts() {
    if (registered || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    registered = true;
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitution(s.stored, s.used);
    QFont::insertSubstitution("Wingdings", WingdingsReplacementFamily());
}

// Surrounding spaces and case do not matter: " arial " gives "Liberation Sans". A name that is
// neither in the table nor Wingdings comes back trimmed but otherwise as stored.
QString FamilyFor(const QString& storedName) {
    const QString name = storedName.trimmed();
    for (const Substitute& s : kSubstitutes)
        if (name.compare(s.stored, Qt::CaseInsensitive) == 0)
            return s.used;
    if (IsWingdings(name))
        return WingdingsReplacementFamily();
    return name;
}

bool IsWingdings(const QString& storedName) {
    return storedName.trimmed().compare("Wingdings", Qt::CaseInsensitive) == 0;
}

QString WingdingsReplacementFamily() { return QStringLiteral("DejaVu Sans"); }

// Text must pass through here once only: some results, such as U+00B7, lie in the range of codes
// themselves and would be mapped again. The result can also be longer than the input, so positions
// in one do not fit the other.
QString WingdingsToUnicode(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Codes may arrive as bytes or in the private-use range F020..F0FF.
        const char16_t b = (code >= 0xF020 && code <= 0xF0FF) ? code - 0xF000 : code;
        // The table runs from 0x20 to 0xFE, and these bounds keep the index inside it: 0xF04A
        // becomes 0x4A and reads entry 0x2A, U+263A. Line breaks, tabs and 0xFF fall outside and
        // are added as they came.
        if (b >= 0x20 && b <= 0xFE) {
            const char32_t u = kWingdings[b - 0x20];
            // Many entries lie above U+FFFF and take two UTF-16 units, which a single QChar cannot
            // hold.
            out += QString::fromUcs4(&u, 1);
        } else {
            out += c;
        }
    }
    return out;
}

QFont MakeFont(const QString& storedName, double pointSize, bool bold, bool italic, bool underline) {
    QFont font(DrawingFamily(storedName));
    // With a size of zero or less the font keeps QFont's default size, since Qt accepts only sizes
    // above zero.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace Fonts
