#pragma once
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

struct ProjectField {
    const char* Key;  // the key (for a special entry: what it stands for)
    ProjectFieldMember Member;
    bool DataOnly = false;  // exchanged only with the data source (probant, data file, texts)
};

// Exchanges the fields in table order; entries marked DataOnly only with withData.
void ExchangeProjectFields(XJ_Settings& settings, bool load, GF_WachlarzProjekt& project,
                           std::span<const ProjectField> fields, bool withData);

// The key tables of the editions, in file order.
std::span<const ProjectField> BookProjectFields();
std::span<const ProjectField> ChartProjectFields();
std::span<const ProjectField> TreeProjectFields();

// Counts read from a file are bounded, so that a damaged file cannot make
// the program build millions of empty entries.
constexpr int kMaxStoredListLength = 10000;
int BoundedCount(int count);
