/*
 * Checks the start values of the database layer's global settings, its path helpers, and the
 * factory that makes chart views. The globals belong to the whole process, so the tests that
 * change ProgramFolder or TWidokBase::Factory put them back themselves. FullView stands in for a
 * chart's own view and remembers the last field it was told.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/Globals.h"
#include "database/DatabaseGlobals.h"
#include "database/DisplayOptions.h"
#include "database/WidokBase.h"

namespace {

TEST(DatabaseGlobals, StartValues) {
    EXPECT_EQ(BirthSymbol, "*");
    EXPECT_EQ(DeathSymbol, "+");
    EXPECT_FALSE(gDuzeLitery);
    EXPECT_FALSE(gPokazIDOsoby);
    EXPECT_EQ(gOpisZwiazku, 2);
    EXPECT_FALSE(gPokazDateChrztu);
    EXPECT_FALSE(gShowUserIDZamiastSystemID);
    EXPECT_EQ(gDomyslnaPlec, 0);
    EXPECT_FALSE(gZdjeciaPrywatne);
    EXPECT_EQ(gBazaGlobalna.NastepneId, 10000);
}

TEST(DatabaseGlobals, SafeFileExistsNeverFails) {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(SafeFileExists(file));
    EXPECT_FALSE(SafeFileExists(dir.path()));  // a folder is no file
    EXPECT_FALSE(SafeFileExists(dir.filePath("b.txt")));
    EXPECT_FALSE(SafeFileExists(""));
    EXPECT_FALSE(SafeFileExists(QString("a") + QChar(0) + "b"));
}

TEST(DatabaseGlobals, SilhouettePicturesShipInEveryFolderThatIsAskedFor) {
    const QString saved = ProgramFolder;
    ProgramFolder = SourcePath("resources/program");
    // The first argument picks the letter: 1 gives m, 0 gives k, and both 2 and -1 give n, so a
    // value out of range still gets a picture. The flag adds the template folder.
    EXPECT_EQ(DefaultSilhouettePath(1, true), ProgramFolder + "/RaportySzablony/m2.png");
    EXPECT_EQ(DefaultSilhouettePath(0, false), ProgramFolder + "/k2.png");
    EXPECT_EQ(DefaultSilhouettePath(2, false), ProgramFolder + "/n2.png");
    EXPECT_EQ(DefaultSilhouettePath(-1, true), ProgramFolder + "/RaportySzablony/n2.png");
    for (int sex : {0, 1, 2})
        for (bool templates : {false, true})
            EXPECT_TRUE(SafeFileExists(DefaultSilhouettePath(sex, templates))) << sex << templates;
    // The ancestors chart takes its silhouettes from the picture folder.
    for (const char* name : {"k2.png", "m2.png", "n2.png"})
        EXPECT_TRUE(SafeFileExists(ProgramFolder + "/IMG/" + name)) << name;
    // Reached even after a failed check, since EXPECT goes on where ASSERT would return and leave
    // the folder changed for later tests.
    ProgramFolder = saved;
}

TEST(DatabaseGlobals, StoredMediaPathsAreOpenedAsStored) {
    EXPECT_EQ(ResolveStoredMediaPath("[#] a.jpg", ""), "[#] a.jpg");
    EXPECT_EQ(ResolveStoredMediaPath("", "WWW"), "");
}

class FullView : public TWidokBase {
public:
    void SetField(int fieldId, const QString& text) override { last = QString::number(fieldId) + "=" + text; }
    QString last;
};

TEST(TWidokBase, LoaderMakesPlainViewsUntilTheChartInstallsItsOwn) {
    auto plain = TWidokBase::Create();
    ASSERT_TRUE(plain);
    plain->SetField(1, "x");  // nothing kept, nothing breaks
    EXPECT_EQ(plain->ID, -1);

    TWidokBase::Factory = [] { return std::make_unique<FullView>(); };
    auto full = TWidokBase::Create();
    // Reset before the ASSERT below can leave the test, or later tests would get FullView objects.
    TWidokBase::Factory = nullptr;
    full->SetField(3, "y");
    ASSERT_NE(dynamic_cast<FullView*>(full.get()), nullptr);
    EXPECT_EQ(static_cast<FullView*>(full.get())->last, "3=y");
}

}  // namespace
