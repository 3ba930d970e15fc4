#pragma once
#include <QString>

// The font spec text of project settings: "Segoe Print, 36pt, pogrubienie"
// = name, size + "pt", then the word of each style that is on (bold,
// italic, underline; the words of the current interface language: keys
// BOLD, ITALIC, UNDERLINE). A second form leaves the size out.
struct FontSpecParts {
    QString Nazwa;
    QString Rozmiar = QStringLiteral("12");  // as the size list shows it
    bool Pogrubienie = false;
    bool Pochylenie = false;
    bool Podkreslenie = false;
};

// Reads a spec into parts that hold the previous state: the name always
// (trimmed first part, "" for an empty spec); with a second part the styles
// (each on exactly when the whole spec holds its word) and, when the second
// part contains "pt", the size (the integer at its start, 0 when none).
// A spec of one part leaves size and styles as they were.
void ReadFontSpec(const QString& spec, FontSpecParts& parts);

// The spec text of the parts, with or without the size.
QString WriteFontSpec(const FontSpecParts& parts, bool withSize);

// The spec with its size kept within the font chooser's range
// (FieldLimits), the rest of the text as it was; a spec without a size, or
// with one in the range, comes back unchanged.
QString BoundedFontSpec(const QString& spec);
