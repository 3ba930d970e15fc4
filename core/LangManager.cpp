/*
 * Keeps the program's texts in an IniFile with one section per key, holding an entry per language
 * code beside "Type" and "Status". Load, BuildFromLines or a first WriteValue makes the table.
 * Values are stored quoted with coded line breaks, so ReadValue and lookUp decode them and
 * WriteValue encodes them. GetText caches decoded texts under cacheMutex_, and the methods that
 * change the table clear that cache first. SaveToFile and PurgeAndClose write the table to
 * TableFile. FormatPrintf fills the placeholders of a text with arguments.
 */
#include "core/LangManager.h"

#include <QFile>
#include <algorithm>

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"

namespace {
// QChar::isDigit would also take digits of other scripts, whose code minus '0' is not their value.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString storedBreaksToText(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n")); }

bool isSectionHeading(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']');
}

// True when `text`, read from `from` inside a quoted value, holds the quote
// that closes it (a doubled quote is a quote of the text).
bool closesQuote(const QString& text, int from) {
    // `from` is 1 on the value's first line, to pass its opening quote, and 0 on the lines after
    // it. In "'it''s" the doubled quote is stepped over, so the value is still open.
    for (int i = from; i < text.size(); ++i) {
        if (text[i] != '\'')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '\'') {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

// The table's lines with every value that spans lines joined into one line,
// its line breaks written as the stored line break: a longer message may be
// written over several lines, up to the line with its closing quote. A
// section heading always begins a new section, so a value left open by
// mistake ends there instead of swallowing the table.
QStringList joinValueLines(const QStringList& lines, const QString& storedLineBreak) {
    QStringList out;
    out.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const QString trimmed = line.trimmed();
        const int eq = trimmed.indexOf('=');
        // A line counts as an entry only with a name before "="; a heading that holds "=" is not
        // one.
        if (eq > 0 && !isSectionHeading(trimmed)) {
            const QString value = trimmed.mid(eq + 1).trimmed();
            if (value.startsWith('\'') && !closesQuote(value, 1)) {
                line = trimmed;
                // Looking one line ahead leaves a heading unread, so the outer loop still meets it
                // as the start of its section.
                while (i + 1 < lines.size() && !isSectionHeading(lines[i + 1])) {
                    QString next = lines[++i];
                    // Lines split at "\n" alone may still end in "\r", which would otherwise land
                    // inside the text before the stored break.
                    if (next.endsWith('\r'))
                        next.chop(1);
                    line += storedLineBreak + next;
                    if (closesQuote(next, 0))
                        break;
                }
            }
        }
        out << line;
    }
    return out;
}
}  // namespace

XJ_LangManager::XJ_LangManager() = default;
XJ_LangManager::~XJ_LangManager() = default;

QString XJ_LangManager::Unquote(const QString& value) {
    // A value without both quotes comes back as it is, so unquoted entries such as "UI" or
    // "delete" can be read the same way.
    if (value.size() < 2 || !value.startsWith('\'') || !value.endsWith('\''))
        return value;
    const QString inner = value.mid(1, value.size() - 2);
    QString out;
    out.reserve(inner.size());
    for (int i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\'') {
            // "'a''b'" gives "a'b", while "'a'b'" gives only "a".
            if (i + 1 < inner.size() && inner[i + 1] == '\'') {
                out += '\'';
                ++i;
                continue;
            }
            break;  // a lone quote ends the text
        }
        out += inner[i];
    }
    return out;
}

// The reverse of Unquote: every quote inside is doubled, so the text comes back whole when it is
// read.
QString XJ_LangManager::Quote(const QString& text) {
    QString inner = text;
    inner.replace('\'', QStringLiteral("''"));
    return '\'' + inner + '\'';
}

