#pragma once
#include <QString>

class GF_WachlarzProjekt;

// Loading (load = true) and saving a project file. Each edition has its own
// file; the same calls read and write the user's defaults files
// ("szablon." + extension, "custom_settings." + extension in the data root)
// with withData false, so that no data file, probant or persons travel into
// new projects. A load changes only the fields whose keys the file holds; a
// missing file loads nothing and is no failure. False when the file exists
// but cannot be read, or cannot be written.

// The one entry for every edition: YV goes to the chart file (after the
// chart defaults when loading), ZT to the tree file (after the tree
// defaults), UQ and QJ to the book file below (without any reset first).
bool ExchangeProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData);
// The book file: the page background section, then the keys of section "Project".
bool ExchangeBookProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData);
// The ancestors chart file: the background, the chart settings and, with
// withData, the chart persons (appended on load; KsiegaFileName becomes the
// file name).
bool ExchangeChartProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withData);
// The relatives-tree file: ten keys of section "Project", then the attribute lines.
bool ExchangeTreeProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName);
// The attribute lines alone ("custom_settings" file).
bool ExchangeTreeSettingsFile(GF_WachlarzProjekt& project, bool load, const QString& fileName);
