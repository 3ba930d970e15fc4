/*
 * Gives record tests a database of their own, pointing gAktualnaBaza at it on construction and
 * back at the previous one on destruction, with helpers that add numbered persons and families.
 */
#pragma once
#include <memory>

#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"

// A fresh family database made current for the test's lifetime.
class CurrentDatabase {
public:
    CurrentDatabase() : previous_(gAktualnaBaza) { gAktualnaBaza = &db; }
    ~CurrentDatabase() { gAktualnaBaza = previous_; }
    // A copy would also reset the global pointer when destroyed, possibly while the original is
    // still in use.
    CurrentDatabase(const CurrentDatabase&) = delete;
    CurrentDatabase& operator=(const CurrentDatabase&) = delete;

    TDaneOsoby* AddPerson(int id) {
        auto person = std::make_unique<TDaneOsoby>();
        person->ID = id;
        return db.AddOsoba(std::move(person));
    }
    TRodzina* AddFamily(int id, const QString& userId = QString()) {
        auto family = std::make_unique<TRodzina>();
        family->ID = id;
        family->UserID = userId;
        return db.AddRodzina(std::move(family));
    }

    VKBaza db;

private:
    VKBaza* previous_;
};
