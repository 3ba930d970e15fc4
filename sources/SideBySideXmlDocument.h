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

    // Work on the pieces while they are parsed, e.g. reading their records
    // while the caches still hold them. Its results count only when Load
    // parsed in pieces (ParsedInPieces).
    class PieceReader {
    public:
        virtual ~PieceReader() = default;
        // Before the first piece: how many pieces and threads there are;
        // the rest of the file is parsed already (Document()).
        virtual void Prepare(size_t pieces, size_t threads) = 0;
        // On the thread that has just parsed the piece: `section` indexes
        // the sections given to Load, `thread` is below Prepare's threads.
        // Must not throw.
        virtual void Read(size_t section, size_t piece, size_t thread,
                          const std::vector<pugi::xml_node>& nodes) = 0;
    };

    SideBySideXmlDocument();
    ~SideBySideXmlDocument();
    SideBySideXmlDocument(const SideBySideXmlDocument&) = delete;
    SideBySideXmlDocument& operator=(const SideBySideXmlDocument&) = delete;

    // Parses the bytes (UTF-8 or UTF-16, as XmlBytesForParser gives them),
    // which the document keeps or releases. `sections` lists the sections
    // worth cutting.
    pugi::xml_parse_result Load(QByteArray bytes, const std::vector<Section>& sections,
                                PieceReader* reader = nullptr);

    const pugi::xml_document& Document() const { return *outer_; }

    // The child nodes of `parent` in file order, those of a section parsed
    // in pieces included. Readers must take a section's children from here:
    // in the document itself a section parsed in pieces is empty.
    std::vector<pugi::xml_node> Children(const pugi::xml_node& parent) const;
    size_t ChildCount(const pugi::xml_node& parent) const;

    // Whether the last Load parsed pieces side by side.
    bool ParsedInPieces() const { return !split_.empty(); }
    // The pieces a section was parsed in, in file order; none when it was
    // parsed with the rest of the file.
    std::vector<size_t> PiecesOf(const pugi::xml_node& section) const;

private:
    struct Piece;
    struct SplitSection {
        pugi::xml_node node;
        size_t firstPiece = 0;
        size_t pieceCount = 0;
    };
    struct Plan;

    void clear();
    bool loadInPieces(const QByteArray& bytes, const Plan& plan, PieceReader* reader,
                      pugi::xml_parse_result& outerResult);
    pugi::xml_parse_result loadAtOnce(QByteArray bytes);

    std::unique_ptr<pugi::xml_document> outer_;
    QByteArray outerBytes_;  // parsed in place by outer_
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::unique_ptr<char[]> pieceBytes_;  // parsed in place by the pieces
    std::vector<SplitSection> split_;
};
