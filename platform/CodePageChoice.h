#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// The one-byte code page of a text that does not name it exactly (a GEDCOM
// file's "ANSI" or "IBMPC"): the Central European page (Polish, Czech,
// Slovak, Hungarian, Slovenian, Croatian, Romanian letters) or the Western
// European one. The letters of the text decide where they read better in
// one of them; where they read alike, the system's language does.
namespace Platform {

enum class CodePage { Windows1250, Windows1252, Dos852, Dos850, Dos437 };
enum class CodePageKind { Windows, Dos };
enum class LetterRegion { CentralEuropean, WesternEuropean };

// The page as iconv names it ("WINDOWS-1250", "CP852", ...).
const char* CodePageName(CodePage page);
// The page as users know it ("Windows-1250", "DOS 852", ...).
QString CodePageDisplayName(CodePage page);
// The usual page of a region: Windows-1250 / 1252, DOS 852 / 850.
CodePage RegionCodePage(CodePageKind kind, LetterRegion region);

// How well each page of a kind reads the words of a text as the names and
// places of people write them. A byte above 0x7F that a page has no letter
// for weighs against that page, and so does a letter where names seldom
// have it: a vowel beside vowels or a consonant beside consonants (where
// one page reads "è" the other reads "č"; "Lefèvre" or "Kovačič" tell
// which), a capital after a small letter, a letter rare in the page's
// languages, and a few rules of single letters (Spanish "ñ" and Portuguese
// "õ" stand before a vowel, Polish "ń", "ś", "ź" and Hungarian "ő", "ű"
// never do, Czech "ě", "ů" never end a word, Italian "ì", "ù" often do).
// Bytes that every page reads as the same letter weigh nothing. The text is
// read once, word by word; a word without a byte above 0x7F is skipped.
class CodePageEvidence {
public:
    explicit CodePageEvidence(CodePageKind kind);
    void AddText(const char* bytes, qsizetype size);
    // The region whose page reads the words better; none where the two read
    // them alike (or no word has a letter above 0x7F).
    std::optional<LetterRegion> Decided() const;
    // The page of the region that reads the words best: the region's usual
    // page, or DOS 437 where it reads them better than DOS 850.
    CodePage BestOf(LetterRegion region) const;

private:
    void weighWord(const uchar* word, qsizetype size);
    qint64 score(CodePage page) const { return scores_[size_t(page)]; }

    CodePageKind kind_;
    std::array<qint64, 5> scores_{};
};

// The region of the system's language: the first of LC_ALL, LC_CTYPE and
// LANG that is set, else QLocale::system(). None for the C locale and for a
// language written in neither region's letters.
std::optional<LetterRegion> SystemLetterRegion();

}  // namespace Platform
