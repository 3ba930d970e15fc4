#include <gtest/gtest.h>

#include "platform/AnselCodec.h"

TEST(AnselCodec, LettersAndDiacritics) {
    struct Case {
        QByteArray ansel;
        const char* text;
    };
    const Case cases[] = {
        {"Kowalski", "Kowalski"},
        {"\xA1\xE2od\xE2z", "Łódź"},              // spacing Ł, acute before o and z
        {"\xE7Z\xE2o\xB1\xE2\x63", "Żółć"},       // dot above, acute, spacing ł
        {"R\xF1\x65ka", "Ręka"},                  // ogonek (right hook)
        {"M\xE8uller \xE9" "Cech", "Müller Čech"},
        {"\xB5 \xA5 \xB2 \xC3 \xC8", "æ Æ ø © €"},
        {"\xE3\xE2\x61", "\xE1\xBA\xA5"},         // two marks on one letter, in Unicode order: ấ
        {"a\x88The\x89 b", "aThe b"},             // non-sorting markers dropped
        {"x\xA0y\xFF", "x?y?"},                   // undefined bytes
        {"\xE2\r\nA", "\xCC\x81\r\nA"},           // a mark before a line end stays on its line
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::DecodeAnsel(c.ansel), QString::fromUtf8(c.text)) << c.ansel.toHex().toStdString();
}
