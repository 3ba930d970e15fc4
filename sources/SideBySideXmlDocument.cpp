#include "sources/SideBySideXmlDocument.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "core/ParallelChunks.h"

namespace {

// Smaller files parse at once: threads would cost more than they bring.
constexpr size_t kSmallestFileInPieces = 1024 * 1024;
// A section body smaller than this stays with the rest of the file.
constexpr size_t kSmallestSectionInPieces = 64 * 1024;
constexpr size_t kSmallestPiece = 128 * 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether `word` stands at `at` as a whole element name.
bool nameAt(const char* at, const char* end, const std::string& word) {
    if (size_t(end - at) <= word.size() || std::memcmp(at, word.data(), word.size()) != 0)
        return false;
    const char after = at[word.size()];
    return isSpace(after) || after == '>' || after == '/';
}

// The first `<name` or `</name` (as `prefix`) at or after `from`, or npos.
size_t findTag(const QByteArray& bytes, size_t from, const std::string& prefix) {
    const char* data = bytes.constData();
    const char* end = data + bytes.size();
    const std::string name = prefix.substr(prefix[1] == '/' ? 2 : 1);
    for (const char* at = data + from; at < end;) {
        const void* hit = memmem(at, size_t(end - at), prefix.data(), prefix.size());
        if (!hit)
            return std::string::npos;
        const char* tag = static_cast<const char*>(hit);
        if (nameAt(tag + prefix.size() - name.size(), end, name))
            return size_t(tag - data);
        at = tag + 1;
    }
    return std::string::npos;
}

}  // namespace

struct SideBySideXmlDocument::Piece {
    size_t begin = 0, end = 0;
    size_t section = 0;  // in the sections given to Load
    pugi::xml_document document;
    pugi::xml_parse_result result;
    std::vector<pugi::xml_node> nodes;  // the piece's top-level nodes
};

// Where the bodies of the sections lie and where they are cut.
struct SideBySideXmlDocument::Plan {
    struct Body {
        size_t section = 0;         // in the sections given to Load
        size_t tag = 0;             // the '<' of the section's start tag
        size_t begin = 0, end = 0;  // after its start tag, at its end tag
        std::vector<size_t> cuts;   // '<' of the records that begin pieces
    };
    std::vector<Body> bodies;  // in file order

    // Finds the section bodies from `from` on, cutting them every
    // `pieceBytes` or so; false when there is nothing worth cutting.
    bool Make(const QByteArray& bytes, const std::vector<Section>& sections, size_t pieceBytes) {
        size_t from = 0;
        for (size_t i = 0; i < sections.size(); ++i) {
            Body body;
            body.section = i;
            if (find(bytes, from, sections[i], pieceBytes, body)) {
                from = body.end;
                if (body.end - body.begin >= kSmallestSectionInPieces)
                    bodies.push_back(std::move(body));
            }
        }
        return !bodies.empty();
    }

private:
    static bool find(const QByteArray& bytes, size_t from, const Section& section, size_t pieceBytes,
                     Body& body) {
        const std::string open = std::string("<") + section.name;
        const std::string close = std::string("</") + section.name;
        const std::string record = section.record;
        const char* data = bytes.constData();
        const size_t size = size_t(bytes.size());

        body.tag = findTag(bytes, from, open);
        if (body.tag == std::string::npos)
            return false;
        // The start tag ends at the first '>' outside quoted values.
        size_t at = body.tag + open.size();
        for (char quote = 0; at < size && (quote || data[at] != '>'); ++at)
            if (quote ? data[at] == quote : (data[at] == '"' || data[at] == '\''))
                quote = quote ? 0 : data[at];
        if (at >= size || data[at - 1] == '/')
            return false;
        body.begin = at + 1;

        // Jumps a piece ahead and cuts before the next record; the section
        // ends at its end tag, looked for from the last cut whenever
        // something other than a record comes up.
        size_t last = body.begin;
        for (;;) {
            size_t next = last + pieceBytes;
            size_t cut = std::string::npos;
            bool endSought = false;
            while (next < size) {
                const void* hit = std::memchr(data + next, '<', size - next);
                if (!hit)
                    break;
                const size_t lt = size_t(static_cast<const char*>(hit) - data);
                if (nameAt(data + lt + 1, data + size, record)) {
                    cut = lt;
                    break;
                }
                if (!endSought) {
                    endSought = true;
                    const size_t end = findTag(bytes, last, close);
                    if (end == std::string::npos)
                        return false;
                    if (end <= lt) {
                        body.end = end;
                        return true;
                    }
                }
                next = lt + 1;
            }
            if (cut == std::string::npos) {
                body.end = findTag(bytes, last, close);
                return body.end != std::string::npos;
            }
            body.cuts.push_back(cut);
            last = cut;
        }
    }
};

SideBySideXmlDocument::SideBySideXmlDocument() : outer_(std::make_unique<pugi::xml_document>()) {}
SideBySideXmlDocument::~SideBySideXmlDocument() = default;

void SideBySideXmlDocument::clear() {
    outer_ = std::make_unique<pugi::xml_document>();
    outerBytes_.clear();
    pieces_.clear();
    pieceBytes_.reset();
    split_.clear();
}

pugi::xml_parse_result SideBySideXmlDocument::Load(QByteArray bytes, const std::vector<Section>& sections,
                                                  PieceReader* reader) {
    clear();
    const size_t size = size_t(bytes.size());
    const size_t cores = TaskThreadCount();
    // Pieces are read as UTF-8; a file in UTF-16 (zero bytes among the
    // first) is parsed at once.
    const auto* start = reinterpret_cast<const quint8*>(bytes.constData());
    const bool utf8 = size >= 4 && !std::memchr(start, 0, 4) && !(start[0] == 0xFF && start[1] == 0xFE) &&
                      !(start[0] == 0xFE && start[1] == 0xFF);
    if (size >= kSmallestFileInPieces && cores > 1 && utf8) {
        Plan plan;
        pugi::xml_parse_result result;
        if (plan.Make(bytes, sections, std::max(kSmallestPiece, size / (6 * cores))) &&
            loadInPieces(bytes, plan, reader, result))
            return result;
        clear();
    }
    return loadAtOnce(std::move(bytes));
}

