#pragma once
#include <QString>
#include <QStringList>

class GF_WachlarzProjekt;

// A publication asked for on the command line (Kinmara starts the program
// so): NEWPROJECT, the source kind ("VK" a Kinmara database, anything else
// a GEDCOM file), the data file, the person (an integer ID for "VK", a
// GEDCOM cross-reference otherwise) and optionally FAMILY (the probant's
// family, couple view) or SIBLINGS (with the probant's siblings). Words are
// compared exactly as written.

// The five request texts from the program's arguments (after the program
// name): the first four and, when given, the fifth; empty when fewer than
// four arguments came.
QStringList CommandLineParameters(const QStringList& arguments);

enum class CommandLineResult {
    NoRequest,        // the first text is not "NEWPROJECT"
    Applied,          // the project now holds the request
    InvalidPersonId,  // "VK" with a person that is not an integer
};

// Applies the request held in `parameters` (five texts, as kept by the main
// window) to a project freshly reset to its defaults, then empties the
// first text so that the request is used once. A Kinmara person that is
// not an integer changes nothing in the project.
CommandLineResult ApplyCommandLineRequest(GF_WachlarzProjekt& project, QStringList& parameters);

// The message for a Kinmara person ID that is not an integer.
QString InvalidPersonIdMessage(const QString& personText);
