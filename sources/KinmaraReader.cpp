// The Kinmara database reader of the genealogy model: persons, families,
// the paths of their default photos, the place dictionary and the dates of
// the persons' and unions' events of a Kinmara XML file. Everything else in
// the file is passed over.
#include <pugixml.hpp>

#include <QFile>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/BlankText.h"
#include "core/DeceasedRule.h"
#include "core/FileBytes.h"
#include "core/LangManager.h"
#include "core/ParallelChunks.h"
#include "core/RepeatedItems.h"
#include "core/TextConversion.h"
#include "sources/DataFile.h"
#include "sources/KinmaraXmlText.h"
#include "sources/SideBySideXmlDocument.h"
#include "sources/VK_Baza.h"

namespace {

// A value that the file must hold as a whole number and does not.
struct ReadError {
    QString message;
};

QString text(const char* value) { return QString::fromUtf8(value); }

// A stored date of an attribute, empty when the attribute is absent.
__VKData storedDate(const char* value) {
    __VKData date;
    if (value)
        ReadStoredDate(date, value);
    return date;
}

// Numbered attributes go up to the count attribute; no real file has more
// than a few hundred, so larger numbers are not kept.
constexpr size_t kMaxNumbered = 100000;

// The attributes of one element, gathered in one pass: the first value of
// each wanted name by slot, and the numbered items "<prefix>_<i>" (and, for
// children, "<prefix>_<i>_ADOP") by i.
class AttributeSlots {
public:
    AttributeSlots(const char* element, const char* numberedPrefix)
        : element_(element), prefix_(numberedPrefix), prefixLength_(std::strlen(numberedPrefix)) {}

    int AddName(const QString& name) {
        const QByteArray utf8 = name.toUtf8();
        const int slot = names_.Insert(Utf8Key::Of(utf8.constData(), size_t(utf8.size())), int(values_.size()));
        if (slot == int(values_.size()))
            values_.push_back(nullptr);
        return slot;
    }

    void Read(const pugi::xml_node& node) {
        std::fill(values_.begin(), values_.end(), nullptr);
        std::fill(numbered_.begin(), numbered_.end(), nullptr);
        std::fill(flagged_.begin(), flagged_.end(), false);
        order_.NextElement();
        for (const pugi::xml_attribute& a : node.attributes()) {
            const int slot = order_.Find(a.name(), [this](const char* name) {
                const int* found = names_.Find(Utf8Key::Of(name));
                return found ? *found : -1;
            });
            if (slot >= 0) {
                if (!values_[size_t(slot)])
                    values_[size_t(slot)] = a.value();
                continue;
            }
            const std::string_view name(a.name());
            if (name.size() > prefixLength_ + 1 && name.compare(0, prefixLength_, prefix_) == 0 &&
                name[prefixLength_] == '_')
                readNumbered(name.substr(prefixLength_ + 1), a.value());
        }
    }

    const char* Value(int slot) const { return values_[size_t(slot)]; }
    // The item i (from 1) of the numbered list, null when absent.
    const char* Item(size_t i) const { return i < numbered_.size() ? numbered_[i] : nullptr; }
    bool Adopted(size_t i) const { return i < flagged_.size() && flagged_[i]; }
    size_t ItemLimit() const { return numbered_.size(); }

    // A whole number, or a ReadError naming the element and attribute.
    int Whole(const char* value, const char* attribute, int recordId) const {
        int result = 0;
        if (!readWhole(value, result))
            throw badNumber(value, QString::fromLatin1(attribute), recordId);
        return result;
    }
    // The same for the numbered item i.
    int WholeItem(const char* value, size_t i, int recordId) const {
        int result = 0;
        if (!readWhole(value, result))
            throw badNumber(value, QStringLiteral("%1_%2").arg(QString::fromLatin1(prefix_)).arg(i), recordId);
        return result;
    }