QString XJ_LangManager::GetText(const QString& key) const {
    // Without a table the key itself is shown. With one, a key that has no section gives an empty
    // text instead.
    if (!TableLoaded || !table_)
        return key;
    // GetText is const yet fills the cache, so calls from several threads must take turns. The
    // lock is held through lookUp too.
    std::lock_guard<std::mutex> lock(cacheMutex_);
    // The cache holds one language at a time. Comparing here catches a new Language even when
    // nobody called clearCache.
    if (cacheLanguage_ != Language) {
        cache_.clear();
        cacheLanguage_ = Language;
    }
    const auto cached = cache_.constFind(key);
    if (cached != cache_.constEnd())
        return *cached;
    const QString text = lookUp(key);
    // Empty results are kept as well, so an unknown key is looked up only once until the cache is
    // cleared.
    cache_.insert(key, text);
    return text;
}

void XJ_LangManager::clearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    cache_.clear();
}

QString XJ_LangManager::lookUp(const QString& key) const {
    if (!table_->SectionExists(key))
        return QString();
    const QString polish = table_->ReadString(key, QStringLiteral("PL"), QString());
    // The Polish value serves as the default, so a key with no entry in the current language shows
    // its Polish text.
    const QString value = table_->ReadString(key, Language, polish);
    return storedBreaksToText(Unquote(value));
}

QString XJ_LangManager::format(const QString& key, const QVariantList& args) const {
    return FormatPrintf(GetText(key), args);
}

QString XJ_LangManager::FormatText(const QString& key, const QString& a) const { return format(key, {a}); }
QString XJ_LangManager::FormatText(const QString& key, int a) const { return format(key, {a}); }
QString XJ_LangManager::FormatText(const QString& key, const QString& a, const QString& b) const {
    return format(key, {a, b});
}
QString XJ_LangManager::FormatText(const QString& key, const QString& a, const QString& b, const QString& c) const {
    return format(key, {a, b, c});
}
QString XJ_LangManager::FormatText(const QString& key, const QString& a, int b) const { return format(key, {a, b}); }
QString XJ_LangManager::FormatText(const QString& key, int a, int b) const { return format(key, {a, b}); }

QString XJ_LangManager::HashToLineBreaks(const QString& text) const {
    QString out = text;
    return out.replace(LineBreakMarker, QStringLiteral("\r\n"));
}

void XJ_LangManager::Load(const QStringList& lines, const QString& language) {
    // Needed even when the language stays the same: GetText compares only languages and would go
    // on giving the old table's texts.
    clearCache();
    Language = language;
    TableFile.clear();
    table_ = std::make_unique<IniFile>();
    table_->SetEncoding(Platform::TextEncoding::Utf8);
    // Joined first, because a value written over several lines has to reach the IniFile as one
    // entry.
    table_->LoadFromLines(joinValueLines(lines, StoredLineBreak));
    TableLoaded = true;
}

QString XJ_LangManager::ReadValue(const QString& key, const QString& ident) const {
    if (!table_)
        return QString();
    return storedBreaksToText(Unquote(table_->ReadString(key, ident, QString())));
}

void XJ_LangManager::WriteValue(const QString& key, const QString& ident, const QString& text) {
    clearCache();
    if (!table_) {
        table_ = std::make_unique<IniFile>();
        TableLoaded = true;
    }
    QString stored = text;
    // Only "\r\n" pairs are encoded; a lone "\n" stays in the value as it is.
    stored.replace(QStringLiteral("\r\n"), StoredLineBreak);
    table_->WriteString(key, ident, Quote(stored));
}

QString XJ_LangManager::GetType(const QString& key) const { return ReadValue(key, QStringLiteral("Type")); }

bool XJ_LangManager::IsUIText(const QString& key) const { return GetType(key) == QLatin1String("UI"); }

// The value as stored, with its quotes and coded line breaks, unlike ReadValue.
QString XJ_LangManager::ReadRawValue(const QString& key, const QString& ident) const {
    return table_ ? table_->ReadString(key, ident, QString()) : QString();
}

