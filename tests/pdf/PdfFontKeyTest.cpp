/*
 * Checks that a font name and a style, given either as one number or as separate bold and italic
 * flags, give the same key, with the style as a bracketed suffix.
 */
#include <gtest/gtest.h>

#include "pdf/PdfFontKey.h"
#include "pdf/PdfLibrary.h"

namespace {

TEST(PdfFontKeyTest, StyleSuffixes) {
    struct Case {
        int style;
        bool bold, italic;
        const char* key;
    };
    const Case cases[] = {{0, false, false, "Tahoma"},
                          {1, true, false, "Tahoma [Bold]"},
                          {2, false, true, "Tahoma [Italic]"},
                          {3, true, true, "Tahoma [BoldItalic]"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PdfFontKey("Tahoma", c.style), c.key);
        EXPECT_EQ(PdfFontKey("Tahoma", c.bold, c.italic), c.key);
    }
}

}  // namespace
