/*
 * Tests and trims texts by one blank rule, which takes in code 0 too.
 */
#include "core/BlankText.h"

namespace {
bool isBlank(QChar c) { return c.unicode() <= 32; }
}  // namespace

bool IsBlankText(const QString& text) {
    for (const QChar c : text)
        if (!isBlank(c))
            return false;
    return true;
}

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // For an all-blank text begin has already reached end, so the result is empty.
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}