    // How many of the given slots hold a value.
    size_t CountPresent(const std::vector<std::pair<QString, int>>& wanted) const {
        size_t n = 0;
        for (const auto& slot : wanted)
            n += values_[size_t(slot.second)] != nullptr;
        return n;
    }

private:
    static bool readWhole(const char* value, int& result) {
        return plainDecimal(value, result) || TryStrToInt(text(value).trimmed(), result);
    }

    ReadError badNumber(const char* value, const QString& attribute, int recordId) const {
        return ReadError{QStringLiteral("Nieprawidłowa liczba \"%1\" w atrybucie %2 elementu %3 (ID %4).")
                             .arg(text(value), attribute, QString::fromLatin1(element_))
                             .arg(recordId)};
    }

    // The common case read without making a text: up to nine digits with an
    // optional minus sign. Anything else goes the general way.
    static bool plainDecimal(const char* value, int& result) {
        const char* c = value;
        const bool negative = *c == '-';
        if (negative)
            ++c;
        // Nine digits always fit; the length is checked before each step,
        // so a longer value never overflows on its way to the general path.
        int digits = 0, v = 0;
        for (; *c >= '0' && *c <= '9'; ++c, ++digits) {
            if (digits == 9)
                return false;
            v = v * 10 + (*c - '0');
        }
        if (*c != 0 || digits == 0)
            return false;
        result = negative ? -v : v;
        return true;
    }

    void readNumbered(std::string_view rest, const char* value) {
        size_t digits = 0;
        size_t i = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && i <= kMaxNumbered)
            i = i * 10 + size_t(rest[digits++] - '0');
        if (digits == 0 || i == 0 || i > kMaxNumbered)
            return;
        const std::string_view tail = rest.substr(digits);
        if (tail.empty()) {
            if (numbered_.size() <= i)
                numbered_.resize(i + 1, nullptr);
            if (!numbered_[i])
                numbered_[i] = value;
        } else if (tail == "_ADOP") {
            if (flagged_.size() <= i)
                flagged_.resize(i + 1, false);
            flagged_[i] = true;
        }
    }

    const char* element_;
    const char* prefix_;
    size_t prefixLength_;
    Utf8NameTable names_;
    AttributeOrder order_;
    std::vector<const char*> values_;
    std::vector<const char*> numbered_;
    std::vector<bool> flagged_;
};

// Records are read side by side from this many on.
constexpr size_t kRecordsPerChunk = 1000;

// First child element of the given name.
pugi::xml_node section(const pugi::xml_node& root, const char* name) { return root.child(name); }

// The first failure of a chunk of records read on its own thread.
struct ChunkOutcome {
    bool failed = false;
    QString message;
};

// Reads the elements of one section, parsed already, into records at the
// same positions: the chunks of a large file are read side by side, each
// with its own attribute slots and shared texts. The first failure in
// file order is the one thrown. Element names are compared on the reading
// threads too: on this one, each name costs a miss of the processor's cache.
template <typename Record, typename MakeReader>
void readSideBySide(const std::vector<pugi::xml_node>& nodes, const char* name, std::vector<Record>& records,
                    const MakeReader& makeReader) {
    const size_t first = records.size();
    records.resize(first + nodes.size());
    std::vector<char> named(nodes.size(), 1);
    std::vector<ChunkOutcome> outcomes(ChunkCount(nodes.size(), kRecordsPerChunk));
    ForEachChunk(nodes.size(), kRecordsPerChunk, [&](size_t begin, size_t end, size_t chunk) {
        auto reader = makeReader();
        try {
            for (size_t i = begin; i < end; ++i) {
                if (std::strcmp(nodes[i].name(), name) == 0)
                    reader.Read(nodes[i], records[first + i]);
                else
                    named[i] = 0;
            }
        } catch (const ReadError& e) {
            outcomes[chunk] = ChunkOutcome{true, e.message};
        } catch (const std::exception& e) {
            outcomes[chunk] = ChunkOutcome{true, QString::fromLocal8Bit(e.what())};
        }
    });
    for (const ChunkOutcome& outcome : outcomes)
        if (outcome.failed)
            throw ReadError{outcome.message};
    // Other elements and comments among the records leave no record behind.
    if (std::find(named.begin(), named.end(), 0) != named.end()) {
        size_t kept = first;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (named[i]) {
                if (kept != first + i)
                    records[kept] = std::move(records[first + i]);
                ++kept;
            }
        records.resize(kept);
    }
}

