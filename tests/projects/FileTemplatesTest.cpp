#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/TemplateCipher.h"
#include "projects/FileTemplates.h"
#include "TestSupport.h"

namespace {
QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The names under which the engines ask for the program's template pictures.
QStringList programTemplateNames() {
    QStringList names;
    for (int n = 1; n <= 3; ++n)
        names << QString("Lines/line_%1").arg(n);
    for (int n = 1; n <= 7; ++n)
        names << QString("Ornaments/ornament_%1").arg(n);
    return names;
}

}  // namespace

// The build enciphers the drawn pictures into the program folder's IMG/; the
// store reads them back byte for byte.
TEST(FileTemplates, ProgramTemplatesDecipherToTheirPictures) {
    GF_FileTemplates store;
    store.Folder = ProgramFolderPath("IMG/");
    store.Haslo = QString::fromLatin1(TemplatePassPhrase());
    for (const QString& name : programTemplateNames()) {
        const QByteArray picture = readFile(SourcePath("resources/templates/" + name + ".png"));
        ASSERT_FALSE(picture.isEmpty()) << name.toStdString();
        const QByteArray stored = readFile(ProgramFolderPath("IMG/" + name + ".shp"));
        ASSERT_EQ(stored.size(), picture.size()) << name.toStdString();
        EXPECT_NE(stored, picture) << name.toStdString();  // enciphered, not copied
        EXPECT_TRUE(QImage::fromData(stored).isNull()) << name.toStdString();
        const GF_FileTemplate* entry = store.Get(name + ".shp", true);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Dane, picture) << name.toStdString();
        EXPECT_EQ(entry->Rozmiar, picture.size());
        EXPECT_FALSE(QImage::fromData(entry->Dane).isNull()) << name.toStdString();
    }
    // The engine may ask with the backslash of the program's older paths.
    EXPECT_EQ(store.Get("Lines\\line_1.shp", true)->Dane, store.Get("Lines/line_1.shp", false)->Dane);
}

TEST(FileTemplates, WrongPassPhraseGivesNoPicture) {
    GF_FileTemplates store;
    store.Folder = ProgramFolderPath("IMG");
    store.Haslo = "zle haslo";
    const GF_FileTemplate* entry = store.Get("Ornaments/ornament_1.shp", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Rozmiar, readFile(ProgramFolderPath("IMG/Ornaments/ornament_1.shp")).size());
    EXPECT_TRUE(QImage::fromData(entry->Dane).isNull());
}

// The plain pictures of the program folder: the background textures with
// their screen variants and small previews, the default backgrounds.
TEST(FileTemplates, ProgramFolderHoldsTheBackgroundPictures) {
    QStringList names = {"IMG/tree.jpg", "IMG/Backgrounds/background_01.png"};
    for (int n = 1; n <= 4; ++n)
        for (const char* variant : {"", "H"})
            names << QString("IMG/Texture%1%2.jpg").arg(n).arg(variant)
                  << QString("IMG/Texture%1%2.preview").arg(n).arg(variant);
    for (const QString& name : names) {
        const QImage picture(ProgramFolderPath(name));
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        if (name.endsWith(".preview")) {  // a small picture for small targets
            EXPECT_LT(picture.width(), QImage(ProgramFolderPath(name.chopped(8) + ".jpg")).width());
        }
    }
}

TEST(FileTemplates, EntriesAreCachedByExactName) {
    QTemporaryDir dir;
    GF_FileTemplates store;
    store.Folder = dir.path() + "/";
    store.Haslo = "haslo";
    EXPECT_EQ(store.Get("brak.shp", false), nullptr);
    const GF_FileTemplate* missing = store.Get("brak.shp", true);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Rozmiar, 0);

    // Once missing, always missing: the file is not read again.
    {
        QFile file(dir.path() + "/brak.shp");
        file.open(QIODevice::WriteOnly);
        file.write(Rc4Cipher(TemplateKey("haslo")).Apply("treść"));
    }
    EXPECT_EQ(store.Get("brak.shp", true), missing);
    EXPECT_EQ(store.Count(), 1);
    // Another spelling is another entry (and this file system tells the names apart).
    EXPECT_EQ(store.Get("BRAK.shp", true)->Rozmiar, 0);
    EXPECT_EQ(store.Count(), 2);
    QFile::copy(dir.path() + "/brak.shp", dir.path() + "/inny.shp");
    EXPECT_EQ(store.Get("inny.shp", true)->Dane, QByteArray("treść"));
}
