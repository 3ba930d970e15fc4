#pragma once
#include <QByteArray>

// The characters the program's own file and folder names are made of where
// a part of them is drawn at random (temporary files, run folders): letters
// and digits, which every file system takes as they are.
namespace Platform {

inline constexpr char kNameCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr int kNameCharacterCount = int(sizeof kNameCharacters) - 1;

// Whether `c` is one of them.
bool IsNameCharacter(char c);

// `count` of them drawn at random.
QByteArray RandomNameCharacters(int count);

}  // namespace Platform
