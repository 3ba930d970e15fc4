/*
 * Moves a project's fields to and from the lines of its file. ExchangeProjectSettings is the
 * frame: it empties the project's settings, reads the file on load, runs the caller's exchange,
 * then saves or reports. ExchangeProjectFields does the bulk of such an exchange by walking a key
 * table in order, checking loaded values on the way and collecting refused names in a list that
 * the frame shows at the end.
 */
#include "projects/ProjectFields.h"

#include <algorithm>

#include "core/FileNames.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "projects/FontSpecText.h"

namespace {
const QString kProject = QStringLiteral("Project");

// NaN and the infinities end at the nearer limit or the lower one.
double bounded(double value, double least, double most) {
    // Written as a negation because every comparison with NaN is false: value < least would let
    // NaN through to the field.
    if (!(value >= least))
        return least;
    return value > most ? most : value;
}

// A loaded text passed through its check; false when it is refused.
bool checkedText(const ProjectField& field, QString& value) {
    // FileName is the one check that can refuse; FontSpec repairs the text in place. Range ends in
    // the default branch because numbers are clamped by the caller.
    switch (field.Check) {
    case FieldCheck::FileName:
        return value.isEmpty() || IsPlainFileName(value);
    case FieldCheck::FontSpec:
        value = BoundedFontSpec(value);
        return true;
    default:
        return true;
    }
}
}  // namespace

int BoundedCount(int count) { return count < 0 ? 0 : (count > kMaxStoredListLength ? kMaxStoredListLength : count); }

// Returns the highest number found, not how many items exist. With items 1 and 4 in the file, a
// count of 9 gives 4 and a count of 3 gives 1, so callers must expect gaps.
int PresentItemCount(const XJ_Settings& settings, const QString& section, std::span<const QLatin1StringView> stems,
                     int count) {
    const int bound = BoundedCount(count);
    // One pass over the lines: asking for each number in turn would read
    // the whole file once per item.
    int highest = 0;
    for (const QString& line : settings.ActiveList()) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A missing '=' gives -1 and is dropped by the first test, which also keeps
        // line[section.size()] within the line. For section "Project", "Project_Plik12=a" has its
        // '=' at 14 and leaves the key "Plik12".
        if (eq <= section.size() || !line.startsWith(section, Qt::CaseInsensitive) || line[section.size()] != '_')
            continue;
        const QStringView key = QStringView(line).mid(section.size() + 1, eq - section.size() - 1);
        for (const QLatin1StringView stem : stems) {
            if (key.size() <= stem.size() || !key.startsWith(stem, Qt::CaseInsensitive))
                continue;
            const QStringView digits = key.mid(stem.size());
            bool number = false;
            const int n = digits.toInt(&number);
            // Only the number as the writer spells it names an item.
            if (number && n > highest && n <= bound && digits == QString::number(n))
                highest = n;
        }
    }
    return highest;
}

void ExchangeProjectFields(XJ_Settings& settings, bool load, GF_WachlarzProjekt& project,
                           std::span<const ProjectField> fields, bool withData, QStringList* refused) {
    for (const ProjectField& field : fields) {
        if (field.DataOnly && !withData)
            continue;
        const QString key = QString::fromLatin1(field.Key);
        const bool ranged = load && field.Check == FieldCheck::Range;
        // The member's type picks the branch at compile time. The last one takes doubles by
        // elimination, so a new type in the variant needs a branch before it.
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, ProjectSpecialExchange>) {
                    member(settings, load, project);
                } else if constexpr (std::is_same_v<M, QString GF_WachlarzProjekt::*>) {
                    if (!load) {
                        settings.ExchangeText(false, kProject, key, project.*member);
                        return;
                    }
                    QString value = settings.ReadText(kProject, key, project.*member);
                    if (checkedText(field, value))
                        project.*member = value;
                    else if (refused)
                        refused->append(value);
                } else if constexpr (std::is_same_v<M, int GF_WachlarzProjekt::*>) {
                    settings.ExchangeInt(load, kProject, key, project.*member);
                    // Clamped after the read and on load alone: with limits 0 to 100 a stored 250
                    // becomes 100, while a save writes the field unchanged.
                    if (ranged)
                        project.*member = int(bounded(project.*member, field.Least, field.Most));
                } else if constexpr (std::is_same_v<M, bool GF_WachlarzProjekt::*>) {
                    settings.ExchangeBool(load, kProject, key, project.*member);
                } else {
                    settings.ExchangeDouble(load, kProject, key, project.*member);
                    if (ranged)
                        project.*member = bounded(project.*member, field.Least, field.Most);
                }
            },
            field.Member);
    }
}

bool ExchangeProjectSettings(GF_WachlarzProjekt& project, bool load, const QString& fileName,
                             const std::function<void(XJ_Settings& settings, QStringList& refused)>& exchange) {
    XJ_Settings& s = project.Ustawienia;
    // Matters for a save as well: lines left from an earlier exchange would otherwise be written
    // again. If the load then fails, the exchange has not run and the project's fields are
    // untouched.
    s.Clear();
    if (load && !s.LoadFromFile(fileName))
        return false;
    QStringList refused;
    exchange(s, refused);
    if (!load)
        return s.SaveToFile(fileName);
    TellRefusedFileNames(fileName, refused);
    return true;
}

void TellRefusedFileNames(const QString& fileName, const QStringList& refused) {
    if (refused.isEmpty())
        return;
    QStringList shown;
    // Works on a copy, so the caller's list keeps the names as read. A name with a line break
    // between a and b is shown as [a?b].
    for (QString name : refused) {
        // A line break or other control character would break the message.
        for (QChar& c : name)
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char('?');
        shown << QLatin1Char('[') + name + QLatin1Char(']');
    }
    Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_PROJEKT_NIEDOZWOLONA_NAZWA_PLIKU"), fileName,
                                              shown.join(QStringLiteral(", "))));
}
