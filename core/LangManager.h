#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QHash>
#include <memory>
#include <mutex>

class IniFile;

// The language table: one section per text key, one entry per language
// ("PL", "EN", "DE", "ES") plus "Type" ('MSG' or 'UI') and, for window
// captions, "Status". Values are single-quoted; "\n" stands for a line break,
// and a value may also run over several lines up to its closing quote.
// Lookups fall back to the Polish text.
class XJ_LangManager {
public:
    XJ_LangManager();
    ~XJ_LangManager();

    // --- Lookup and formatting
    // Before a table is loaded: the key itself. A key missing from a loaded
    // table: "".
    QString GetText(const QString& key) const;
    QString FormatText(const QString& key, const QString& a) const;
    QString FormatText(const QString& key, int a) const;
    QString FormatText(const QString& key, const QString& a, const QString& b) const;
    QString FormatText(const QString& key, const QString& a, const QString& b, const QString& c) const;
    QString FormatText(const QString& key, const QString& a, int b) const;
    QString FormatText(const QString& key, int a, int b) const;
    QString HashToLineBreaks(const QString& text) const;

    // --- Loading: a new in-memory table from ini lines, no file behind it.
    void Load(const QStringList& lines, const QString& language);

    // --- Translator support
    QString ReadValue(const QString& key, const QString& ident) const;
    // The entry exactly as stored (quotes included); "" only when the key
    // has no such ident, so an entry of '' still counts as present.
    QString ReadRawValue(const QString& key, const QString& ident) const;
    void WriteValue(const QString& key, const QString& ident, const QString& text);
    QString GetType(const QString& key) const;
    bool IsUIText(const QString& key) const;
    bool IsTranslated(const QString& key) const;
    void SetTranslated(const QString& key, bool translated);
    // The same for a given language instead of the current one (the
    // translation editor works on the language it shows).
    bool IsTranslated(const QString& key, const QString& language) const;
    void SetTranslated(const QString& key, bool translated, const QString& language);
    static QString GroupOf(const QString& key);
    bool SaveToFile();
    void SetModified(bool modified) { TextsSaved = modified; }
    bool IsModified() const { return TextsSaved; }
    // A new table bound to `fileName` (read when it exists); with `lines`,
    // emptied and filled from them. With markCaptions every 'UI' section
    // gets Status=delete.
    void BuildFromLines(const QString& fileName, const QStringList* lines, bool markCaptions);
    // With purge, erases the 'UI' sections marked for deletion; then writes
    // the table to its file. The table stays usable afterwards. False when
    // the file could not be written.
    bool PurgeAndClose(bool purge);
    // errno of the last failed write of SaveToFile or PurgeAndClose.
    int SaveError() const { return saveError_; }
    // Every key in table order.
    QStringList SectionNames() const;

    // Unquotes a stored value: enclosing quotes removed, doubled quotes made
    // single, the text after a lone inner quote dropped.
    static QString Unquote(const QString& value);
    static QString Quote(const QString& text);

    const QString LineBreakMarker = QStringLiteral("#");
    const QString StoredLineBreak = QStringLiteral("\\n");
    const QString HtmlLineBreak = QStringLiteral(" <br> ");
    const QString HtmlDoubleLineBreak = QStringLiteral(" <br> <br> ");
    QString Language = QStringLiteral("PL");
    bool SectionsErased = false;
    bool TableLoaded = false;
    bool TextsSaved = false;
    QString TableFile;

private:
    QString format(const QString& key, const QVariantList& args) const;
    QString lookUp(const QString& key) const;
    // Every change of the table empties the cache of looked-up texts.
    void clearCache();

    std::unique_ptr<IniFile> table_;
    int saveError_ = 0;
    // The texts looked up so far in cacheLanguage_ (a book asks for the same
    // few keys thousands of times). Lookups may come from several threads.
    mutable std::mutex cacheMutex_;
    mutable QHash<QString, QString> cache_;
    mutable QString cacheLanguage_;
};

// The program's one language manager (language "PL" until the main window
// loads the table).
XJ_LangManager& LangManager();
// Shorthand for LangManager().GetText(key).
QString GetText(const QString& key);

// The language table built into the program, as lines.
QStringList BuiltInLanguageTable();

// printf-style formatting of wide texts: %s and %ls take a text, %d and %i
// an integer, %% is a percent sign; width and flags are honoured for numbers.
// A width is cut to kLargestFormatWidth: the table's texts come from
// translators' files, and "%2147483647s" would ask for gigabytes.
QString FormatPrintf(const QString& format, const QVariantList& args);
// The widest field a text of the table may ask for: more than any line of a
// window or a page shows.
constexpr int kLargestFormatWidth = 1000;
