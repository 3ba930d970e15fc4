#pragma once
#include <QFont>
#include <QString>

// Every font the program draws with goes through here: the Windows font
// names that settings and projects store are mapped to fonts that Linux has
// (metric-compatible ones where they exist), and text written in Wingdings
// codes is turned into the Unicode characters it shows.
namespace Fonts {

// Registers the bundled and system font files the program relies on (Wine's
// Tahoma) and installs the name substitutions. Safe to call more than once;
// needs a QGuiApplication.
void RegisterApplicationFonts();

// The family actually used for a stored font name ("Segoe UI" -> "Open Sans",
// "Arial" -> "Liberation Sans", ...). Unknown names come back unchanged.
QString FamilyFor(const QString& storedName);

// True for the symbol font whose character codes are not Unicode.
bool IsWingdings(const QString& storedName);
// The family that draws the Unicode replacements of Wingdings characters.
QString WingdingsReplacementFamily();
// Maps each character (its code 0x20..0xFF) to the Unicode character that
// Wingdings shows for it; other characters are kept.
QString WingdingsToUnicode(const QString& text);

// A font for a stored name, size in points and styles; Wingdings gives the
// replacement family (draw its text through WingdingsToUnicode).
QFont MakeFont(const QString& storedName, double pointSize, bool bold = false, bool italic = false,
               bool underline = false);

}  // namespace Fonts
