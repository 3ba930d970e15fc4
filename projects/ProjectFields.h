#pragma once
#include <QStringList>
#include <functional>
#include <span>
#include <variant>

#include "projects/GFWachlarzProjekt.h"

// A project file is an ordered list of keys of section "Project". Most keys
// move one field of the same name; a few need their own code (escaped texts,
// numbered lists, older keys), which a table entry names as a function.
using ProjectSpecialExchange = void (*)(XJ_Settings& settings, bool load, GF_WachlarzProjekt& project);
using ProjectFieldMember =
    std::variant<QString GF_WachlarzProjekt::*, int GF_WachlarzProjekt::*, bool GF_WachlarzProjekt::*,
                 double GF_WachlarzProjekt::*, ProjectSpecialExchange>;

// What a load checks before a field takes the file's value: a file may
// come from anyone, and no window would have let these values in.
enum class FieldCheck {
    None,
    FileName,  // a name the program makes files of: refused unless IsPlainFileName (an empty one stays empty)
    FontSpec,  // a font spec: its size kept within the font chooser's range
    Range,     // a number kept within [Least, Most], the range of its window's field
};

struct ProjectField {
    const char* Key;  // the key (for a special entry: what it stands for)
    ProjectFieldMember Member;
    bool DataOnly = false;  // exchanged only with the data source (probant, data file, texts)
    FieldCheck Check = FieldCheck::None;
    double Least = 0, Most = 0;
};

// Exchanges the fields in table order; entries marked DataOnly only with
// withData. A load passes every value through its field's check; a name
// refused leaves the field as it was and is added to `refused`.
void ExchangeProjectFields(XJ_Settings& settings, bool load, GF_WachlarzProjekt& project,
                           std::span<const ProjectField> fields, bool withData, QStringList* refused = nullptr);

// The frame of every edition's project file: the project's settings are
// emptied and, on load, read from the file (false when it cannot be read);
// `exchange` moves the file's sections between them and the project,
// adding the file names a load refuses to `refused`; then a save writes
// the file (false when it cannot be written) and a load tells the refused
// names.
bool ExchangeProjectSettings(GF_WachlarzProjekt& project, bool load, const QString& fileName,
                             const std::function<void(XJ_Settings& settings, QStringList& refused)>& exchange);

// Tells the user, once, the names a project file held that the program will
// not make files of; nothing when `refused` is empty.
void TellRefusedFileNames(const QString& fileName, const QStringList& refused);

// The key tables of the editions, in file order.
std::span<const ProjectField> BookProjectFields();
std::span<const ProjectField> ChartProjectFields();
std::span<const ProjectField> TreeProjectFields();

// Counts read from a file are bounded, so that a damaged file cannot make
// the program build millions of empty entries.
constexpr int kMaxStoredListLength = 10000;
int BoundedCount(int count);

// A stored count of numbered items ("<stem><n>" keys of `section`, n from
// 1) kept to the items the file holds: at most the highest n of any of the
// stems, so that a count with no items behind it makes no empty entries.
// Also within BoundedCount.
int PresentItemCount(const XJ_Settings& settings, const QString& section, std::span<const QLatin1StringView> stems,
                     int count);
