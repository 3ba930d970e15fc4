#pragma once
#include <QString>
#include <vector>

// One person-description setting: which of a person's data the one-line
// description (TDaneOsoby::GetDescription) shows, in which order and form.
struct VK_OpisOsoby {
    int Rodzaj = 0;                  // 0 normal description; any other value the key form
    QString Nazwa;                   // caption shown in lists (BuildCaption)
    bool NazwiskoPierwsze = false;   // surname before the given names
    bool IdPrzedNazwa = false;       // the ID text stands before the name
    bool Rodowe = false;             // add the maiden name
    bool DataUr = true;              // build the birth part
    bool DataZg = true;              // build the death part
    bool Dodatkowa = false;          // kept for the options window; no text reads it
    bool MiejsceUr = true;           // birth place in the birth part
    bool MiejsceZg = true;           // death place in the death part
    bool MiejscePoch = false;        // burial place in the death part
    bool PokazId = false;            // add the person's ID text
    bool PrefiksId = true;           // the ID text carries "ID: " / "Id: "
    QString Znacznik;                // key-form separator; also replaces blanks, "-" and "/"
    bool Sufiks = false;             // add the person's name suffix
    int DataUrZyjacych = 1;          // birth date of the living: 1 full, 2 year, other none
    int DataUrZmarlych = 1;          // birth date of the deceased: as above
    int DataZgonu = 1;               // death date: as above
    bool OgraniczPrywatne = false;   // private persons get the restricted-data text
    bool PrywatneJakoZnak = false;   // ... as the name with a mark instead

    VK_OpisOsoby() = default;
    // A setting with these eight flags, the other fields as by default
    // (Dodatkowa off), and its caption built.
    VK_OpisOsoby(bool surnameFirst, bool maidenName, bool birthDate, bool birthPlace, bool deathDate,
                 bool deathPlace, bool burialPlace, bool showId);

    // Caption from the flags: "imię naz." / "naz. imię", " [z d. rod.]",
    // then " (*d. ur. m. ur., +d. zg. m. zg. /m. poch./)" for what is on.
    void BuildCaption();
    // Presets 0-4, 10 and 100 (100 = key form with marker "#"); any type
    // first clears IdPrzedNazwa and Rodzaj. The caption is left as it was.
    void SetPreset(int type);
};

// The twelve predefined description settings, numbered 0 to 11.
class VK_ListaOpisowOsoby {
public:
    static constexpr int Count = 12;

    VK_ListaOpisowOsoby();
    // A copy of entry `index` with its show-ID flag set from gPokazIDOsoby.
    // An index outside 0..11 (a stored kind from an older or damaged
    // profile) is clamped to the nearest entry.
    VK_OpisOsoby GetItem(int index) const;

private:
    std::vector<VK_OpisOsoby> items_;
};

// The program's list, built on first use and never changed.
const VK_ListaOpisowOsoby& ListaOpisowOsoby();
