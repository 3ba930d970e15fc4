#pragma once
#include <QByteArray>

class VKBaza;

// The family database as JSON, for the developer probe and for comparing
// two loads: "counts" (records per kind and the sizes of the registers),
// "persons" with every field that differs from a new person record, and
// "unions" with their children and ceremonies. Dates are in their stored
// form; key order is alphabetical within each object, list order as in the
// database.
QByteArray DatabaseToJson(const VKBaza& db);
