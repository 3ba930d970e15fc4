#pragma once
// An XML document whose large sections of records are parsed on several
// cores. A database file is mostly a few sections holding thousands of
// one-element records each; parsing it at once keeps one core busy while
// the others wait.
//
// The bytes of each named section's body are cut before record elements
// and every piece is parsed on its own, as is the rest of the file with the
// bodies left out. The pieces only stand in for the whole when every one
// of them parses cleanly and the rest of the file has the section element
// where the cut found it: any doubt (a cut inside a comment, a file with
// errors, another encoding) parses the whole file at once, so the tree,
// and the error of a bad file, are exactly the parser's own.
#include <pugixml.hpp>

#include <QByteArray>
#include <memory>
#include <vector>

class SideBySideXmlDocument {
public:
    // A section element and the name of the record elements it holds.
    struct Section {
        const char* name;
        const char* record;
    };

    SideBySideXmlDocument();
    ~SideBySideXmlDocument();
    SideBySideXmlDocument(const SideBySideXmlDocument&) = delete;
    SideBySideXmlDocument& operator=(const SideBySideXmlDocument&) = delete;

    // Parses the bytes (UTF-8 or UTF-16, as XmlBytesForParser gives them),
    // which the document keeps or releases. `sections` lists the sections
    // worth cutting.
    pugi::xml_parse_result Load(QByteArray bytes, const std::vector<Section>& sections);

    const pugi::xml_document& Document() const { return *outer_; }

    // The child nodes of `parent` in file order, those of a section parsed
    // in pieces included. Readers must take a section's children from here:
    // in the document itself a section parsed in pieces is empty.
    std::vector<pugi::xml_node> Children(const pugi::xml_node& parent) const;
    size_t ChildCount(const pugi::xml_node& parent) const;

    // Whether the last Load parsed pieces side by side.
    bool ParsedInPieces() const { return !split_.empty(); }

private:
    struct Piece;
    struct SplitSection {
        pugi::xml_node node;
        size_t firstPiece = 0;
        size_t pieceCount = 0;
    };
    struct Plan;

    void clear();
    bool loadInPieces(const QByteArray& bytes, const Plan& plan, pugi::xml_parse_result& outerResult);
    pugi::xml_parse_result loadAtOnce(QByteArray bytes);

    std::unique_ptr<pugi::xml_document> outer_;
    QByteArray outerBytes_;  // parsed in place by outer_
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::vector<SplitSection> split_;
};
