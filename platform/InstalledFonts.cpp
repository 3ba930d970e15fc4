#include "platform/InstalledFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>

#include "platform/Fonts.h"

namespace Fonts {

namespace {
// The installed families, case-folded. Read once: asking the font database
// for every box of a large chart would dominate the measuring.
const QSet<QString>& installedFamilies() {
    static QSet<QString> families;
    static bool read = false;
    if (!read && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        read = true;
        for (const QString& family : QFontDatabase::families())
            families.insert(family.toCaseFolded());
    }
    return families;
}
}  // namespace

bool IsInstalled(const QString& storedName) {
    const QString name = storedName.trimmed();
    if (name.isEmpty())
        return false;
    const QSet<QString>& families = installedFamilies();
    return families.contains(name.toCaseFolded()) || families.contains(FamilyFor(name).toCaseFolded());
}

}  // namespace Fonts
