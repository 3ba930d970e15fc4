// The line machinery of the GEDCOM reader: splitting a line into level, tag
// and value, continuation lines, and the forward scans below a line.
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr char16_t kConc[] = u"CONC";

inline bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Tags whose values are running text: their blanks at either end count.
inline bool isTextTag(QStringView tag) { return TagIs(tag, u"NOTE") || TagIs(tag, u"TEXT") || TagIs(tag, u"CONC") || TagIs(tag, u"CONT"); }

inline qsizetype firstBlank(QStringView text) {
    const QChar* p = text.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isBlank(p[i]))
            return i;
    return -1;
}

// Without blanks at either end; inlined, as it runs for every line.
inline bool isSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || (u >= 0x09 && u <= 0x0D) || (u >= 0x80 && c.isSpace());
}

inline QStringView trimmedView(QStringView text) {
    const QChar* p = text.data();
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(p[start]))
        ++start;
    while (end > start && isSpace(p[end - 1]))
        --end;
    return QStringView(p + start, end - start);
}

// The part with the blanks that followed it in the line put back.
QStringView untrimmedEnd(QStringView line, QStringView part) {
    const qsizetype start = part.data() - line.data();
    return part.isNull() ? part : line.mid(start);
}

// A level is one or two digits: a wrapped text line that happens to begin
// with a year or another number is not taken for a level.
bool readLevel(QStringView text, int& level) {
    if (text.isEmpty() || text.size() > 2)
        return false;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    level = value;
    return true;
}

// Lines of a list split one after another, for the scans over a list that is
// not the reader's own.
class SequentialSplit {
public:
    SequentialSplit(const GedcomLineList& lines, const std::function<GedcomReader::Line(QStringView)>& split)
        : lines_(lines), split_(split) {}
    const GedcomReader::Line* operator()(int i) {
        if (i < 0 || i >= lines_.size())
            return nullptr;
        line_ = split_(lines_.view(i));
        return &line_;
    }

private:
    const GedcomLineList& lines_;
    std::function<GedcomReader::Line(QStringView)> split_;
    GedcomReader::Line line_;
};

template <typename LineAt>
QStringView findSubTag(LineAt&& at, int start, int stopLevel, QStringView tag) {
    for (int i = start;; ++i) {
        const GedcomReader::Line* line = at(i);
        if (!line)
            return {};
        if (line->Level < 0)
            continue;
        if (line->Tag == tag)
            return line->Value;
        if (stopLevel >= line->Level)
            return {};
    }
}

template <typename LineAt>
QString readNote(LineAt&& at, int start, int stopLevel, int noteLevel) {
    // The NOTE line.
    int first = start;
    for (;; ++first) {
        const GedcomReader::Line* line = at(first);
        if (!line)
            return QString();
        if (line->Level < 0)
            continue;
        if (TagIs(line->Tag, u"NOTE") && line->Level == noteLevel)
            break;
        if (stopLevel >= line->Level)
            return QString();
    }
    // Its CONC and CONT lines, measured first, so that the text is made once
    // in its full size: a note of many lines is then copied once.
    const auto continuation = [](const GedcomReader::Line& line) {
        return TagIs(line.Tag, u"CONC") || TagIs(line.Tag, u"CONT");
    };
    qsizetype size = at(first)->Value.size();
    int end = first + 1;
    for (;; ++end) {
        const GedcomReader::Line* line = at(end);
        if (!line || (line->Level >= 0 && !continuation(*line)))
            break;
        if (line->Level >= 0)
            size += line->Value.size() + kCrLf.size();
    }
    QString text;
    text.reserve(size);
    text += at(first)->Value;
    for (int i = first + 1; i < end; ++i) {
        const GedcomReader::Line* line = at(i);
        if (line->Level < 0)
            continue;
        if (TagIs(line->Tag, u"CONC"))
            text += line->Value;
        else
            GedcomAppend(text, kCrLf, line->Value);
    }
    return text;
}

}  // namespace

QString GedcomJoin(const QString& first, const QString& separator, const QString& second) {
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + separator + second;
}

void GedcomAppend(QString& text, const QString& separator, QStringView second) {
    if (second.isEmpty())
        return;
    if (text.isEmpty() && text.capacity() < second.size()) {
        text = second.toString();
        return;
    }
    if (!text.isEmpty())
        text += separator;
    text += second;
}

void GedcomAppend(QString& text, const QString& separator, const QString& second) {
    if (text.isEmpty() && text.capacity() < second.size())
        text = second;  // shared, not copied
    else
        GedcomAppend(text, separator, QStringView(second));
}