bool XJ_LangManager::IsTranslated(const QString& key) const { return IsTranslated(key, Language); }

void XJ_LangManager::SetTranslated(const QString& key, bool translated) { SetTranslated(key, translated, Language); }

bool XJ_LangManager::IsTranslated(const QString& key, const QString& language) const {
    const QString value = ReadValue(key, language);
    // A leading "$" marks a text still to be translated; a missing or empty one counts as
    // untranslated too.
    return !value.isEmpty() && !value.startsWith('$');
}

void XJ_LangManager::SetTranslated(const QString& key, bool translated, const QString& language) {
    const QString value = ReadValue(key, language);
    // Writes only when the state changes, so marking twice never adds a second "$" or strips a "$"
    // that is not there. An empty text stays empty either way, and so stays untranslated.
    if (translated && value.startsWith('$'))
        WriteValue(key, language, value.mid(1));
    else if (!translated && !value.isEmpty() && !value.startsWith('$'))
        WriteValue(key, language, '$' + value);
}

// The part before the first underscore: "MAIN_TITLE_TOP" gives "MAIN". A key without one has an
// empty group.
QString XJ_LangManager::GroupOf(const QString& key) {
    const int underscore = key.indexOf('_');
    return underscore < 0 ? QString() : key.left(underscore);
}

bool XJ_LangManager::SaveToFile() {
    if (!table_)
        return false;
    table_->SetFileName(TableFile);
    table_->SetEncoding(Platform::TextEncoding::Utf8Bom);
    const bool written = table_->UpdateFile(&saveError_);
    TextsSaved = true;
    return written;
}

void XJ_LangManager::BuildFromLines(const QString& fileName, const QStringList* lines, bool markCaptions) {
    clearCache();
    table_ = std::make_unique<IniFile>(fileName);
    table_->SetFileName(fileName);
    table_->SetEncoding(Platform::TextEncoding::Utf8);
    TableFile = fileName;
    TableLoaded = true;
    if (lines) {
        // With `lines` given, the table holds nothing but their entries; a null pointer skips this
        // and leaves the entries alone.
        table_->Clear();
        QString section;
        for (const QString& raw : joinValueLines(*lines, StoredLineBreak)) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            if (line.startsWith('[')) {
                section = line.mid(1, line.size() - 2);
                // A section that already has entries is reported, but reading goes on, and the
                // lines below are written under the same name.
                if (!table_->ReadSection(section).isEmpty())
                    Msg::ShowMessage("Sekcja: " + section + " już jest słowniku. Popraw to!!!!!");
                continue;
            }
            const int eq = line.indexOf('=');
            if (eq < 0)
                continue;
            // Unquoting before quoting brings both spellings to one form: a bare abc and a quoted
            // 'abc' are both stored as 'abc'.
            table_->WriteString(section, line.left(eq), Quote(Unquote(line.mid(eq + 1))));
        }
    }
    // Done after the lines are read, so that their captions are marked too. PurgeAndClose later
    // erases the captions whose Status is still "delete".
    if (markCaptions)
        for (const QString& key : table_->Sections())
            if (IsUIText(key))
                table_->WriteString(key, QStringLiteral("Status"), QStringLiteral("delete"));
}

bool XJ_LangManager::PurgeAndClose(bool purge) {
    if (!table_)
        return false;
    clearCache();
    if (purge) {
        for (const QString& key : table_->Sections()) {
            // Messages are never erased here, whatever their Status says.
            if (IsUIText(key) && ReadValue(key, QStringLiteral("Status")) == QLatin1String("delete")) {
                table_->EraseSection(key);
                SectionsErased = true;
            }
        }
    }
    table_->SetFileName(TableFile);
    return table_->UpdateFile(&saveError_);
}

QStringList XJ_LangManager::SectionNames() const { return table_ ? table_->Sections() : QStringList(); }

