#pragma once
#include "core/LineDates.h"

class VKBaza;

// The line days (core/LineDates.h) of the family database's persons: own
// records are the dates of birth, baptism, death, funeral and burial, the
// person's events, and his unions' engagement, ceremonies, end and events;
// children are those of his unions, adopted ones left out. Reads the
// database as it is when made: make a new one after changes.
LineDates PersonLineDays(const VKBaza& db);
