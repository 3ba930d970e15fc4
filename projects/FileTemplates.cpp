/*
 * Caches deciphered template files in one store for the whole program. Folder and Haslo must be
 * set before the first load, because a failed read is cached too.
 */
#include "projects/FileTemplates.h"

#include <QBuffer>

#include "core/TemplateCipher.h"
#include "platform/Paths.h"

QByteArray TemplatePassPhrase() { return QByteArrayLiteral("4;7!2#9%0&3*8?1@6:5-9+2=7^0~3$"); }

GF_FileTemplates& FileTemplates() {
    static GF_FileTemplates store;
    return store;
}

const GF_FileTemplate* GF_FileTemplates::Get(const QString& name, bool load) {
    for (const auto& entry : Pliki)
        if (entry->Nazwa == name)
            return entry.get();
    if (!load)
        return nullptr;
    QByteArray plain;
    QBuffer stream(&plain);
    stream.open(QIODevice::WriteOnly);
    QString relative = name;
    // Only the disk path is normalised; "a\b" and "a/b" become two entries.
    relative.replace('\\', '/');
    const QString folder = Folder.isEmpty() ? QString() : Platform::IncludeTrailingSeparator(Folder);
    DecryptFileToStream(folder + relative, Haslo.toLatin1(), &stream);
    auto entry = std::make_unique<GF_FileTemplate>();
    entry->Dane = plain;
    entry->Rozmiar = int(plain.size());
    entry->Nazwa = name;
    // Entries sit behind unique_ptr, so returned pointers survive the vector's growth, until
    // Clear.
    Pliki.push_back(std::move(entry));
    return Pliki.back().get();
}
