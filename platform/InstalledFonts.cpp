#include "platform/InstalledFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include "platform/Fonts.h"

namespace Fonts {

namespace {
// The installed families by their case-folded names. Read once: asking the
// font database for every box of a large chart would dominate the
// measuring.
const QHash<QString, QString>& installedFamilies() {
    static QHash<QString, QString> families;
    static bool read = false;
    if (!read && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        read = true;
        for (const QString& family : QFontDatabase::families())
            families.insert(family.toCaseFolded(), family);
    }
    return families;
}
}  // namespace

bool IsInstalled(const QString& storedName) {
    const QString name = storedName.trimmed();
    if (name.isEmpty())
        return false;
    const QHash<QString, QString>& families = installedFamilies();
    return families.contains(name.toCaseFolded()) || families.contains(FamilyFor(name).toCaseFolded());
}

QString DrawingFamily(const QString& storedName) {
    const QString mapped = FamilyFor(storedName);
    const QHash<QString, QString>& families = installedFamilies();
    if (families.isEmpty())
        return mapped;
    for (const QString& name : {mapped, storedName.trimmed()})
        if (const auto found = families.constFind(name.toCaseFolded()); found != families.constEnd())
            return found.value();
    return TextFace();
}

}  // namespace Fonts