GedcomReader::Line GedcomReader::splitInto(QStringView text, SplitMemory& memory, bool& agelongTree) {
    Line out;
    const QStringView line = trimmedView(text);
    if (line.isEmpty())
        return out;  // -2: nothing to read
    const qsizetype blank = firstBlank(line);
    int level = 0;
    if (blank > 0 && readLevel(line.left(blank), level)) {
        QStringView rest = line.mid(blank + 1);
        while (!rest.isEmpty() && isBlank(rest.front()))
            rest = rest.mid(1);
        const qsizetype tagEnd = firstBlank(rest);
        out.Level = level;
        out.Tag = tagEnd < 0 ? trimmedView(rest) : rest.left(tagEnd);
        // Text is taken exactly as written after the one blank that follows
        // the tag, so that words split across CONC lines keep their blank.
        const QStringView value = tagEnd < 0 ? QStringView() : rest.mid(tagEnd + 1);
        out.Value = level > 0 && isTextTag(out.Tag) ? untrimmedEnd(text, value) : trimmedView(value);
        if (TagIs(out.Tag, u"SOUR") && TagIs(out.Value, u"AgelongTree"))
            agelongTree = true;
        memory.level = level;
        memory.tag = out.Tag;
        return out;
    }
    // A line without a level continues the one before: wrapped text of a
    // NOTE or TEXT (or of a record's head line) is appended to it, any other
    // tag is repeated.
    if (memory.level < 0) {
        out.Level = -1;
        out.Value = line;
        return out;
    }
    if (memory.level == 0 || TagIs(memory.tag, u"TEXT") || TagIs(memory.tag, u"NOTE")) {
        memory.level += 1;
        memory.tag = QStringView(kConc);
    }
    out.Level = memory.level;
    out.Tag = memory.tag;
    out.Value = isTextTag(out.Tag) ? untrimmedEnd(text, line) : line;
    return out;
}

void GedcomReader::SplitLine(const QString& line, QString& level, QString& tag, QString& value) {
    value.clear();
    SplitMemory memory{memoryLevel_, QStringView(memoryTag_)};
    const Line split = splitInto(line, memory, AgelongTree);
    if (split.Level == -2)
        return;  // an empty line keeps what the caller had
    level = QString::number(split.Level);
    tag = split.Tag.toString();
    value = split.Value.toString();
    memoryLevel_ = memory.level;
    memoryTag_ = memory.tag.toString();
}

QString GedcomReader::FindSubTagValue(const GedcomLineList& lines, int start, int stopLevel, const QString& tag) {
    SplitMemory memory{memoryLevel_, QStringView(memoryTag_)};
    SequentialSplit at(lines, [&](QStringView l) { return splitInto(l, memory, AgelongTree); });
    return findSubTag(at, start, stopLevel, tag).toString();
}

QString GedcomReader::ReadNoteText(const GedcomLineList& lines, int start, int stopLevel, int noteLevel) {
    SplitMemory memory{memoryLevel_, QStringView(memoryTag_)};
    SequentialSplit at(lines, [&](QStringView l) { return splitInto(l, memory, AgelongTree); });
    return readNote(at, start, stopLevel, noteLevel);
}

void GedcomReader::ensureSplit() {
    // The copy shares the lines of Linie, so the views below never dangle;
    // a new list in Linie is told by its not being the copy.
    if (splitLines_.sameAs(Linie) && qsizetype(split_.size()) == Linie.size())
        return;
    splitLines_ = Linie;
    split_.clear();
    split_.reserve(size_t(splitLines_.size()));
    SplitMemory memory;
    for (qsizetype i = 0; i < splitLines_.size(); ++i) {
        split_.push_back(splitInto(splitLines_.view(i), memory, AgelongTree));
        if (split_.back().Level == -1)
            reportProblem(QStringLiteral("Error GEDCOM! ") + QStringLiteral(" line: ") + QString::number(i));
    }
}

QStringView GedcomReader::child(int i, QStringView tag) const {
    const int level = split_[size_t(i)].Level + 1;
    QStringView value;
    walkBelow(i, [&](const Line& line) {
        if (line.Level != level || line.Tag != tag)
            return true;
        value = line.Value;
        return false;
    });
    return value;
}

QStringView GedcomReader::below(int i, QStringView tag) const {
    const auto at = [this](int j) { return j < int(split_.size()) ? &split_[size_t(j)] : nullptr; };
    return findSubTag(at, i + 1, split_[size_t(i)].Level, tag);
}

QString GedcomReader::noteAt(int i, int noteLevel) const {
    const auto at = [this](int j) { return j < int(split_.size()) ? &split_[size_t(j)] : nullptr; };
    const QString text = readNote(at, i, noteLevel - 1, noteLevel);
    // A note given as a reference stands for the text of that note record.
    if (text.size() > 2 && text.startsWith(QLatin1Char('@')) && text.endsWith(QLatin1Char('@')))
        return NoteTextByXref(text);
    return text;
}

QString GedcomReader::noteBelow(int i) const { return noteAt(i + 1, split_[size_t(i)].Level + 1); }

QString GedcomReader::noteLine(int i) const { return noteAt(i, split_[size_t(i)].Level); }

template <qsizetype N>
size_t GedcomReader::countRecords(const char16_t (&type)[N]) const {
    size_t count = 0;
    for (const Line& line : split_)
        count += line.Level == 0 && TagIs(line.Value, type);
    return count;
}

// The passes reserve their vectors, so that records are never moved.
template size_t GedcomReader::countRecords(const char16_t (&)[5]) const;
template size_t GedcomReader::countRecords(const char16_t (&)[4]) const;
template size_t GedcomReader::countRecords(const char16_t (&)[8]) const;
