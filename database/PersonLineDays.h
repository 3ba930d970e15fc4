#pragma once
#include "core/DatedRecords.h"
#include "core/LineDates.h"

class VKBaza;

// The line days (core/LineDates.h) of the family database's persons. A
// person's list of dated records: birth, baptism, death, funeral and
// burial, his events (a "CREM" event a cremation), and his unions'
// engagement, ceremonies, end and events; children are those of his
// unions, adopted ones too; his parents are the first union he is a child
// of, not adopted, else the first that adopted him; his spouses are the
// other partners of his unions.
// Reads the database as it is when made: make a new one after changes.
LineDates PersonLineDays(const VKBaza& db);

// The person's list of dated records as the line days read it (empty for
// an unknown ID). Walks every event: for a look at one person.
DatedRecords PersonDatedRecords(const VKBaza& db, int personId);