pugi::xml_parse_result SideBySideXmlDocument::loadAtOnce(QByteArray bytes) {
    outerBytes_ = std::move(bytes);
    return outer_->load_buffer_inplace(outerBytes_.data(), size_t(outerBytes_.size()), pugi::parse_default,
                                       pugi::encoding_auto);
}

bool SideBySideXmlDocument::loadInPieces(const QByteArray& bytes, const Plan& plan, PieceReader* reader,
                                         pugi::xml_parse_result& outerResult) {
    // The rest of the file, the bodies left out; where each section's
    // start tag lands in it.
    std::vector<size_t> outerTags;
    size_t copied = 0;
    for (const Plan::Body& body : plan.bodies) {
        outerTags.push_back(size_t(outerBytes_.size()) + (body.tag - copied));
        outerBytes_.append(bytes.constData() + copied, qsizetype(body.begin - copied));
        copied = body.end;
    }
    outerBytes_.append(bytes.constData() + copied, bytes.size() - qsizetype(copied));

    for (const Plan::Body& body : plan.bodies) {
        SplitSection section;
        section.firstPiece = pieces_.size();
        size_t begin = body.begin;
        for (size_t i = 0; i <= body.cuts.size(); ++i) {
            auto piece = std::make_unique<Piece>();
            piece->section = body.section;
            piece->begin = begin;
            piece->end = i < body.cuts.size() ? body.cuts[i] : body.end;
            begin = piece->end;
            pieces_.push_back(std::move(piece));
        }
        section.pieceCount = pieces_.size() - section.firstPiece;
        split_.push_back(section);
    }

    // The rest of the file first: when it fails, no piece is worth parsing.
    outerResult = outer_->load_buffer_inplace(outerBytes_.data(), size_t(outerBytes_.size()), pugi::parse_default,
                                              pugi::encoding_auto);
    if (!outerResult || outerResult.encoding != pugi::encoding_utf8)
        return false;
    // Each section element must be where its start tag was found, and
    // empty: a start tag found inside a comment, say, has no element.
    for (size_t i = 0; i < split_.size(); ++i) {
        const char* name = outerBytes_.constData() + outerTags[i] + 1;
        const pugi::xml_node found =
            outer_->find_node([name](const pugi::xml_node& node) { return node.name() == name; });
        if (!found || found.first_child())
            return false;
        split_[i].node = found;
    }

    // One buffer for the copies of all pieces, at the pieces' own offsets.
    pieceBytes_.reset(new char[size_t(bytes.size())]);
    if (reader)
        reader->Prepare(pieces_.size(), std::min(pieces_.size(), TaskThreadCount()));
    std::atomic<bool> failed{false};
    ForEachTask(pieces_.size(), [&](size_t task, size_t thread) {
        if (failed)
            return;
        Piece& piece = *pieces_[task];
        // Parsed in a copy, so that the file's bytes stay as they are for a
        // parse at once.
        char* at = pieceBytes_.get() + piece.begin;
        std::memcpy(at, bytes.constData() + piece.begin, piece.end - piece.begin);
        // Document types are kept, so that one at a piece's top level shows:
        // a fragment allows it there, but inside a section it is the whole
        // file's error, which only the parse at once gives.
        piece.result = piece.document.load_buffer_inplace(
            at, piece.end - piece.begin, pugi::parse_default | pugi::parse_fragment | pugi::parse_doctype,
            pugi::encoding_utf8);
        if (!piece.result) {
            failed = true;
            return;
        }
        for (pugi::xml_node node = piece.document.first_child(); node; node = node.next_sibling()) {
            if (node.type() == pugi::node_doctype) {
                failed = true;
                return;
            }
            piece.nodes.push_back(node);
        }
        if (reader)
            reader->Read(piece.section, task, thread, piece.nodes);
    });
    return !failed;
}

std::vector<size_t> SideBySideXmlDocument::PiecesOf(const pugi::xml_node& section) const {
    std::vector<size_t> pieces;
    for (const SplitSection& split : split_)
        if (split.node == section)
            for (size_t i = 0; i < split.pieceCount; ++i)
                pieces.push_back(split.firstPiece + i);
    return pieces;
}

std::vector<pugi::xml_node> SideBySideXmlDocument::Children(const pugi::xml_node& parent) const {
    std::vector<pugi::xml_node> children;
    for (const SplitSection& section : split_)
        if (section.node == parent) {
            size_t count = 0;
            for (size_t i = 0; i < section.pieceCount; ++i)
                count += pieces_[section.firstPiece + i]->nodes.size();
            children.reserve(count);
            for (size_t i = 0; i < section.pieceCount; ++i) {
                const auto& nodes = pieces_[section.firstPiece + i]->nodes;
                children.insert(children.end(), nodes.begin(), nodes.end());
            }
            return children;
        }
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling())
        children.push_back(node);
    return children;
}

size_t SideBySideXmlDocument::ChildCount(const pugi::xml_node& parent) const {
    for (const SplitSection& section : split_)
        if (section.node == parent) {
            size_t count = 0;
            for (size_t i = 0; i < section.pieceCount; ++i)
                count += pieces_[section.firstPiece + i]->nodes.size();
            return count;
        }
    size_t count = 0;
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling())
        ++count;
    return count;
}
