#pragma once
#include <QString>

namespace Platform {

// Gives Qt's own windows and buttons (the file and folder dialogs, the
// standard buttons) the interface language: makes the language's locale
// Qt's default (dates and sizes in the dialogs, numbers written with the
// default locale) and installs Qt's translations for a language code such
// as "PL" or "DE", replacing those of an earlier language. False when the
// system holds no translations for it (Qt then speaks English, which needs
// none).
bool InstallQtTranslations(const QString& languageCode);

}  // namespace Platform
