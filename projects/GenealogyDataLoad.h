#pragma once
#include <QString>

class VK_Baza;

// Opens a genealogy data file into the genealogy model (photos cached in
// the data root's "Download" folder), or into `model`. True when it is
// open, also when it was already; false after the user has been told why.
bool LoadGenealogyData(const QString& fileName);
bool LoadGenealogyData(const QString& fileName, VK_Baza& model);
