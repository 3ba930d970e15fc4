#pragma once
#include <set>
#include <unordered_map>

class TDaneOsoby;
class TRodzina;
class VKBaza;

// The married-surname rule of the GEDCOM import, applied after every new
// union: each woman of the database (in list order, also those that did not
// come from the file) whose surname is still her maiden name, who has no
// married name from the file and who is the wife in her last own union
// takes the gendered form of that union's husband's surname
// (VKBaza::ApplyHusbandSurnameToWife, without asking).
//
// Walking every person after every union grows with the square of the
// file. A woman's outcome can only change when she becomes a spouse of the
// new union, when her husband's surname changes, or while her last union is
// not in the database yet; so a run looks only at such women, in list
// order, and its outcome is that of the full walk.
class MarriedSurnamePass {
public:
    // Takes note of the women who qualify; the database's person list must
    // not change while the pass is used.
    explicit MarriedSurnamePass(VKBaza& database);
    // Applies the rule once the union is in the database.
    void AfterUnion(const TRodzina& family);

    // Female, with an own union, without a married name from the file, and
    // her surname equal to her maiden name (only a-z upper-cased).
    static bool Qualifies(const TDaneOsoby& person);

private:
    void addCandidate(int personId, std::set<int>& walk) const;
    void look(int position, std::set<int>& walk);
    void surnameChanged(const TDaneOsoby& person, int current, std::set<int>& walk);

    VKBaza& database_;
    std::unordered_map<const TDaneOsoby*, int> positions_;  // in the person list
    std::set<int> nextWalk_;  // to be looked at after the next union
    // Wives (positions) whose outcome waits for a change of the surname of
    // the person with this ID, their husband.
    std::unordered_multimap<int, int> waitingForHusband_;
};
