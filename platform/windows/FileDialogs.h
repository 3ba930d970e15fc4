#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Qt's own file and folder dialogs, opened wide enough for their columns:
// at their default size Qt cuts the size, type and date of a file
// ("28....KiB"). Each column of the detail view is fitted to the listed
// folder's texts, and the dialog grows (within the screen) to hold them.
// The chosen path, "" when cancelled.
namespace Platform {

enum class FileDialogKind { Open, Folder };

QString ChooseWithFileDialog(QWidget* parent, FileDialogKind kind, const QString& caption, const QString& start,
                             const QStringList& filters);

}  // namespace Platform
