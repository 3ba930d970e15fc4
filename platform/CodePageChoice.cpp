#include "platform/CodePageChoice.h"

#include <QLocale>
#include <algorithm>
#include <span>

#include "platform/TextCodec.h"

namespace Platform {

namespace {

constexpr CodePage kPages[] = {CodePage::Windows1250, CodePage::Windows1252, CodePage::Dos852, CodePage::Dos850,
                               CodePage::Dos437};

// What weighs against a page where it reads a byte above 0x7F so.
constexpr int kNoLetter = 4;          // no letter at all (a symbol, a line of a box, nothing)
constexpr int kRareLetter = 1;        // a letter its region's names seldom have
constexpr int kVowelAfterVowel = 1;   // each vowel beside a vowel: before it
constexpr int kVowelBeforeVowel = 2;  // and after it (an accented vowel seldom opens a pair)
constexpr int kConsonantBeside = 1;   // each consonant beside a consonant
constexpr int kLetterRule = 2;        // a letter where its language never writes it
constexpr int kCase = 2;              // a capital after a small letter, a small one among capitals

enum class Sound : uchar { None, Vowel, Consonant };

// Where a letter stands in the names of its languages.
enum LetterRule : uchar {
    Rare = 1,
    EndsWordOften = 2,
    NeverEndsWord = 4,
    NeverBeforeVowel = 8,
    OnlyBeforeVowel = 16,
    AfterVowel = 32,
    BeforeOorE = 64,
};

struct RuleLetters {
    LetterRule rule;
    const char16_t* letters;  // small ones; a capital follows its small letter's rules
};
constexpr RuleLetters kRareInCentralEurope{Rare, u"ŕĺď"};
constexpr RuleLetters kRareInWesternEurope{Rare, u"ışžìòùœÿðþûï"};
constexpr RuleLetters kLetterRules[] = {
    {EndsWordOften, u"àèìòù"},     // not rare at the end of a word: Italian "Forlì", "Cantù"
    {NeverEndsWord, u"ěů"},        // Czech
    {NeverBeforeVowel, u"śźńőű"},  // Polish (written "si", "zi", "ni" there), Hungarian
    {OnlyBeforeVowel, u"ñõ"},      // Spanish "Peña", Portuguese "Simões"
    {AfterVowel, u"ëï"},           // the diaeresis of "Anaïs", "Noël" parts two vowels
    {BeforeOorE, u"ãõ"},           // Portuguese "São", "Magalhães"
};

struct Letter {
    Sound sound = Sound::None;
    bool upper = false;
    uchar rules = 0;
};
using PageTable = std::array<Letter, 256>;

LetterRegion regionOf(CodePage page) {
    return page == CodePage::Windows1250 || page == CodePage::Dos852 ? LetterRegion::CentralEuropean
                                                                     : LetterRegion::WesternEuropean;
}

uchar rulesOf(QChar lower, LetterRegion region) {
    const RuleLetters& rare =
        region == LetterRegion::CentralEuropean ? kRareInCentralEurope : kRareInWesternEurope;
    uchar rules = 0;
    for (const RuleLetters& r : kLetterRules)
        if (QStringView(r.letters).contains(lower))
            rules |= r.rule;
    if (QStringView(rare.letters).contains(lower))
        rules |= rare.rule;
    return rules;
}

// A letter of the Latin alphabet, a capital or a small one; symbols, the
// ordinal "ª", the florin sign and Greek letters are none.
Letter describe(QChar c, LetterRegion region) {
    Letter letter;
    const QChar::Category category = c.category();
    if ((category != QChar::Letter_Uppercase && category != QChar::Letter_Lowercase) ||
        c.script() != QChar::Script_Latin || c == QChar(0x0192))
        return letter;
    letter.upper = category == QChar::Letter_Uppercase;
    const QChar lower = c.toLower();
    const QString parts = lower.decomposition();
    const QChar base = parts.isEmpty() ? lower : parts.front();
    letter.sound = QStringView(u"aeiouyøæœı").contains(base) ? Sound::Vowel : Sound::Consonant;
    letter.rules = rulesOf(lower, region);
    return letter;
}

PageTable buildTable(CodePage page) {
    PageTable table;
    const LetterRegion region = regionOf(page);
    for (int b = 0; b < 0x80; ++b)
        table[size_t(b)] = describe(QChar(b), region);
    QByteArray high(0x80, '\0');
    for (int b = 0x80; b < 0x100; ++b)
        high[b - 0x80] = char(b);
    QString text = DecodeCodePage(high, CodePageName(page));
    // Every byte is one character of these pages; should the converter
    // ever differ, each byte is read alone.
    if (text.size() != 0x80) {
        text.clear();
        for (int b = 0x80; b < 0x100; ++b) {
            const QString one = DecodeCodePage(QByteArray(1, char(b)), CodePageName(page));
            text += one.size() == 1 ? one.front() : QChar(u'?');
        }
    }
    for (int b = 0x80; b < 0x100; ++b)
        table[size_t(b)] = describe(text[b - 0x80], region);
    return table;
}

const PageTable& tableOf(CodePage page) {
    static const std::array<PageTable, 5> tables = [] {
        std::array<PageTable, 5> built;
        for (const CodePage p : kPages)
            built[size_t(p)] = buildTable(p);
        return built;
    }();
    return tables[size_t(page)];
}

std::span<const CodePage> pagesOf(CodePageKind kind) {
    static constexpr CodePage windows[] = {CodePage::Windows1250, CodePage::Windows1252};
    static constexpr CodePage dos[] = {CodePage::Dos852, CodePage::Dos850, CodePage::Dos437};
    if (kind == CodePageKind::Windows)
        return windows;
    return dos;
}

// Bytes that belong to a word: ASCII letters, and above 0x7F whatever one
// of the kind's pages reads as a letter.
const std::array<bool, 256>& wordBytes(CodePageKind kind) {
    static const auto build = [](CodePageKind k) {
        std::array<bool, 256> in{};
        for (const CodePage page : pagesOf(k))
            for (size_t b = 0; b < 256; ++b)
                in[b] = in[b] || tableOf(page)[b].sound != Sound::None;
        return in;
    };
    static const std::array<bool, 256> windows = build(CodePageKind::Windows);
    static const std::array<bool, 256> dos = build(CodePageKind::Dos);
    return kind == CodePageKind::Windows ? windows : dos;
}

int wordScore(const PageTable& table, const uchar* word, qsizetype size) {
    const auto is = [](const Letter* letter, Sound sound) { return letter && letter->sound == sound; };
    int score = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (word[i] < 0x80)
            continue;
        const Letter& x = table[word[i]];
        if (x.sound == Sound::None) {
            score -= kNoLetter;
            continue;
        }
        const Letter* left = i > 0 ? &table[word[i - 1]] : nullptr;
        const Letter* right = i + 1 < size ? &table[word[i + 1]] : nullptr;
        if ((x.rules & Rare) && !(!right && (x.rules & EndsWordOften)))
            score -= kRareLetter;
        if (x.sound == Sound::Vowel) {
            if (is(left, Sound::Vowel) && !(x.rules & AfterVowel))
                score -= kVowelAfterVowel;
            const bool beforeOorE =
                (x.rules & BeforeOorE) && right && QByteArrayView("oeOE").contains(char(word[i + 1]));
            if (is(right, Sound::Vowel) && !beforeOorE)
                score -= kVowelBeforeVowel;
        } else {
            score -= kConsonantBeside * (int(is(left, Sound::Consonant)) + int(is(right, Sound::Consonant)));
        }
        if (((x.rules & NeverBeforeVowel) && is(right, Sound::Vowel)) ||
            ((x.rules & OnlyBeforeVowel) && !is(right, Sound::Vowel)) || ((x.rules & NeverEndsWord) && !right))
            score -= kLetterRule;
        if ((x.upper && left && left->sound != Sound::None && !left->upper) ||
            (!x.upper && left && left->upper && right && right->upper))
            score -= kCase;
    }
    return score;
}

}  // namespace

