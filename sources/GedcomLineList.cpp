/*
 * Stores lines as a caller's list or as spans of one text; searching and comparing go through
 * size() and view(), which hide the difference.
 */
#include "sources/GedcomLineList.h"

GedcomLineList::GedcomLineList(const QStringList& lines) {
    auto storage = std::make_shared<Storage>();
    storage->list = lines;
    storage->fromList = true;
    storage_ = std::move(storage);
}

// Spans are offsets into text: for "0 HEAD", a line feed and "1 CHAR", {0, 6} and {7, 6} give two
// lines.
GedcomLineList GedcomLineList::FromText(QString text, std::vector<Span> spans) {
    auto storage = std::make_shared<Storage>();
    storage->text = std::move(text);
    storage->spans = std::move(spans);
    GedcomLineList lines;
    lines.storage_ = std::move(storage);
    return lines;
}

bool GedcomLineList::contains(QStringView line) const {
    for (qsizetype i = 0; i < size(); ++i)
        if (view(i) == line)
            return true;
    return false;
}

QStringList GedcomLineList::toList() const {
    // A default or cleared list has no storage, so it falls through to an empty result.
    if (storage_ && storage_->fromList)
        return storage_->list;
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

bool GedcomLineList::operator==(const GedcomLineList& other) const {
    if (size() != other.size())
        return false;
    // Texts are compared, so a list and spans holding the same lines are equal.
    for (qsizetype i = 0; i < size(); ++i)
        if (view(i) != other.view(i))
            return false;
    return true;
}
