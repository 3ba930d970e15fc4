#pragma once
#include "core/LangManager.h"

// Loads the program's language table in Polish, as the main window does at
// start, so that messages read as the user sees them.
inline void LoadProgramTexts() { LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL")); }
