#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

TEST(Registry, TypedValuesPersistUnderTheirKey) {
    TempHome home;
    {
        Registry reg;
        EXPECT_FALSE(reg.OpenKey("\\Software\\Quorvane\\Drzewo", false));
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quorvane\\Drzewo", true));
        EXPECT_TRUE(reg.WriteInteger("SortOsoby", 11));
        EXPECT_TRUE(reg.WriteString("Nazwa", "Zażółć"));
        EXPECT_TRUE(reg.WriteBool("Flaga", true));
    }
    Registry reg;
    EXPECT_TRUE(reg.KeyExists("Software\\Quorvane"));
    ASSERT_TRUE(reg.OpenKey("Software\\Quorvane\\Drzewo", false));
    EXPECT_EQ(reg.ReadInteger("SortOsoby", -1), 11);
    EXPECT_EQ(reg.ReadString("Nazwa"), "Zażółć");
    EXPECT_TRUE(reg.ReadBool("Flaga"));
    // A value read as another type gives the default.
    EXPECT_EQ(reg.ReadInteger("Nazwa", 5), 5);
    EXPECT_FALSE(reg.ValueExists("Brak"));
    EXPECT_TRUE(reg.DeleteValue("Flaga"));
    EXPECT_FALSE(reg.ReadBool("Flaga", false));
}

// The store is kept in memory and written once for a batch of changes, when
// the object that made them goes; a value written as it stands is no
// change. What another program wrote to the file meanwhile is read, and
// kept when the batch is written.
TEST(Registry, ABatchOfChangesIsOneWrite) {
    TempHome home;
    const QString key = "Software\\Quorvane\\Drzewo\\SortOsoby";
    const auto stored = [&](const QString& section, const QString& name) {
        return IniFile(Registry::StoreFile()).ReadString(section, name, "(brak)");
    };
    const int before = Registry::FileWrites();
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey("\\" + key, true));
        for (int i = 0; i < 48; ++i)
            ASSERT_TRUE(reg.WriteInteger(QString("Kol%1").arg(i), i));
        EXPECT_EQ(reg.ReadInteger("Kol5", -1), 5);
        EXPECT_TRUE(reg.DeleteValue("Kol47"));
        EXPECT_FALSE(QFile::exists(Registry::StoreFile()));
        EXPECT_EQ(Registry::FileWrites(), before);
    }
    EXPECT_EQ(Registry::FileWrites(), before + 1);
    EXPECT_EQ(stored(key, "Kol46"), "i:46");
    EXPECT_EQ(stored(key, "Kol47"), "(brak)");
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(key, false));
        for (int i = 0; i < 47; ++i)
            reg.WriteInteger(QString("Kol%1").arg(i), i);
    }
    EXPECT_EQ(Registry::FileWrites(), before + 1) << "nothing changed";

    const auto writeElsewhere = [](const QString& name, const QString& value) {
        IniFile other(Registry::StoreFile());
        other.WriteString("Inny", name, value);
        ASSERT_TRUE(other.UpdateFile());
    };
    writeElsewhere("Pierwszy", "s:obcy");
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey("Inny", false));
        EXPECT_EQ(reg.ReadString("Pierwszy"), "obcy");
        ASSERT_TRUE(reg.OpenKey(key, false));
        reg.WriteInteger("Kol1", 100);
        writeElsewhere("Drugi", "s:też obcy");
    }
    EXPECT_EQ(Registry::FileWrites(), before + 2);
    EXPECT_EQ(stored(key, "Kol1"), "i:100");
    EXPECT_EQ(stored("Inny", "Pierwszy"), "s:obcy");
    EXPECT_EQ(stored("Inny", "Drugi"), "s:też obcy");
}

// A store file that is a named pipe or a link to a device (the program
// saves its sort settings there at every end): nothing waits or fills the
// memory, the values read are the defaults, and the file is not replaced.
TEST(Registry, AStoreThatIsAPipeOrADeviceIsNeitherReadNorWrittenOver) {
    MemoryCeiling ceiling;
    TempHome home;
    WatchedPipe pipe(home.Path() + "/potok.ini");
    ASSERT_TRUE(pipe.Created());
    const QString zeros = home.Path() + "/zera.ini";
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    for (const QString& store : {pipe.Path(), zeros}) {
        Registry::SetStoreFile(store);
        {
            Registry reg;
            ASSERT_TRUE(reg.OpenKey("Software\\Quorvane\\Drzewo", true));
            EXPECT_EQ(reg.ReadInteger("SortOsoby", 11), 11);
            EXPECT_TRUE(reg.WriteInteger("SortOsoby", 12));
            EXPECT_FALSE(reg.Flush()) << store.toStdString();
        }
        Registry::SetStoreFile(home.ConfigFolder() + "/quorvane/registry.ini");
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
    EXPECT_FALSE(QFileInfo(pipe.Path()).isFile()) << "the pipe was written over";
    EXPECT_EQ(QFileInfo(zeros).symLinkTarget(), "/dev/zero");
}