class PersonReader {
public:
    explicit PersonReader(const VK_Baza& model) : model_(model), a("Osoba", "ROD") {
        id = a.AddName("ID"), first = a.AddName("ImiePierwsze"), second = a.AddName("ImieDrugie"),
        surname = a.AddName("Nazwisko"), maiden = a.AddName("Rodowe"), born = a.AddName("Dataur"),
        bornAt = a.AddName("Miejsceur"), deceased = a.AddName("Zmarla"), died = a.AddName("Datazg"),
        diedAt = a.AddName("Miejscezg"), buried = a.AddName("Miejscepochowku"),
        identifier = a.AddName("Identyfikator"), sex = a.AddName("Plec"), families = a.AddName("ROD"),
        photo = a.AddName("IdZdjecieDomyslne"), baptised = a.AddName("DataChrztu"), funeral = a.AddName("Datapog"),
        burial = a.AddName("Datapoc");
        for (const QString& name : model_.NazwyAtrybutow)
            extras.emplace_back(name, a.AddName(name));
    }

    void Read(const pugi::xml_node& node, VK_Osoba& p) {
        a.Read(node);
        if (const char* v = a.Value(id))
            p.ID = a.Whole(v, "ID", -1);
        if (const char* v = a.Value(first))
            p.Imie = texts_.Text(v);
        if (const char* v = a.Value(second); v && model_.DodajImieDrugie)
            p.Imie = TrimBlanks(p.Imie + QLatin1Char(' ') + texts_.Text(v));
        if (const char* v = a.Value(surname))
            p.Nazwisko = texts_.Text(v);
        if (const char* v = a.Value(maiden))
            p.Rodowe = texts_.Text(v);
        if (const char* v = a.Value(born))
            ReadStoredDate(p.DataUr, v);
        if (const char* v = a.Value(bornAt))
            p.MiejsceUr = texts_.Text(v);
        if (const char* v = a.Value(deceased))
            p.Zmarla = a.Whole(v, "Zmarla", p.ID);
        if (const char* v = a.Value(died))
            ReadStoredDate(p.DataZg, v);
        if (const char* v = a.Value(diedAt))
            p.MiejsceZg = texts_.Text(v);
        if (const char* v = a.Value(buried))
            p.MiejscePochowku = texts_.Text(v);
        if (const char* v = a.Value(identifier))
            p.Identyfikator = texts_.Text(v);
        if (const char* v = a.Value(sex))
            p.Plec = a.Whole(v, "Plec", p.ID);
        if (const char* v = a.Value(families)) {
            // A missing numbered item is skipped rather than losing the file.
            const size_t n = size_t(std::max(0, a.Whole(v, "ROD", p.ID)));
            for (size_t i = 1; i <= n && i < a.ItemLimit(); ++i)
                if (const char* item = a.Item(i))
                    p.AddFamilyId(a.WholeItem(item, i, p.ID));
        }
        if (const char* v = a.Value(photo))
            p.IdZdjecieDomyslne = a.Whole(v, "IdZdjecieDomyslne", p.ID);
        const __VKData funeralDate = storedDate(a.Value(funeral)), burialDate = storedDate(a.Value(burial));
        if (!p.Zmarla && DatesTellDeath(p.DataZg, funeralDate, burialDate))
            p.Zmarla = 1;
        p.Daty.Add(DatedRecords::Birth, p.DataUr);
        p.Daty.Add(DatedRecords::Baptism, storedDate(a.Value(baptised)));
        p.Daty.Add(DatedRecords::Death, p.DataZg);
        p.Daty.Add(DatedRecords::Burial, funeralDate);
        p.Daty.Add(DatedRecords::Burial, burialDate);
        p.Atrybuty.reserve(a.CountPresent(extras));
        for (const auto& [name, slot] : extras)
            if (const char* v = a.Value(slot))
                p.AddAttribute(name, texts_.Text(v));
        if (model_.WczytajMscZMiejsc) {
            p.MiejsceUr = model_.LocalityOfPlace(p.MiejsceUr);
            p.MiejsceZg = model_.LocalityOfPlace(p.MiejsceZg);
            p.MiejscePochowku = model_.LocalityOfPlace(p.MiejscePochowku);
        }
    }

private:
    const VK_Baza& model_;
    AttributeSlots a;
    int id, first, second, surname, maiden, born, bornAt, deceased, died, diedAt, buried, identifier, sex,
        families, photo, baptised, funeral, burial;
    std::vector<std::pair<QString, int>> extras;
    XmlTextPool texts_;
};

