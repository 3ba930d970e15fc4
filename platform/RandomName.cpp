/*
 * Draws and recognises characters from one shared alphabet.
 */
#include "platform/RandomName.h"

#include <QRandomGenerator>
#include <cstring>

namespace Platform {

// strchr also finds the terminating zero, so a zero byte is ruled out first.
bool IsNameCharacter(char c) { return c != 0 && std::strchr(kNameCharacters, c) != nullptr; }

QByteArray RandomNameCharacters(int count) {
    QByteArray drawn(count, Qt::Uninitialized);
    for (char& c : drawn)
        c = kNameCharacters[QRandomGenerator::global()->bounded(kNameCharacterCount)];
    return drawn;
}

}  // namespace Platform
