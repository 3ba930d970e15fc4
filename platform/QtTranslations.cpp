#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace Platform {

bool InstallQtTranslations(const QString& languageCode) {
    // Dates, sizes and numbers in Qt's dialogs (and everywhere the program
    // writes them with the default locale) follow the interface language,
    // whatever locale the system was started with.
    const QLocale locale(languageCode.toLower());
    if (locale.language() != QLocale::C)
        QLocale::setDefault(locale);
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    // "qtbase" holds the dialogs and buttons; Debian ships it in
    // qt6-translations-l10n beside Qt's other catalogues.
    if (!translator->load(QStringLiteral("qtbase_") + languageCode.toLower(),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

}  // namespace Platform
