#pragma once
#include <QStringList>

// The PICTURES list of an individual: items separated by commas or blanks,
// double quotes grouping an item (a doubled quote stands for one). Both the
// genealogy model and the import into the family database read it.
QStringList SplitPictureReferences(const QString& text);