XJ_LangManager& LangManager() {
    // Made on the first call and never deleted, so the pointer the two callbacks capture stays
    // valid until the process ends. They use `m` instead of calling LangManager(), whose static is
    // still being made while this lambda runs.
    static XJ_LangManager* manager = [] {
        auto* m = new XJ_LangManager;
        Msg::SetQuestionCaptionSource([m] { return m->GetText(QStringLiteral("UWAGA")); });
        Msg::SetButtonTextSource([m](Msg::Answer button) {
            if (!m->TableLoaded)
                return QString();  // Qt's own texts until the table is there
            switch (button) {
            case Msg::Ok:
                return m->GetText(QStringLiteral("BUTTON_OK"));
            case Msg::Yes:
                return m->GetText(QStringLiteral("BUTTON_TAK"));
            case Msg::No:
                return m->GetText(QStringLiteral("BUTTON_NIE"));
            case Msg::Cancel:
                return m->GetText(QStringLiteral("BUTTON_ANULUJ"));
            default:
                return QString();
            }
        });
        return m;
    }();
    return *manager;
}

QString GetText(const QString& key) { return LangManager().GetText(key); }

// Registers the resource by hand, since a linker may drop its own registration from a static
// library. The macro must stand in a function outside any namespace.
static void initLanguageResource() { Q_INIT_RESOURCE(lang); }

QStringList BuiltInLanguageTable() {
    initLanguageResource();
    QString text;
    if (!Platform::ReadTextFile(QStringLiteral(":/lang/MemoLang.ini"), text))
        return {};
    // With single "\n" breaks the split leaves no "\r" at the line ends. A table that cannot be
    // read gives an empty list.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split('\n');
}

QString FormatPrintf(const QString& format, const QVariantList& args) {
    QString out;
    out.reserve(format.size() + 32);
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // A "%" that ends the text has nothing to convert and is copied.
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][l|h]conversion
        int j = i + 1;
        bool leftAlign = false, zeroPad = false;
        // "+" and the blank are accepted as flags but have no effect.
        while (j < format.size() && (format[j] == '-' || format[j] == '0' || format[j] == '+' || format[j] == ' ')) {
            leftAlign |= format[j] == '-';
            zeroPad |= format[j] == '0';
            ++j;
        }
        // The width's digits are read only up to the bound, so that no
        // number of any length overflows; the precision is not applied.
        int width = 0;
        while (j < format.size() && isAsciiDigit(format[j]))
            width = std::min(width * 10 + (format[j++].unicode() - '0'), kLargestFormatWidth);
        if (j < format.size() && format[j] == '.') {
            ++j;
            while (j < format.size() && isAsciiDigit(format[j]))
                ++j;
        }
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h'))
            ++j;
        // The text ended inside a placeholder, so its start is copied unchanged.
        if (j >= format.size()) {
            out += format.mid(i);
            break;
        }
        const QChar conv = format[j];
        QString piece;
        // With too few arguments the value is an invalid QVariant: "%s" then gives nothing and
        // "%d" gives 0.
        const QVariant arg = next < args.size() ? args[next] : QVariant();
        if (conv == 's') {
            piece = arg.toString();
            ++next;
        } else if (conv == 'd' || conv == 'i' || conv == 'u') {
            piece = QString::number(arg.toLongLong());
            ++next;
        } else {
            // An unknown conversion is copied and uses up no argument. In "100% of" the blank
            // reads as a flag and "o" as the conversion, so the text stays as written.
            out += format.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (piece.size() < width) {
            // For 42, "%05d" gives "00042" and "%-5d" gives "42" with three blanks after it. Text
            // is padded with blanks only, and a piece longer than the width is not cut.
            const QChar fill = zeroPad && !leftAlign && conv != 's' ? QChar('0') : QChar(' ');
            piece = leftAlign ? piece.leftJustified(width, ' ') : piece.rightJustified(width, fill);
        }
        out += piece;
        i = j;
    }
    return out;
}
