#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <string>
#include <vector>

#include "core/VKData.h"
#include "sources/KinmaraXmlText.h"

namespace {

// Zero-terminated texts one after another, as the parser leaves them in
// its buffer; the offsets of their starts.
struct ParserBuffer {
    QByteArray bytes;
    std::vector<qsizetype> starts;

    void Add(const QByteArray& text) {
        starts.push_back(bytes.size());
        bytes += text;
        bytes += '\0';
    }
    const char* At(size_t i) const { return bytes.constData() + starts[i]; }
};

}  // namespace

// Whatever the pool hands out is the text QString::fromUtf8 makes, through
// repeats, evictions and one-off values, and a string a record kept does
// not change when the next value is read.
TEST(XmlTextPool, GivesTheTextsOfFromUtf8AndKeptStringsStay) {
    ParserBuffer buffer;
    const QByteArray fixed[] = {"", "Kraków", "Kraków", "x\xff\xfey", "#112041900",
                                "Cmentarz parafialny w Krakowie, kwatera 12", "Cmentarz parafialny w Krakowie, kwatera 12"};
    for (const QByteArray& text : fixed)
        buffer.Add(text);
    for (int i = 0; i < 30000; ++i)
        buffer.Add(i % 2 ? "v" + QByteArray::number(i % 5000) : "one-off " + QByteArray::number(i));

    XmlTextPool pool;
    std::vector<std::pair<size_t, QString>> kept;
    for (size_t i = 0; i < buffer.starts.size(); ++i) {
        const QString expected = QString::fromUtf8(buffer.At(i));
        const QString& text = pool.Text(buffer.At(i));
        ASSERT_EQ(text, expected) << i;
        ASSERT_EQ(text.isNull(), expected.isNull()) << i;
        if (i % 3 == 0)
            kept.emplace_back(i, text);
        // The same attribute read twice.
        if (i % 7 == 0) {
            ASSERT_EQ(pool.Text(buffer.At(i)), expected) << i;
        }
    }
    for (const auto& [i, text] : kept)
        EXPECT_EQ(text, QString::fromUtf8(buffer.At(i))) << i;
}

TEST(XmlTextPool, DatesReadAsFromTheirStrings) {
    const QByteArray texts[] = {"#112041900", "#400001900#00001910", "#NN#", "", "1900", "przed 1900",
                                "12-03-1900 - 15-04-1910", "ok. 1900 r. w Łodzi", "#1120419001234567890123456789012345"};
    for (const QByteArray& text : texts) {
        __VKData fast, plain;
        ReadStoredDate(fast, text.constData());
        plain.FromStorageText(QString::fromUtf8(text));
        EXPECT_EQ(fast.ToStorageText(), plain.ToStorageText()) << text.constData();
        EXPECT_EQ(fast.Qualifier, plain.Qualifier) << text.constData();
        EXPECT_EQ(fast.NNMark, plain.NNMark) << text.constData();
    }
}

// Attributes in changing orders: every name gets the number of its own
// lookup, whether it was foreseen from the element before or not.
TEST(AttributeOrder, NamesInChangingOrdersGetTheirOwnNumbers) {
    const std::vector<std::vector<QByteArray>> elements = {
        {"ID", "Nazwisko", "ImiePierwsze"}, {"ID", "Nazwisko", "Rodowe", "ImiePierwsze"},
        {"ID", "Nazwisko", "ImiePierwsze"}, {"ImiePierwsze", "ID"},
        {"ID", "ID", "Nazwisko"},           {"Nazwisk", "Nazwiskoo", "ImiePierwsze"}};
    std::map<std::string, int> numbers;
    const auto lookUp = [&numbers](const char* name) { return numbers.try_emplace(name, int(numbers.size())).first->second; };

    ParserBuffer buffer;
    for (const auto& names : elements)
        for (const QByteArray& name : names)
            buffer.Add(name);
    AttributeOrder order;
    size_t next = 0;
    for (const auto& names : elements) {
        order.NextElement();
        for (size_t k = 0; k < names.size(); ++k, ++next)
            EXPECT_EQ(order.Find(buffer.At(next), lookUp), lookUp(names[k].constData())) << names[k].constData();
    }
}

TEST(Utf8Key, EqualOnlyForTheSameBytes) {
    for (size_t size = 1; size <= 20; ++size) {
        const std::string a(size, 'a');
        EXPECT_TRUE(Utf8Key::Of(a.c_str()).Equals(a.data(), size));
        EXPECT_EQ(Utf8Key::Of(a.c_str()).hash, Utf8Key::Of(std::string(a).c_str()).hash);
        EXPECT_FALSE(Utf8Key::Of(a.c_str()).Equals(a.data(), size - 1));
        for (size_t at = 0; at < size; ++at) {
            std::string b = a;
            b[at] = 'b';
            EXPECT_FALSE(Utf8Key::Of(a.c_str()).Equals(b.data(), size)) << size << " " << at;
        }
    }
}
