// The GEDCOM reader's tables: further event tags with their Polish labels,
// the labels of header tags shown by the GEDCOM import, and the words of
// the tags its problems name.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/LangManager.h"
#include "sources/GedcomReader.h"

namespace {

// Inlined: every level-1 line of a record is looked up.
bool sameTag(const QString& row, QStringView tag) {
    return row.size() == tag.size() && std::memcmp(row.utf16(), tag.utf16(), size_t(tag.size()) * 2) == 0;
}

// Tags of up to four letters as one number, 0 for any other text.
constexpr quint64 tagKey(QStringView tag) {
    if (tag.isEmpty() || tag.size() > 4)
        return 0;
    quint64 key = 0;
    for (qsizetype i = 0; i < tag.size(); ++i)
        key = (key << 16) | tag[i].unicode();
    return key;
}

}  // namespace

void GedcomReader::InitEventTable() {
    TabelaZdarzen.clear();
    AddEventTag(QStringLiteral("ADOP"), QStringLiteral("Adopcja"));
    AddEventTag(QStringLiteral("BARM"), QStringLiteral("Bar micwa"));
    AddEventTag(QStringLiteral("BASM"), QStringLiteral("Bat micwa"));
    AddEventTag(QStringLiteral("BLES"), QStringLiteral("Błogosławieństwo"));
    AddEventTag(QStringLiteral("CENS"), QStringLiteral("Spis ludności"));
    AddEventTag(QStringLiteral("CONF"), QStringLiteral("Bierzmowanie"));
    AddEventTag(QStringLiteral("EVEN"), QStringLiteral("Zadarzenie"));
    AddEventTag(QStringLiteral("EMIG"), QStringLiteral("Emigracja"));
    AddEventTag(QStringLiteral("GRAD"), QStringLiteral("Ukończenie szkoły"));
    AddEventTag(QStringLiteral("IMMI"), QStringLiteral("Imigracja"));
    AddEventTag(QStringLiteral("NATU"), QStringLiteral("Naturalizacja"));
    AddEventTag(QStringLiteral("ORDN"), QStringLiteral("Wyświęcenie"));
    AddEventTag(QStringLiteral("RETI"), QStringLiteral("Przejście na emeryturę"));
    AddEventTag(QStringLiteral("PROB"), QStringLiteral("Zatwierdzenie testamentu"));
    AddEventTag(QStringLiteral("WILL"), QStringLiteral("Testament"));
    AddEventTag(QStringLiteral("MARB"), QStringLiteral("Zapowiedzi"));
    AddEventTag(QStringLiteral("MARC"), QStringLiteral("Umowa małżeńska"));
    AddEventTag(QStringLiteral("MARL"), QStringLiteral("MARR LICENSE"));
    AddEventTag(QStringLiteral("MARS"), QStringLiteral("Intercyza"));
}

void GedcomReader::AddEventTag(const QString& tag, const QString& label) {
    TabelaZdarzen.push_back({tag, label});
    eventKeys_.clear();
}

bool GedcomReader::IsEventTag(QStringView tag) const {
    // The passes ask for every level-1 line: short tags are compared as
    // numbers, kept beside the table.
    if (eventKeys_.size() != TabelaZdarzen.size()) {
        eventKeys_.clear();
        for (const _gedcom_event& row : TabelaZdarzen)
            eventKeys_.push_back(tagKey(row.Tag));
    }
    const quint64 key = tagKey(tag);
    for (size_t i = 0; i < TabelaZdarzen.size(); ++i)
        if (key ? eventKeys_[i] == key : sameTag(TabelaZdarzen[i].Tag, tag))
            return true;
    return false;
}

QString GedcomReader::EventTagLabel(QStringView tag) const {
    for (const _gedcom_event& row : TabelaZdarzen)
        if (sameTag(row.Tag, tag))
            return row.Etykieta;
    return QString();
}

bool GedcomReader::IsDatedRecordTag(QStringView tag) {
    // Asked for every level-1 line of an individual: the standard tags are
    // compared as numbers, only a tag of a program's own ("_...") as text.
    // Record keeping ("CHAN") and the ordinances of one church, often
    // performed long after a death, tell nothing of when a person lived.
    static constexpr auto standard = [] {
        std::array<quint64, 16> keys{
            tagKey(u"CAST"), tagKey(u"DSCR"), tagKey(u"EDUC"), tagKey(u"IDNO"), tagKey(u"NATI"),
            tagKey(u"NCHI"), tagKey(u"NMR"),  tagKey(u"OCCU"), tagKey(u"PROP"), tagKey(u"RELI"),
            tagKey(u"RESI"), tagKey(u"SSN"),  tagKey(u"TITL"), tagKey(u"FACT"), tagKey(u"CHRA"),
            tagKey(u"FCOM"),
        };
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    static constexpr QStringView programs[] = {u"_MILT", u"_DEG", u"_ELEC", u"_EMPLOY", u"_EXCM", u"_MDCL"};
    if (tag.startsWith(u'_'))
        return std::find(std::begin(programs), std::end(programs), tag) != std::end(programs);
    const quint64 key = tagKey(tag);
    return key != 0 && std::binary_search(standard.begin(), standard.end(), key);
}

QString GedcomReader::TagWord(QStringView tag) {
    const QString key = QStringLiteral("GEDCOM_ZNACZNIK_") + tag.toString();
    const QString word = LangManager().GetText(key);
    return word.isEmpty() || word == key ? tag.toString() : word;
}

QString GedcomReader::HeaderTagLabel(const QString& tag) {
    static const std::pair<QString, QString> labels[] = {
        {QStringLiteral("NAME"), QStringLiteral("Nazwa programu")},
        {QStringLiteral("SOUR"), QStringLiteral("Źródło")},
        {QStringLiteral("CORP"), QStringLiteral("Producent")},
        {QStringLiteral("VERS"), QStringLiteral("Wersja")},
        {QStringLiteral("ADDR"), QStringLiteral("Adres")},
        {QStringLiteral("ADR1"), QStringLiteral("Adres")},
        {QStringLiteral("ADR2"), QStringLiteral("Adres")},
        {QStringLiteral("CITY"), QStringLiteral("Miejscowość")},
        {QStringLiteral("CTRY"), QStringLiteral("Państwo")},
        {QStringLiteral("STAE"), QStringLiteral("Woj / stan")},
        {QStringLiteral("POST"), QStringLiteral("Kod")},
        {QStringLiteral("PHON"), QStringLiteral("Telefon")},
        {QStringLiteral("WWW"), QStringLiteral("Adres www")},
        {QStringLiteral("FAX"), QStringLiteral("Fax")},
        {QStringLiteral("EMAIL"), QStringLiteral("E-mail")},
        {QStringLiteral("CONT"), QStringLiteral("     ->")},
        {QStringLiteral("CONC"), QStringLiteral("     ->")},
        {QStringLiteral("DEST"), QStringLiteral("Przeznaczenie")},
        {QStringLiteral("DATE"), QStringLiteral("Data")},
        {QStringLiteral("TIME"), QStringLiteral("Czas")},
        {QStringLiteral("FILE"), QStringLiteral("Nazwa pliku")},
        {QStringLiteral("CHAR"), QStringLiteral("Kodowanie znaków")},
        {QStringLiteral("LANG"), QStringLiteral("Język")},
        {QStringLiteral("FORM"), QStringLiteral("Typ pliku")},
        {QStringLiteral("GEDC"), QStringLiteral("Gedcom")},
        {QStringLiteral("NOTE"), QStringLiteral("Uwagi")},
    };
    for (const auto& [key, label] : labels)
        if (key == tag)
            return label;
    return tag;
}
