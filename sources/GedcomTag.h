#pragma once
#include <QStringView>

// Exact comparison of a tag (or value) with a literal, inlined: the GEDCOM
// passes compare every line's tag with a dozen literals.
template <qsizetype N>
inline bool TagIs(QStringView text, const char16_t (&literal)[N]) {
    if (text.size() != N - 1)
        return false;
    const char16_t* p = text.utf16();
    for (qsizetype i = 0; i < N - 1; ++i)
        if (p[i] != literal[i])
            return false;
    return true;
}
