#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringConverter>
#include <random>
#include <string>

#include "core/ParallelChunks.h"
#include "sources/SideBySideXmlDocument.h"

namespace {

const std::vector<SideBySideXmlDocument::Section> kSections = {{"Osoby", "Osoba"}, {"Rodziny", "Rodzina"}};

// A database-like file of a few megabytes: two large sections of records,
// one of them with child elements, and a small one between them.
// `insideOsoby` goes into the middle of the persons, `afterOsoby` after them.
QByteArray bigFile(const QByteArray& insideOsoby = {}, const QByteArray& root = "<BazaVK8 ID=\"9\">") {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root + "\n <Osoby>\n";
    for (int i = 1; i <= 12000; ++i) {
        xml += "  <Osoba ID=\"" + QByteArray::number(i) + "\" Nazwisko=\"Kowalska &amp; syn\" Imie=\"Zofia\" Miejsceur=\"Łódź\" "
               "Uwagi=\"linia\r\ndruga &lt;Osoba&gt; w tekście\" ROD=\"1\" ROD_1=\"" + QByteArray::number(i % 500) + "\"/>\n";
        if (i == 6000)
            xml += insideOsoby;
    }
    xml += " </Osoby>\n <Miejsca><Miejsce MSC=\"Łódź\" NAZ=\"Łódź\"/></Miejsca>\n <Rodziny>\n";
    for (int i = 1; i <= 6000; ++i)
        xml += "  <Rodzina ID=\"" + QByteArray::number(100000 + i) + "\" Maz=\"" + QByteArray::number(i) +
               "\">\n   <Slub Data=\"#101011900\"/>\n   tekst\n  </Rodzina>\n";
    xml += " </Rodziny>\n</BazaVK8>\n";
    return xml;
}

// The tree as text, the sections' children taken from the document that
// parsed them.
void dump(const SideBySideXmlDocument* pieces, const pugi::xml_node& node, std::string& out) {
    out += std::to_string(int(node.type())) + ":" + node.name() + "=" + node.value();
    for (const pugi::xml_attribute& a : node.attributes())
        out += std::string(" ") + a.name() + "='" + a.value() + "'";
    out += "{";
    if (pieces) {
        for (const pugi::xml_node& child : pieces->Children(node))
            dump(pieces, child, out);
    } else {
        for (const pugi::xml_node& child : node.children())
            dump(nullptr, child, out);
    }
    out += "}\n";
}

std::string dumpAtOnce(QByteArray bytes) {
    pugi::xml_document document;
    document.load_buffer_inplace(bytes.data(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto);
    std::string out;
    dump(nullptr, document, out);
    return out;
}

}  // namespace

// Whatever the file holds, the tree read through the document is the tree
// of a parse at once; pieces are used where the file allows it and left
// aside where a cut could fall inside a comment, a CDATA section, a value
// or an element the cut would break.
TEST(SideBySideXmlDocument, GivesTheTreeOfAParseAtOnce) {
    const QByteArray bigComment = "<!-- " + QByteArray(1200000, 'x') + "\n  <Osoba ID=\"0\"/>\n" +
                                  QByteArray(1200000, 'y') + " -->\n";
    const QByteArray bigCdata = "<![CDATA[" + QByteArray(1200000, 'x') + "\n  <Osoba ID=\"0\"/> ]]>\n";
    const QByteArray nested = "  <Osoba ID=\"0\">\n" + QByteArray(600000, ' ') + "\n  <Osoba ID=\"-1\"/>\n" +
                              QByteArray(600000, ' ') + "</Osoba>\n";
    const struct {
        const char* name;
        QByteArray bytes;
        bool inPieces;
    } cases[] = {
        {"records", bigFile(), true},
        {"text and a small comment among the records", bigFile("tekst <!-- <Osoba ID=\"0\"/> -->\n"), true},
        {"a cut inside a comment", bigFile(bigComment), false},
        {"a cut inside CDATA", bigFile(bigCdata), false},
        {"a cut inside a record's children", bigFile(nested), false},
        {"a section's start tag inside a value", bigFile({}, "<BazaVK8 Pole1=\"<Osoby>\" ID=\"9\">"), false},
        {"a file without a declaration", bigFile().mid(39), true},
        {"a small file", "<BazaVK8><Osoby><Osoba ID=\"1\"/></Osoby></BazaVK8>", false},
    };
    for (const auto& c : cases) {
        SideBySideXmlDocument document;
        const pugi::xml_parse_result result = document.Load(c.bytes, kSections);
        ASSERT_TRUE(result) << c.name << ": " << result.description();
        // A machine of one core parses everything at once.
        EXPECT_EQ(document.ParsedInPieces(), c.inPieces && TaskThreadCount() > 1) << c.name;
        std::string out;
        dump(&document, document.Document(), out);
        EXPECT_EQ(out, dumpAtOnce(c.bytes)) << c.name;
    }
}

// A bad file reports the parser's own error, at its own place, whether the
// fault lies in a piece or around the sections.
TEST(SideBySideXmlDocument, BadFilesGiveTheParsersError) {
    QByteArray unclosedValue = bigFile();
    unclosedValue.replace(unclosedValue.indexOf("<Osoba ID=\"7000\"") + 10, 1, "x");
    QByteArray badSectionEnd = bigFile();
    badSectionEnd.replace(badSectionEnd.indexOf("</Rodziny>"), 10, "</Rodzinx>");
    const QByteArray cases[] = {unclosedValue, badSectionEnd, bigFile().left(1500000), bigFile() + "<Osoby>",
                                bigFile("<!DOCTYPE x>\n")};
    for (const QByteArray& bytes : cases) {
        pugi::xml_document plain;
        QByteArray copy = bytes;
        const pugi::xml_parse_result expected =
            plain.load_buffer_inplace(copy.data(), size_t(copy.size()), pugi::parse_default, pugi::encoding_auto);
        ASSERT_FALSE(expected) << bytes.size();
        SideBySideXmlDocument document;
        const pugi::xml_parse_result result = document.Load(bytes, kSections);
        EXPECT_EQ(result.status, expected.status);
        EXPECT_EQ(result.offset, expected.offset);
        EXPECT_FALSE(document.ParsedInPieces());
    }
}

TEST(SideBySideXmlDocument, Utf16FilesParseAtOnce) {
    const QByteArray utf8 = bigFile();
    QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(QString::fromUtf8(utf8));
    SideBySideXmlDocument document;
    ASSERT_TRUE(document.Load(utf16, kSections));
    EXPECT_FALSE(document.ParsedInPieces());
    const pugi::xml_node persons = document.Document().child("BazaVK8").child("Osoby");
    EXPECT_EQ(document.ChildCount(persons), 12000u);
    EXPECT_EQ(document.Children(persons).back().attribute("Miejsceur").value(), std::string("Łódź"));
}

// Damage at random places (markup characters put in, bytes taken out)
// never makes the pieces give another tree or another error than a parse
// at once.
TEST(SideBySideXmlDocument, DamagedFilesGiveWhatAParseAtOnceGives) {
    const QByteArray original = bigFile();
    const QByteArray inserts[] = {"<", "\"", "<!--", "-->", "<![CDATA[", "]]>", "</Osoba>", "<Osoba>", "</Osoby>",
                                  "<Osoby>", "&", "?>", "<?x ", "<!DOCTYPE x>"};
    std::mt19937 random(20261212);
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes = original;
        for (int change = 0; change < 1 + round % 3; ++change) {
            const qsizetype at = qsizetype(random() % quint32(bytes.size()));
            if (random() % 4 == 0)
                bytes.remove(at, 1 + qsizetype(random() % 40));
            else
                bytes.insert(at, inserts[random() % std::size(inserts)]);
        }
        QByteArray copy = bytes;
        pugi::xml_document plain;
        const pugi::xml_parse_result expected =
            plain.load_buffer_inplace(copy.data(), size_t(copy.size()), pugi::parse_default, pugi::encoding_auto);
        SideBySideXmlDocument document;
        const pugi::xml_parse_result result = document.Load(bytes, kSections);
        ASSERT_EQ(result.status, expected.status) << round;
        if (!expected) {
            EXPECT_EQ(result.offset, expected.offset) << round;
            continue;
        }
        std::string out, at;
        dump(&document, document.Document(), out);
        dump(nullptr, plain, at);
        ASSERT_EQ(out, at) << round;
    }
}
