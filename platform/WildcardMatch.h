#pragma once
#include <QStringView>

namespace Platform {

// The shell's file-name pattern test: "*" stands for any run of characters
// (also none), "?" for exactly one; every other character must be equal
// (case-sensitive; callers upper-case both sides to ignore case).
bool WildcardMatch(QStringView text, QStringView pattern);

}  // namespace Platform
