#pragma once
#include <QFont>
#include <QString>

// Every font the program draws with goes through here: the Windows font
// names that settings and projects store are mapped to fonts that Linux has
// (metric-compatible ones where they exist), and text written in Wingdings
// codes is turned into the Unicode characters it shows.
namespace Fonts {

// The faces the program's defaults name: installed with real bold and
// italic faces (fonts-open-sans, fonts-liberation2), so that what the font
// chooser previews is what a publication shows. Titles and headers take
// the title face, every other text the text face (of Tahoma's widths).
QString TitleFace();
QString TextFace();

// Installs the name substitutions for Qt's own widgets. Safe to call more
// than once; needs a QGuiApplication.
void RegisterApplicationFonts();

// The family a stored Windows font name stands for ("Segoe UI" -> "Open
// Sans", "Arial" and "Tahoma" -> "Liberation Sans", ...). Other names come
// back unchanged. DrawingFamily (InstalledFonts.h) tells the face that
// actually draws a name.
QString FamilyFor(const QString& storedName);

// True for the symbol font whose character codes are not Unicode.
bool IsWingdings(const QString& storedName);
// The family that draws the Unicode replacements of Wingdings characters.
QString WingdingsReplacementFamily();
// Maps each character (its code 0x20..0xFF) to the Unicode character that
// Wingdings shows for it; other characters are kept.
QString WingdingsToUnicode(const QString& text);

// A font for a stored name, size in points and styles, in the face that
// draws the name (DrawingFamily); Wingdings gives the replacement family
// (draw its text through WingdingsToUnicode).
QFont MakeFont(const QString& storedName, double pointSize, bool bold = false, bool italic = false,
               bool underline = false);

}  // namespace Fonts
