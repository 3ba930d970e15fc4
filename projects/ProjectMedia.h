#pragma once
#include <QString>

class GF_WachlarzProjekt;

// Photos copied into a project carry names beginning with this prefix.
extern const QString LocalPhotoPrefix;  // "local_"

// The folder of a project's copied media: DataRoot + "Multimedia/files_" +
// key, where key is the project's ProjektUUID when a project is given and
// has one, else the base name of the project file (folder and extension
// dropped). No "/" at the end. With create the folder is made.
QString ProjectMediaFolder(const GF_WachlarzProjekt* project, const QString& projectFileName, bool create);

// Copies a photo into the project media folder as "local_" + its file name
// (the name lower-cased, the folder part kept as it is) and returns the
// stored name (without folder). An equal-size file of that name is reused;
// a different one is kept and the copy gets " (2)" ... " (30)" before the
// extension. Returns "" for a missing source or one that is no regular
// picture file (told, as core/FileBytes.h tells), and the source path itself
// when the folder is missing, every name is taken or the copy fails (then
// copyFailed, when given, is set).
QString CopyPhotoToProjectFolder(const QString& source, const QString& folder, bool* copyFailed = nullptr);