const char* CodePageName(CodePage page) {
    switch (page) {
    case CodePage::Windows1250:
        return "WINDOWS-1250";
    case CodePage::Windows1252:
        return "WINDOWS-1252";
    case CodePage::Dos852:
        return "CP852";
    case CodePage::Dos850:
        return "CP850";
    case CodePage::Dos437:
        return "CP437";
    }
    return "WINDOWS-1250";
}

QString CodePageDisplayName(CodePage page) {
    switch (page) {
    case CodePage::Windows1250:
        return QStringLiteral("Windows-1250");
    case CodePage::Windows1252:
        return QStringLiteral("Windows-1252");
    case CodePage::Dos852:
        return QStringLiteral("DOS 852");
    case CodePage::Dos850:
        return QStringLiteral("DOS 850");
    case CodePage::Dos437:
        return QStringLiteral("DOS 437");
    }
    return QString();
}

CodePage RegionCodePage(CodePageKind kind, LetterRegion region) {
    const bool central = region == LetterRegion::CentralEuropean;
    if (kind == CodePageKind::Windows)
        return central ? CodePage::Windows1250 : CodePage::Windows1252;
    return central ? CodePage::Dos852 : CodePage::Dos850;
}

CodePageEvidence::CodePageEvidence(CodePageKind kind) : kind_(kind) {}

