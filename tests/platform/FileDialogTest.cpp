#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <sys/time.h>

#include "platform/MessageService.h"
#include "platform/QtTranslations.h"
#include "platform/windows/FileDialogs.h"

namespace {

struct ShownRow {
    QStringList texts;      // the columns' texts of the file's row
    QList<int> needed;      // the width each column's texts ask for
    QList<int> widths;      // the width each column has
};

// Shows the real file dialog on `folder`, reads the row of `file` in its
// detail view once the folder is listed, and closes it.
ShownRow ShowFileDialogRow(const QString& folder, const QString& file) {
    ShownRow shown;
    const Msg::Answerer previous = Msg::SetAnswerer({});
    QTimer poll;
    int attempts = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (++attempts > 200 || !view || !model) {
            dialog->reject();
            return;
        }
        dialog->setViewMode(QFileDialog::Detail);
        const QModelIndex source = model->index(folder + "/" + file);
        auto* proxy = qobject_cast<QAbstractProxyModel*>(view->model());
        const QModelIndex row = proxy ? proxy->mapFromSource(source) : source;
        if (!source.isValid() || model->data(source.siblingAtColumn(3)).toString().isEmpty())
            return;  // not listed yet
        QCoreApplication::processEvents();  // the dialog fits its columns to the listed folder
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        for (int c = 0; c < 4; ++c) {
            const QModelIndex cell = row.siblingAtColumn(c);
            shown.texts << cell.data().toString();
            shown.needed << std::max(view->itemDelegateForIndex(cell)->sizeHint(option, cell).width(),
                                     view->header()->sectionSizeHint(c));
            shown.widths << view->columnWidth(c);
        }
        poll.stop();
        dialog->reject();
    });
    poll.start(25);
    Msg::AskOpenFile(QStringLiteral("Wybierz plik"), QStringLiteral("Wszystkie pliki (*)"), folder);
    Msg::SetAnswerer(previous);
    return shown;
}

}  // namespace

// Qt's file dialog speaks the interface language in its dates and sizes,
// on the rows of files and of folders alike, and opens wide enough that no
// column of a row is cut.
TEST(FileDialog, SpeaksTheInterfaceLanguageAndShowsWholeColumns) {
    const QLocale previousLocale;
    QTemporaryDir folder;
    const QString name = QStringLiteral("Księga rodu Nowaków z Żółkiewki.pdf");
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(28 * 1024 + 300, 'x'));
    const QDateTime written(QDate(2023, 12, 12), QTime(10, 5));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    const QString subfolder = QString::fromUtf8("Zdjęcia rodziny");
    ASSERT_TRUE(QDir(folder.path()).mkdir(subfolder));
    const struct timeval times[2] = {{time_t(written.addDays(1).toSecsSinceEpoch()), 0},
                                     {time_t(written.addDays(1).toSecsSinceEpoch()), 0}};
    ASSERT_EQ(utimes(QFile::encodeName(folder.filePath(subfolder)).constData(), times), 0);

    Platform::InstallQtTranslations(QStringLiteral("PL"));
    const struct {
        QString name;
        const char* size;  // nullptr: not compared (a folder has none)
        const char* date;
    } rows[] = {
        {name, "28,29 KiB", "12.12.2023 10:05"},
        {subfolder, nullptr, "13.12.2023 10:05"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        const ShownRow row = ShowFileDialogRow(folder.path(), r.name);
        ASSERT_EQ(row.texts.size(), 4);
        EXPECT_EQ(row.texts[0], r.name);
        if (r.size) {
            EXPECT_EQ(row.texts[1], QString::fromUtf8(r.size));
        }
        EXPECT_EQ(row.texts[3], QString::fromUtf8(r.date)) << row.texts.join("|").toStdString();
        for (int c = 1; c < 4; ++c)  // the name may be elided, the others never
            EXPECT_GE(row.widths[c], row.needed[c]) << c << " " << row.texts[c].toStdString();
    }

    Platform::InstallQtTranslations(QStringLiteral("EN"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    QLocale::setDefault(previousLocale);
}

// A folder dialog opens at its start, or, when neither the start nor its
// folder is there (a data folder below a file, folders not yet made), at
// the nearest folder above it that is: never in the working directory.
TEST(FileDialog, OpensAtTheNearestFolderThatIsThere) {
    QTemporaryDir place;
    const QString root = QDir(place.path()).canonicalPath();
    QFile file(root + "/plik");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir().mkpath(root + "/dane"));
    ASSERT_NE(QDir::currentPath(), root);
    const struct {
        QString start;
        QString opened;
    } cases[] = {
        {root + "/dane", root + "/dane"},
        {root + "/dane/", root + "/dane"},
        {root + "/nowy", root},                // its folder is there
        {root + "/plik/dane/", root},          // below a file
        {root + "/dane/a/b/c", root + "/dane"},  // folders not yet made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        QString opened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->directory().absolutePath();
                poll.stop();
                dialog->reject();
            }
        });
        poll.start(25);
        EXPECT_EQ(Platform::ChooseWithFileDialog(nullptr, Platform::FileDialogKind::Folder,
                                                 QStringLiteral("Wskaż folder na pliki programu"), c.start, {}),
                  QString());
        EXPECT_EQ(opened, c.opened);
    }
}
