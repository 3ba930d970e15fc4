#pragma once
#include <QString>

// Small text tools of the book's prose. The prose carries the marks "<b>",
// "</b>", "<sup>", "</sup>" and "<hr>" that the rich-text layout reads, and
// "$%$", which it reserves for itself.

// The text without those marks: names, places and place phrases go through
// it before they enter marked-up text, so that a name holding one cannot
// turn a paragraph bold or break it.
QString StripProseMarks(const QString& text);

// The last clean-up of every sentence builder: blanks (spaces) before a ","
// or a "." go, and a full stop that this brings next to another full stop
// is dropped ("1900 , zmarła" reads "1900, zmarła"; "1900 r. ." reads
// "1900 r.").
QString TidyBlanksBeforeStops(const QString& text);

// A text that ends with a name followed by the words after it, less the
// full stop that opens them when the name ends with one already: "John
// Kennedy Jr." and "." read "John Kennedy Jr.", and so does a life summary
// of nothing but its full stop. The marks that close the name ("</b>") do
// not count; a label after it ("<sup>2</sup>") does.
QString AfterName(const QString& name, const QString& rest);
