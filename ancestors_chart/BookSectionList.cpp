/*
 * Builds the book's section list as markup with a link per section, turns that markup into an HTML
 * table for a Qt label, and steps between sections. One test of what is offered serves both the
 * list and the stepping, so a section left out of the list is skipped by the stepping too. The
 * list writer and the converter share the three markup constants: the converter finds entries,
 * numbers and grey titles by exact match, so both must change together.
 */
#include "ancestors_chart/BookSectionList.h"

#include <QRegularExpression>

namespace {
const QString kIndent = QStringLiteral("<IND x=\"25\">");
const QString kGrey = QStringLiteral("<FONT color=\"#AEAEAE\">");
const QString kEntryEnd = QStringLiteral("<BR><BR>");
}  // namespace

bool IsBookSectionOffered(int section, bool descendants) {
    // The range test lets callers pass any index; the person list is withheld only when
    // descendants is true.
    return section >= 0 && section < kBookSectionCount && !(descendants && section == kBookSectionPersonList);
}

QString BookSectionListText(const QStringList& titles, const std::vector<bool>& enabled, int current,
                            bool descendants) {
    QString text;
    int shown = 0;
    for (int i = 0; i < kBookSectionCount; ++i) {
        if (!IsBookSectionOffered(i, descendants))
            continue;
        ++shown;
        // A section beyond the end of the flags counts as switched off.
        const bool on = size_t(i) < enabled.size() && enabled[size_t(i)];
        const QString grey = on ? QString() : kGrey;
        const QString greyEnd = on ? QString() : QStringLiteral("</FONT>");
        if (i == current)
            text += QStringLiteral("<b>");
        // The link carries the section index, not the number shown: index 0 reads "1.", and past a
        // withheld section the two coincide.
        text += QString::number(shown) + QLatin1Char('.') + kIndent + grey + QStringLiteral("<A href=\"") +
                QString::number(i) + QStringLiteral("\">") + grey + titles.value(i) + QStringLiteral("</A>") +
                greyEnd;
        if (i == current)
            text += QStringLiteral("</b>");
        text += kEntryEnd;
    }
    return text;
}

QString BookSectionListRichText(const QString& listText) {
    QString rows;
    // Each entry ends with the separator, so the empty piece after the last one is skipped.
    for (QString entry : listText.split(kEntryEnd, Qt::SkipEmptyParts)) {
        const bool bold = entry.startsWith(QLatin1String("<b>"));
        // The bold pair spans number and title, which go to separate table cells; it is taken off
        // here and put back around each.
        entry.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        const qsizetype at = entry.indexOf(kIndent);
        QString number = at < 0 ? QString() : entry.left(at);
        QString title = at < 0 ? entry : entry.mid(at + kIndent.size());
        // A switched-off entry is grey twice (around and inside the link):
        // Qt's label colours a link by its own tag only.
        const bool grey = title.startsWith(kGrey);
        if (grey) {
            title.remove(kGrey).remove(QStringLiteral("</FONT>"));
            title.replace(QRegularExpression(QStringLiteral("(<A [^>]*>)(.*)</A>")),
                          QStringLiteral("\\1<span style=\"color:#AEAEAE; text-decoration:none\">\\2</span></A>"));
            number = QStringLiteral("<span style=\"color:#AEAEAE\">") + number + QStringLiteral("</span>");
        } else {
            title.replace(QRegularExpression(QStringLiteral("(<A [^>]*>)(.*)</A>")),
                          QStringLiteral("\\1<span style=\"color:#1E3C78; text-decoration:none\">\\2</span></A>"));
        }
        if (bold) {
            number = QStringLiteral("<b>") + number + QStringLiteral("</b>");
            title = QStringLiteral("<b>") + title + QStringLiteral("</b>");
        }
        rows += QStringLiteral("<tr><td width=\"25\" style=\"padding-bottom:12px\">") + number +
                QStringLiteral("</td><td style=\"padding-bottom:12px\">") + title + QStringLiteral("</td></tr>");
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">") + rows + QStringLiteral("</table>");
}

// Passing -1 gives the first offered section; the result is -1 when none follows.
int NextBookSection(int active, bool descendants) {
    for (int i = active + 1; i < kBookSectionCount; ++i)
        if (IsBookSectionOffered(i, descendants))
            return i;
    return -1;
}

int PreviousBookSection(int active, bool descendants) {
    for (int i = active - 1; i >= 0; --i)
        if (IsBookSectionOffered(i, descendants))
            return i;
    return -1;
}