class FamilyReader {
public:
    explicit FamilyReader(const VK_Baza& model) : model_(model), a("Rodzina", "DZI") {
        id = a.AddName("ID"), husband = a.AddName("Maz"), wife = a.AddName("Zona"), type = a.AddName("TYPE_F"),
        kind = a.AddName("SK_N"), date = a.AddName("SK_D"), place = a.AddName("SK_P"), end = a.AddName("END"),
        endDate = a.AddName("END_D"), endPlace = a.AddName("END_P"), photo = a.AddName("IdZdjecieDom"),
        children = a.AddName("DZI"), engaged = a.AddName("ENGA_D"), secondCeremony = a.AddName("SC_D");
    }

    void Read(const pugi::xml_node& node, VK_Rodzina& f) {
        a.Read(node);
        if (const char* v = a.Value(id))
            f.ID = a.Whole(v, "ID", -1);
        if (const char* v = a.Value(husband))
            f.Maz = a.Whole(v, "Maz", f.ID);
        if (const char* v = a.Value(wife))
            f.Zona = a.Whole(v, "Zona", f.ID);
        if (const char* v = a.Value(type))
            f.Typ = a.Whole(v, "TYPE_F", f.ID);
        if (const char* v = a.Value(kind))
            f.RodzajZwiazku = texts_.Text(v);
        if (const char* v = a.Value(date))
            ReadStoredDate(f.DataSlubu, v);
        if (const char* v = a.Value(place))
            f.MiejsceSlubu = texts_.Text(v);
        if (const char* v = a.Value(end))
            f.Koniec = a.Whole(v, "END", f.ID);
        if (const char* v = a.Value(endDate))
            ReadStoredDate(f.DataKonca, v);
        if (const char* v = a.Value(endPlace))
            f.MiejsceKonca = texts_.Text(v);
        if (const char* v = a.Value(photo))
            f.IdZdjecieDomyslne = a.Whole(v, "IdZdjecieDom", f.ID);
        f.Daty.Add(DatedRecords::Engagement, storedDate(a.Value(engaged)));
        f.Daty.Add(DatedRecords::Marriage, f.DataSlubu);
        f.Daty.Add(DatedRecords::Marriage, storedDate(a.Value(secondCeremony)));
        f.Daty.Add(DatedRecords::UnionEnd, f.DataKonca);
        if (const char* v = a.Value(children)) {
            // Adopted children stay out of the list of children, in a list
            // of their own; a missing item is skipped.
            const size_t n = size_t(std::max(0, a.Whole(v, "DZI", f.ID)));
            for (size_t i = 1; i <= n && i < a.ItemLimit(); ++i)
                if (const char* item = a.Item(i))
                    (a.Adopted(i) ? f.DzieciAdoptowane : f.Dzieci).push_back(a.WholeItem(item, i, f.ID));
            // A child listed twice is one child.
            DropRepeated(f.Dzieci, [](int child) { return child; });
            DropRepeated(f.DzieciAdoptowane, [](int child) { return child; });
        }
        if (model_.WczytajMscZMiejsc) {
            f.MiejsceSlubu = model_.LocalityOfPlace(f.MiejsceSlubu);
            f.MiejsceKonca = model_.LocalityOfPlace(f.MiejsceKonca);
        }
    }

private:
    const VK_Baza& model_;
    AttributeSlots a;
    int id, husband, wife, type, kind, date, place, end, endDate, endPlace, photo, children, engaged, secondCeremony;
    XmlTextPool texts_;
};

