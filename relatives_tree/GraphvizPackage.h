#pragma once
#include <QString>

// Fetching the Graphviz package that lays out the relatives tree: the zip
// is unpacked under the data root, where the program looks for `dot`.

// Downloads the package from `packageUrl` (or from the address that
// QUORVANE_PACKAGE_URL names) and unpacks it into `targetFolder`. True only
// when the `dot` program is at `dotPath` afterwards; entries that would land
// outside the folder are never written. A `dot` unpacked without its
// execute permission (archives made on Windows carry none) gets it.
bool InstallGraphvizPackage(const QString& packageUrl, const QString& targetFolder, const QString& dotPath);
