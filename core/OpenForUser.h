#pragma once
#include <QString>

// Opens a document or a web page ("http://", "https://", "mailto:") for the
// user with the system's programs, and returns while the system's opener
// looks for a program: the windows go on, under the busy cursor. When it
// cannot be done (the file is missing, no opener, no program on the system
// opens it, the program set for it cannot start, or the opener failed and
// the system cannot say why) the user is told so,
// with the path or address, so that he can open it himself: at once (false
// then) or when the opener gives up.
bool OpenForUser(const QString& pathOrUrl);