class KinmaraReader {
public:
    KinmaraReader(VK_Baza& model, const SideBySideXmlDocument& document) : model_(model), document_(document) {}

    // The sections the model takes, in their order: the place dictionary is
    // complete before any person or family uses it, and the events find
    // their persons and families.
    void ReadDatabase(const pugi::xml_node& root, bool readPhotos) {
        if (model_.WczytajMscZMiejsc)
            ReadPlaces(section(root, "Miejsca"));
        ReadPersons(section(root, "Osoby"));
        ReadFamilies(section(root, "Rodziny"));
        ReadEventDates(section(root, "Zdarzenia"));
        if (readPhotos)
            ReadPhotoPaths(section(root, "Zdjecia"));
    }

    // The captions of the four user fields.
    void ReadFieldCaptions(const pugi::xml_node& root) {
        model_.Pole1 = text(root.attribute("Pole1").value());
        model_.Pole2 = text(root.attribute("Pole2").value());
        model_.Pole3 = text(root.attribute("Pole3").value());
        model_.Pole4 = text(root.attribute("Pole4").value());
    }

    void ReadPlaces(const pugi::xml_node& places) {
        for (const pugi::xml_node& p : document_.Children(places))
            if (std::strcmp(p.name(), "Miejsce") == 0)
                model_.AddPlace(text(p.attribute("MSC").value()), text(p.attribute("NAZ").value()));
        // Indexes the dictionary now: the readers share it on several threads.
        model_.LocalityOfPlace(QString());
    }

    void ReadPersons(const pugi::xml_node& persons) {
        const size_t first = model_.Osoby.size();
        readSideBySide(document_.Children(persons), "Osoba", model_.Osoby,
                       [this] { return PersonReader(model_); });
        // The media list and the ID counter follow the file's order.
        for (size_t i = first; i < model_.Osoby.size(); ++i) {
            const VK_Osoba& p = model_.Osoby[i];
            model_.RegisterMedia(p.IdZdjecieDomyslne);
            model_.LicznikId = std::max(model_.LicznikId, p.ID);
        }
    }

    void ReadFamilies(const pugi::xml_node& families) {
        const size_t first = model_.Rodziny.size();
        readSideBySide(document_.Children(families), "Rodzina", model_.Rodziny,
                       [this] { return FamilyReader(model_); });
        for (size_t i = first; i < model_.Rodziny.size(); ++i)
            model_.RegisterMedia(model_.Rodziny[i].IdZdjecieDomyslne);
    }

    // The dates of the events of persons (Dotyczy 1) and unions (2), into
    // their dated records; the events themselves are not kept.
    void ReadEventDates(const pugi::xml_node& events) {
        for (const pugi::xml_node& node : document_.Children(events)) {
            if (std::strcmp(node.name(), "Zdarzenie") != 0)
                continue;
            const __VKData date = storedDate(node.attribute("Data").as_string(nullptr));
            const DatedRecords::Kind kind = DatedRecords::EventKind(text(node.attribute("Grupa").value()));
            int about = 0, owner = -1;
            if (!TryStrToInt(text(node.attribute("Dotyczy").value()).trimmed(), about) ||
                !TryStrToInt(text(node.attribute("IDDotyczy").value()).trimmed(), owner))
                continue;
            if (about == 1) {
                if (VK_Osoba* person = model_.FindPerson(owner))
                    person->Daty.Add(kind, date);
            } else if (about == 2) {
                if (VK_Rodzina* family = model_.FindFamily(owner))
                    family->Daty.Add(kind, date);
            }
        }
    }

