#pragma once
#include <QString>

// A font as the relatives-tree settings store it: one line of text such as
// "Arial, 10pt" or "Arial, 36pt, pogrubienie". The colour is kept in a key
// of its own and joins the parsed font here.
struct FontInfo {
    QString Nazwa;        // face name
    int Rozmiar = 0;      // size in points
    int Kolor = 0;        // text colour, 0x00BBGGRR
    bool Pogrubienie = false;
    bool Pochylenie = false;

    // The style code of the text primitives: 0 regular, 1 bold, 2 italic,
    // 3 bold italic.
    int GetStyle() const;
};

// Parses a font spec text: the first comma piece is the name, a second piece
// holding "pt" gives the size from its leading digits ("pt" alone gives 0),
// and "pogrubienie" / "pochylenie" anywhere in a spec text with a comma
// switch bold / italic on. A name that is not installed becomes
// fallbackName; without a size piece the size is fallbackSize. Never fails.
void ParseFontSpec(FontInfo& out, const QString& spec, int colour, const QString& fallbackName, int fallbackSize);

// The two parts of a box text split at its first line break.
struct UTILfunStringParts {
    QString Pierwsza;
    QString Druga;
};

// The text before and after the first separator, each without surrounding
// blanks; a text without the separator, or one that begins with it, is all
// first part (unchanged) with an empty second part.
UTILfunStringParts SplitFirstLine(const QString& text, const QString& separator);