void CodePageEvidence::AddText(const char* bytes, qsizetype size) {
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    const std::array<bool, 256>& inWord = wordBytes(kind_);
    qsizetype weighed = 0;  // the words before this are weighed
    for (qsizetype i = 0; i < size;) {
        while (i < size && b[i] < 0x80)
            ++i;
        if (i == size)
            return;
        if (!inWord[b[i]]) {
            ++i;
            continue;
        }
        // The word around the byte, back to where the last one ended.
        qsizetype start = i;
        while (start > weighed && inWord[b[start - 1]])
            --start;
        qsizetype end = i + 1;
        while (end < size && inWord[b[end]])
            ++end;
        weighWord(b + start, end - start);
        i = weighed = end;
    }
}

void CodePageEvidence::weighWord(const uchar* word, qsizetype size) {
    for (const CodePage page : pagesOf(kind_))
        scores_[size_t(page)] += wordScore(tableOf(page), word, size);
}

std::optional<LetterRegion> CodePageEvidence::Decided() const {
    const qint64 central = score(RegionCodePage(kind_, LetterRegion::CentralEuropean));
    const qint64 western = score(BestOf(LetterRegion::WesternEuropean));
    if (central == western)
        return std::nullopt;
    return central > western ? LetterRegion::CentralEuropean : LetterRegion::WesternEuropean;
}

CodePage CodePageEvidence::BestOf(LetterRegion region) const {
    const CodePage usual = RegionCodePage(kind_, region);
    if (usual == CodePage::Dos850 && score(CodePage::Dos437) > score(usual))
        return CodePage::Dos437;
    return usual;
}

std::optional<LetterRegion> SystemLetterRegion() {
    QLocale::Language language = QLocale::system().language();
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        QByteArray name = qgetenv(variable);
        if (name.isEmpty())
            continue;
        // "pl_PL.UTF-8", "de_DE@euro": the language and country alone.
        for (const char mark : {'.', '@'})
            if (const qsizetype at = name.indexOf(mark); at >= 0)
                name.truncate(at);
        language = name == "C" || name == "POSIX" ? QLocale::C : QLocale(QString::fromLatin1(name)).language();
        break;
    }
    switch (language) {
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Bosnian:
    case QLocale::Romanian:
    case QLocale::Albanian:
        return LetterRegion::CentralEuropean;
    case QLocale::English:
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::French:
    case QLocale::Italian:
    case QLocale::Portuguese:
    case QLocale::Dutch:
    case QLocale::Danish:
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
    case QLocale::Swedish:
    case QLocale::Finnish:
    case QLocale::Icelandic:
    case QLocale::Faroese:
    case QLocale::Catalan:
    case QLocale::Basque:
    case QLocale::Galician:
    case QLocale::Irish:
    case QLocale::Luxembourgish:
    case QLocale::Afrikaans:
        return LetterRegion::WesternEuropean;
    default:
        return std::nullopt;
    }
}

}  // namespace Platform