    // Paths of the media entries that persons and families registered;
    // other photos of the file are not taken.
    void ReadPhotoPaths(const pugi::xml_node& photos) {
        for (const pugi::xml_node& node : document_.Children(photos)) {
            if (std::strcmp(node.name(), "Zdjecie") != 0)
                continue;
            const pugi::xml_attribute id = node.attribute("ID");
            if (!id)
                continue;
            int value = 0;
            if (!TryStrToInt(text(id.value()).trimmed(), value))
                throw ReadError{QStringLiteral("Nieprawidłowa liczba \"%1\" w atrybucie ID elementu Zdjecie.")
                                    .arg(text(id.value()))};
            const pugi::xml_attribute path = node.attribute("Plik");
            if (VK_Miltimedia* media = model_.FindMedia(value); media && path)
                media->Plik = text(path.value());
        }
    }

private:
    VK_Baza& model_;
    const SideBySideXmlDocument& document_;
};

// The file's bytes; "" or the message that tells why they were not read.
// Only a regular file within its bound is opened: a device would be read
// without end, a file larger than memory would end the program.
QString readKinmaraFile(const QString& fileName, QByteArray& bytes) {
    QFile file;
    if (const QString refusal = OpenDataFile(fileName, file); !refusal.isEmpty())
        return refusal;
    if (!ReadWholeFile(file, bytes))
        return LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU_BLAD"), fileName,
                                        file.errorString());
    return QString();
}

// The parsed document and its Kinmara root element; "" or the message that
// tells why the bytes are no Kinmara database.
QString parseKinmaraFile(const QString& fileName, QByteArray bytes, SideBySideXmlDocument& document,
                         pugi::xml_node& root) {
    const pugi::xml_parse_result parsed =
        document.Load(XmlBytesForParser(std::move(bytes)), {{"Osoby", "Osoba"}, {"Rodziny", "Rodzina"}});
    if (!parsed)
        return FormatPrintf(GetText(QStringLiteral("MSG_BLAD_W_PLIKU_XML")),
                            {fileName, QString::number(qlonglong(parsed.offset)),
                             QString::fromUtf8(parsed.description())});
    const pugi::xml_document& doc = document.Document();
    root = doc.child("BazaVK8");
    if (!root)
        root = doc.child("BazaVKGeno");
    if (!root)
        return LangManager().FormatText(QStringLiteral("MSG_PLIK_NIE_JEST_BAZA_KINMARA"), fileName);
    return QString();
}

}  // namespace

bool VK_Baza::LoadXmlDatabase(const QString& fileName, bool readPhotos, bool force) {
    if (!force && fileName == PlikBazy)
        return true;
    Clear();
    LicznikId = 0;
    QByteArray bytes;
    TekstBledu = readKinmaraFile(fileName, bytes);
    if (!TekstBledu.isEmpty())
        return false;
    SideBySideXmlDocument document;
    pugi::xml_node root;
    TekstBledu = parseKinmaraFile(fileName, std::move(bytes), document, root);
    if (!TekstBledu.isEmpty())
        return false;

    KinmaraReader reader(*this, document);
    reader.ReadFieldCaptions(root);
    try {
        reader.ReadDatabase(root, readPhotos);
    } catch (const ReadError& e) {
        TekstBledu = e.message;
        Clear();
        return false;
    }
    leaveOutFamiliesChildrenAreOf();
    FillLineDays();
    PlikBazy = fileName;
    return true;
}
