#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

namespace Platform {
class SavePlace;
}

// The folder of a relatives tree's graph file and of dot's layout of it,
// open: the run's folder the tree was given (VKDrzewoSettings::FolderGrafu)
// or, without one, the folder the graph file's path names, found as a save
// finds its folder (platform/SavePlace.h). The graph file is written, given
// to dot and its layout read through it, never by path: a user who may
// rename things in the folder above it neither gets the graph file nor has
// a layout of his own read.
class GraphFolder {
public:
    GraphFolder(const QString& graphFile, int runFolder);
    ~GraphFolder();
    GraphFolder(const GraphFolder&) = delete;
    GraphFolder& operator=(const GraphFolder&) = delete;

    // errno of the search for the folder; 0 when it is open.
    int Error() const { return error_; }
    int Handle() const { return handle_; }
    // Whether no one but this user may enter it (Platform::IsPrivateFolder).
    bool IsPrivate() const;
    // The graph file's name in it; its layout's is this with ".plain".
    const QByteArray& Name() const { return name_; }
    // The path of its entry `name` through the handle: for this process's
    // own calls, and for a program it starts.
    QString PathOf(const QByteArray& name) const;
    QString PathForChild(const QByteArray& name) const;

private:
    QByteArray folderPath_;
    QByteArray name_;
    std::unique_ptr<Platform::SavePlace> place_;
    int handle_ = -1;
    int error_ = 0;
};
