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
}  // namespace

TEST(FileTemplates, ProgramTemplatesDecipherToTheirPictures) {
    GF_FileTemplates store;
    store.Folder = SourcePath("resources/program/IMG/");
    store.Haslo = QString::fromLatin1(TemplatePassPhrase());
    QStringList names;
    for (int n = 1; n <= 3; ++n)
        names << QString("Lines/line_%1").arg(n);
    for (int n = 1; n <= 7; ++n)
        names << QString("Ornaments/ornament_%1").arg(n);
    for (const QString& name : names) {
        const GF_FileTemplate* entry = store.Get(name + ".shp", true);
        ASSERT_NE(entry, nullptr);
        const QByteArray picture = readFile(SourcePath("resources/templates/" + name + ".png"));
        ASSERT_FALSE(picture.isEmpty()) << name.toStdString();
        EXPECT_EQ(entry->Dane, picture) << name.toStdString();
        EXPECT_EQ(entry->Rozmiar, picture.size());
        EXPECT_FALSE(QImage::fromData(entry->Dane).isNull()) << name.toStdString();
    }
    // The engine may ask with the backslash of the program's older paths.
    EXPECT_EQ(store.Get("Lines\\line_1.shp", true)->Dane, store.Get("Lines/line_1.shp", false)->Dane);
}

TEST(FileTemplates, WrongPassPhraseGivesNoPicture) {
    GF_FileTemplates store;
    store.Folder = SourcePath("resources/program/IMG");
    store.Haslo = "zle haslo";
    const GF_FileTemplate* entry = store.Get("Ornaments/ornament_1.shp", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(entry->Rozmiar, 0);
    EXPECT_TRUE(QImage::fromData(entry->Dane).isNull());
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
