#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "TestSupport.h"

// The layers of the program, lowest first: a folder includes only itself and
// the folders before it, so a lower layer never names a window or a helper of
// a higher one (it reaches them through the hooks the program's entry sets).
namespace {

const QStringList& LayerOrder() {
    static const QStringList order = {"platform", "core",    "pdf",            "sources",        "database",
                                      "projects", "relatives_tree", "book", "ancestors_chart"};
    return order;
}

struct UpwardInclude {
    QString file;
    QString line;
};

std::vector<UpwardInclude> UpwardIncludesOf(const QString& folder) {
    std::vector<UpwardInclude> found;
    const int own = LayerOrder().indexOf(folder);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([A-Za-z_]+)/"));
    const QDir dir(SourcePath(folder));
    for (const QString& name : dir.entryList({"*.cpp", "*.h"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const int target = LayerOrder().indexOf(m.captured(1));
            if (target > own)
                found.push_back({folder + "/" + name, line});
        }
    }
    return found;
}

}  // namespace

TEST(SourceLayers, EveryIncludeOfALayerPointsDown) {
    for (const QString& folder : LayerOrder()) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir(SourcePath(folder)).exists());
        for (const UpwardInclude& up : UpwardIncludesOf(folder))
            ADD_FAILURE() << up.file.toStdString() << ": " << up.line.toStdString();
    }
}

TEST(SourceLayers, TheProgramsEntrySitsAboveEveryLayer) {
    EXPECT_TRUE(QFile::exists(SourcePath("app/main.cpp")));
    for (const QString& folder : LayerOrder()) {
        const QStringList mains = QDir(SourcePath(folder)).entryList({"main.cpp"}, QDir::Files);
        EXPECT_TRUE(mains.isEmpty()) << folder.toStdString() << " holds a program entry";
    }
}
