/*
 * Splits the graph file's path into folder and name, then settles on one folder handle for the
 * path builders: the caller's when it is 0 or more, else one opened through a SavePlace.
 */
#include "relatives_tree/GraphFolder.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "platform/DescriptorPath.h"
#include "platform/RunFolder.h"
#include "platform/SavePlace.h"

GraphFolder::GraphFolder(const QString& graphFile, int runFolder)
    : folderPath_(QFile::encodeName(QFileInfo(graphFile).path())),
      name_(QFile::encodeName(QFileInfo(graphFile).fileName())) {
    if (runFolder >= 0) {
        // Borrowed: place_ stays null, error_ stays 0, and the destructor leaves this handle open.
        handle_ = runFolder;
        return;
    }
    place_ = std::make_unique<Platform::SavePlace>(folderPath_, Platform::SavePlace::Kind::Folder);
    error_ = place_->Error();
    // After a failed search handle_ keeps -1, so IsPrivate answers false without calling fstat.
    if (error_ == 0)
        handle_ = place_->FolderHandle();
}

GraphFolder::~GraphFolder() = default;

bool GraphFolder::IsPrivate() const {
    struct stat status;
    return handle_ >= 0 && fstat(handle_, &status) == 0 && Platform::IsPrivateFolder(status);
}

QString GraphFolder::PathOf(const QByteArray& name) const {
    return QFile::decodeName(Platform::HandlePath(handle_, name, folderPath_ + '/' + name));
}

QString GraphFolder::PathForChild(const QByteArray& name) const {
    return QFile::decodeName(Platform::DescriptorPathForChild(handle_, name, folderPath_ + '/' + name));
}
