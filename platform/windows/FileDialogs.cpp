#include "platform/windows/FileDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

namespace Platform {

namespace {

// Qt's file list writes sizes and dates in the system's locale, whatever
// the program's language ("12 Dec 2023" under a Polish interface on a
// system started in C). The columns are rewritten in the default locale,
// which follows the interface language, and so is a file's type; a
// folder's row is dated the same way.
class InterfaceLanguageColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale;
        // A folder keeps Qt's empty size and its type "Folder" (translated
        // with Qt's own texts); its date is written as a file's.
        if (files->isDir(source) && index.column() != 3)
            return QIdentityProxyModel::data(index, role);
        switch (index.column()) {
        case 1:
            return locale.formattedDataSize(files->size(source));
        case 2: {
            const QString comment = QMimeDatabase().mimeTypeForFile(files->fileInfo(source)).comment();
            return comment.isEmpty() ? QIdentityProxyModel::data(index, role) : QVariant(comment);
        }
        default:
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
};

// The room a file's name keeps at least beside the other columns.
int NameRoom(const QFontMetrics& fm) { return fm.horizontalAdvance(QString(24, QLatin1Char('n'))); }

// Widths the other columns take before the folder is listed: a large size,
// a type and a date as the interface language writes them.
int ExpectedColumnsWidth(const QFontMetrics& fm) {
    const QLocale locale;
    const QString size = locale.formattedDataSize(qint64(999) * 1024 * 1024 + 990 * 1024);
    const QString date = locale.toString(QDateTime(QDate(2000, 12, 28), QTime(22, 22, 22)), QLocale::ShortFormat);
    return fm.horizontalAdvance(size) + fm.horizontalAdvance(QStringLiteral("Dokument OpenDocument")) +
           fm.horizontalAdvance(date) + 6 * fm.averageCharWidth();
}

// Grows the dialog by what the detail view lacks to show its columns
// whole beside the name's room, within the screen.
void GrowToHoldColumns(QFileDialog& dialog, QTreeView& view) {
    const QHeaderView& header = *view.header();
    int needed = NameRoom(view.fontMetrics());
    for (int c = 1; c < header.count(); ++c)
        if (!header.isSectionHidden(c))
            needed += header.sectionSize(c);
    const int lacking = needed - view.viewport()->width();
    if (lacking <= 0)
        return;
    int width = dialog.width() + lacking;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    if (width > dialog.width())
        dialog.resize(width, dialog.height());
}

// The places on the left (the computer, the home folder) as wide as their
// names, up to a quarter of the dialog.
void FitSidebar(QFileDialog& dialog) {
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter || splitter->count() != 2 || !sidebar->model())
        return;
    int widest = 0;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        widest = std::max(widest, sidebar->fontMetrics().horizontalAdvance(
                                      sidebar->model()->index(row, 0).data().toString()));
    const int icon = sidebar->iconSize().width() > 0 ? sidebar->iconSize().width() : 16;
    const int wanted = std::min(widest + icon + 4 * sidebar->fontMetrics().averageCharWidth(), dialog.width() / 4);
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() == 2 && wanted > sizes[0])
        splitter->setSizes({wanted, std::max(0, sizes[0] + sizes[1] - wanted)});
}

// The name takes the room that is left; size, type and date are always as
// wide as their texts, in any folder the user goes to.
void FitColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;  // the desktop's own dialog
    dialog.setProxyModel(new InterfaceLanguageColumns(&dialog));
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < header->count(); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    const QFontMetrics fm(view->font());
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::max(hint.width(), 2 * NameRoom(fm) + ExpectedColumnsWidth(fm)), hint.height() * 5 / 4);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, view] {
        GrowToHoldColumns(dialog, *view);
        FitSidebar(dialog);
    });
}

// Where the dialog opens: `start`, or, when neither it nor its folder is
// there (a data folder below a file, a tree of folders not yet made), the
// nearest folder above it that is. Qt itself would open such a start in
// the working directory.
QString ReachableStart(const QString& start) {
    if (start.isEmpty())
        return start;
    const QFileInfo given(QDir::cleanPath(QDir::current().absoluteFilePath(start)));
    if (given.exists() || given.dir().exists())
        return start;
    QString folder = given.absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

}  // namespace

QString ChooseWithFileDialog(QWidget* parent, FileDialogKind kind, const QString& caption, const QString& start,
                             const QStringList& filters) {
    QFileDialog dialog(parent, caption, ReachableStart(start), filters.join(QStringLiteral(";;")));
    switch (kind) {
    case FileDialogKind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogKind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

}  // namespace Platform
