#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/FileNames.h"
#include "platform/TextCodec.h"

// Names from outside must stay in their folder; names made from data must
// fit the file systems' 255 bytes, with the save's temporary name.

TEST(FileNames, OnlyNamesThatStayInTheirFolderArePlain) {
    for (const QString& name : {QStringLiteral("Nowak Paweł ur. 16-lip-1990 r. ID 17"), QStringLiteral("a..b"),
                                QStringLiteral("..."), QStringLiteral("#{0F0E}.txt"), QStringLiteral(" x ")})
        EXPECT_TRUE(IsPlainFileName(name)) << name.toStdString();
    for (const QString& name :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../../../../victim"),
          QStringLiteral("/etc/passwd"), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("C:ofiara"),
          QStringLiteral("a*b"), QStringLiteral("a?b"), QStringLiteral("a\"b"), QStringLiteral("a<b"),
          QStringLiteral("a>b"), QStringLiteral("a|b"), QStringLiteral("a\nb"), QStringLiteral("a\rb"),
          QStringLiteral("a\tb"), QString("a") + QChar(0) + "b", QString("a") + QChar(0x7F) + "b",
          QString("a") + QChar(0x85) + "b"})
        EXPECT_FALSE(IsPlainFileName(name)) << name.toStdString();
}

TEST(FileNames, LongNamesAreCutBetweenCharactersKeepingTheirIdEnding) {
    const QString polish = QString("Żółć").repeated(100);  // 2 bytes a letter: 800 bytes
    const QString accented = QString("e") + QChar(0x0301);  // é as a letter and its accent
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xB3");  // 4 bytes, two UTF-16 units
    struct Case {
        QString name;
        int reserved;
        QString ending;  // what the fitted name ends with
    } cases[] = {
        {polish + " ur. 1900 ID I12", 10, " ID I12"},
        {polish + " ID 40 (2)", 0, " ID 40 (2)"},
        {QString("a").repeated(300), 10, "a"},
        {accented.repeated(200) + " ID 7", 10, " ID 7"},
        {emoji.repeated(100) + " ID 7", 35, " ID 7"},
        {QString("x ").repeated(200) + " ID 3", 10, "x ID 3"},  // blanks at the cut go
        {"Jan ID " + QString("9").repeated(400), 10, "Jan ID 9"},  // an ending too long for the room is cut too
    };
    for (const Case& c : cases) {
        const QString fitted = FitFileName(c.name, c.reserved);
        const std::string shown = c.name.left(30).toStdString();
        const int room = MaxFileNameBytes - SaveTemporaryEndingBytes - c.reserved;
        EXPECT_LE(FileNameBytes(fitted), room) << shown;
        EXPECT_GE(FileNameBytes(fitted), room - 8) << shown;  // cut no shorter than needed
        if (c.ending == "Jan ID 9")
            EXPECT_TRUE(fitted.startsWith(c.ending)) << fitted.toStdString();
        else
            EXPECT_TRUE(fitted.endsWith(c.ending)) << fitted.toStdString();
        // Whole characters only: valid UTF-16, no accent without its letter.
        EXPECT_EQ(QString::fromUtf8(fitted.toUtf8()), fitted);
        const qsizetype idAt = fitted.lastIndexOf(" ID ");
        const QString head = idAt > 0 ? fitted.left(idAt) : fitted;
        if (!head.isEmpty()) {
            EXPECT_FALSE(head.back().isHighSurrogate()) << shown;
            EXPECT_FALSE(head.back().isSpace()) << shown;
        }
    }
    // The accented letters are kept whole: the cut falls after an accent.
    EXPECT_TRUE(FitFileName(accented.repeated(200) + " ID 7", 10).chopped(5).endsWith(accented));
    // Names that fit come back as they were.
    for (const QString& name :
         {QString("Kowalski Jan ID 12"), QString("a").repeated(MaxFileNameBytes - SaveTemporaryEndingBytes - 10)})
        EXPECT_EQ(FitFileName(name, 10), name);
}

// A name made from data for a file with versions: every version of it,
// with its extension, is saved and saved again (a save over a file
// already there goes through a temporary name longer than the file's).
TEST(FileNames, EveryVersionOfAFittedNameIsSavedAgain) {
    QTemporaryDir dir;
    const QString extension = QStringLiteral(".ovb");
    const int reserved = FileNameBytes(VersionSuffix(200)) + FileNameBytes(extension);
    for (const QString& name : {QString("aka Jesus CHRIST (Żółkiewski) ").repeated(12) + " ID I4784",
                                QString("x").repeated(400), QString::fromUtf8("\xF0\x9F\x8C\xB3").repeated(90)}) {
        const QString base = FitFileName(name, reserved);
        for (const int version : {1, 2, 10, 200}) {
            const QString file = base + (version > 1 ? VersionSuffix(version) : QString()) + extension;
            const std::string shown = std::to_string(FileNameBytes(file)) + " bytes: " + file.left(20).toStdString();
            for (int save = 1; save <= 2; ++save)
                EXPECT_TRUE(Platform::WriteTextFile(dir.filePath(file), QStringLiteral("[a]\r\n"),
                                                    Platform::TextEncoding::Utf8))
                    << "save " << save << " of " << shown;
        }
    }
}
