#pragma once
#include <QString>

// Opens a document or a web page ("http://", "https://", "mailto:") for the
// user with the system's programs. When that cannot be done (the file is
// missing, or no program on the system opens it) the user is told so, with
// the path or address, so that he can open it himself. False then.
bool OpenForUser(const QString& pathOrUrl);
