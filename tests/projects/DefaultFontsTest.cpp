#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRegularExpression>

#include "ProjectTestSupport.h"
#include "platform/TextCodec.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"

// Every font a new project of an edition names is a face installed here,
// so the font chooser finds and previews it and the publication draws it
// with its own bold and italic faces.
TEST(DefaultFonts, EveryEditionsDefaultsNameInstalledFaces) {
    const QStringList families = QFontDatabase::families();
    for (const char* code : {"UQ", "QJ", "YV"}) {
        SCOPED_TRACE(code);
        EditionScope edition(QString::fromLatin1(code));
        GF_WachlarzProjekt project;
        project.SetDefaults(true);
        const QString file = edition.Path("defaults." + ProjectExtension);
        ASSERT_TRUE(ExchangeProjectFile(project, false, file, false));
        QString saved;
        ASSERT_TRUE(Platform::ReadTextFile(file, saved));
        // Keys that hold a font spec ("...Font=Name, 10pt, ...") or a name alone.
        static const QRegularExpression fontKey(QStringLiteral("^\\s*(\\w*(Font|FontName))\\s*=\\s*(.*?)\\s*$"),
                                                QRegularExpression::MultilineOption);
        int fonts = 0;
        auto it = fontKey.globalMatch(saved);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(3).section(',', 0, 0).trimmed();
            if (name.isEmpty())
                continue;
            ++fonts;
            EXPECT_TRUE(families.contains(name)) << m.captured(1).toStdString() << " = " << m.captured(3).toStdString();
        }
        EXPECT_GE(fonts, 3);
    }
}
