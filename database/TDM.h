#pragma once
#include <QString>
#include <functional>

class VKBaza;

// The loader of Kinmara family database files (XML, root "BazaVK8" or the
// older "BazaVKGeno") into the family database. The program has one, DM;
// the relatives-tree run loads through it unless the same file is loaded
// already, and its abort button sets AbortRequested.
class TDM {
public:
    // The file of the last successful load (also set by a GEDCOM import);
    // "" at start and while a load runs.
    QString LastLoadedFile;
    // The database holds the contents of LastLoadedFile.
    bool Loaded = false;
    // Set from outside during a load (progress callback, abort button): the
    // load stops at the next record. Cleared when a load starts.
    bool AbortRequested = false;
    // Set by the caller before a load: pending window events run between
    // sections and every few hundred records. Cleared after every load.
    bool ProcessMessages = false;
    // Called with the number of record elements read so far and their total.
    std::function<void(int done, int total)> OnProgress;
    // What went wrong in the last load, as already shown to the user; ""
    // after a successful or aborted load.
    QString LastError;

    // Loads the file into `database`. True when it was read to its end.
    // False, after one error message, when the file cannot be read or
    // parsed, is not a family database, has an unknown version or holds a
    // malformed value; the database then keeps its previous content. False
    // without a message when aborted; the records read so far are then in
    // the database. Never throws.
    bool LoadDatabase(VKBaza& database, const QString& fileName);

    // Registers the monograph files of the database's persons, unions,
    // views, history events and places found in the folder named after the
    // database file ("<name>_monografie/<ID>.rvf").
    static void RegisterMonographs(VKBaza& database, const QString& fileName);

private:
    bool fail(const QString& fileName, const QString& detail);
};

extern TDM DM;
