#pragma once
#include <QString>

// How media files named by an imported GEDCOM file reach the family
// database (VKBaza::ImportMediaFile): 1 keeps them where they are, 2 asks
// before copying each into the media folder, any other value copies without
// asking. The program keeps files where they are; no setting changes that
// yet, so the folder stays empty.
extern int gTrybKopiowaniaMultimediow;
extern QString gFolderMultimediow;
