#pragma once
#include <QString>

// The program's help: a short guide written as marked text and set on A4
// pages through the PDF layer, at build time, one document per edition.
//
// The marked text, line by line:
//   "# Title"     the guide's title (the first line); the paragraph right
//                 after it is its subtitle;
//   "## Heading"  a section's heading;
//   "- item"      an item of a list;
//   other lines   a paragraph; the lines of one paragraph are joined, a
//                 blank line or a marked line ends it.
// Titles and headings are set in the title face, the rest in the text face
// (platform/Fonts.h); each page carries its number at the foot.
struct HelpLayout {
    int pages = 0;
    int headings = 0;
    int items = 0;
    int paragraphs = 0;
};

// Writes the guide to `pdfPath`; false with `error` set when the text has no
// title or the file cannot be written.
bool WriteHelpDocument(const QString& markedText, const QString& pdfPath, QString& error,
                       HelpLayout* layout = nullptr);
