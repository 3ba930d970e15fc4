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

    // The size as a whole number (0 for a text that is none).
    int Points() const { return Rozmiar.toInt(); }
};

// Reads a spec into parts that hold the previous state: the name always
// (trimmed first part, "" for an empty spec); with a second part the styles
// (each on exactly when the whole spec holds its word) and, when the second
// part contains "pt", the size (the integer at its start, 0 when none).
// A spec of one part leaves size and styles as they were.
void ReadFontSpec(const QString& spec, FontSpecParts& parts);

// The parts a publication draws a spec in: the text face, 10 pt and no
// style for an empty spec; otherwise the name (first part without blanks
// around it) and, with a second part, the styles as ReadFontSpec reads
// them and, when that part contains "pt", the size of the digits at its
// start (no blank or sign before them): beyond the font chooser's range
// its largest size, 0 or none 10 pt.
FontSpecParts DrawnFontSpec(const QString& spec);

// The spec text of the parts, with or without the size.
QString WriteFontSpec(const FontSpecParts& parts, bool withSize);

// The spec with its size kept within the font chooser's range
// (FieldLimits), the rest of the text as it was; a spec without a size, or
// with one in the range, comes back unchanged.
QString BoundedFontSpec(const QString& spec);
