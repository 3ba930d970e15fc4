#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The section list of the book wizard: eleven sections, numbered from 0,
// each a page of the wizard. The descendants book (QJ) has no person list,
// section 6; the others keep their section numbers (and pages) there.
constexpr int kBookSectionCount = 11;
constexpr int kBookSectionPersonList = 6;

// False only for the person list of a descendants book.
bool IsBookSectionOffered(int section, bool descendants);

// The list as the wizard writes it, one entry per offered section:
//   [<b>]N.<IND x="25">[G]<A href="i">[G]title</A>[E][</b>]<BR><BR>
// with bold for the current section and G = <FONT color="#AEAEAE">,
// E = </FONT> for a section that is switched off. N counts the entries
// shown, so a descendants book numbers its ten 1 to 10 without a gap; the
// link keeps the section's own number.
QString BookSectionListText(const QStringList& titles, const std::vector<bool>& enabled, int current,
                            bool descendants);

// The same list as the rich text of a label: each entry a table row, the
// number in a first column 25 pixels wide, the title a link whose address
// is the section number.
QString BookSectionListRichText(const QString& listText);

// The section "Dalej >>" and "<< Wstecz" go to from the active one (the
// descendants book steps over the person list); -1 past either end.
int NextBookSection(int active, bool descendants);
int PreviousBookSection(int active, bool descendants);
