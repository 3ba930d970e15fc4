/*
 * Holds the single definitions behind the header's two extern settings.
 */
#include "database/MediaImportSettings.h"

int gTrybKopiowaniaMultimediow = 1;
QString gFolderMultimediow;
