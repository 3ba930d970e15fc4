#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

// The lines of a GEDCOM file. A loaded file keeps its whole text once, with
// where each line lies in it, so that a file of a million lines costs no
// million separate texts; a caller may put in a list of its own instead
// (assigning a QStringList). Copies share the lines and never change them:
// a view of a line stays valid as long as any copy of the list lives.
class GedcomLineList {
public:
    struct Span {
        qsizetype start;
        qsizetype length;
    };

    GedcomLineList() = default;
    GedcomLineList(const QStringList& lines);  // NOLINT: a list of texts stands for itself
    // Lines that are the given parts of one text.
    static GedcomLineList FromText(QString text, std::vector<Span> spans);

    qsizetype size() const {
        if (!storage_)
            return 0;
        return storage_->fromList ? storage_->list.size() : qsizetype(storage_->spans.size());
    }
    bool isEmpty() const { return size() == 0; }
    QStringView view(qsizetype i) const {
        if (i < 0 || i >= size())
            return {};
        if (storage_->fromList)
            return storage_->list.at(i);
        const Span& span = storage_->spans[size_t(i)];
        return QStringView(storage_->text).mid(span.start, span.length);
    }
    QString at(qsizetype i) const { return view(i).toString(); }
    QString operator[](qsizetype i) const { return at(i); }
    QString first() const { return at(0); }
    bool contains(QStringView line) const;
    QStringList toList() const;
    void clear() { storage_.reset(); }
    bool operator==(const GedcomLineList& other) const;
    // Whether both are the very same lines (a copy, not an equal list).
    bool sameAs(const GedcomLineList& other) const { return storage_ == other.storage_; }

private:
    struct Storage {
        QString text;
        std::vector<Span> spans;
        QStringList list;  // used instead when the lines came as a list
        bool fromList = false;
    };
    std::shared_ptr<const Storage> storage_;
};
