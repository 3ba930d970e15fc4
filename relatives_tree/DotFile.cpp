// The Graphviz input of the relatives tree: one box node per person and per
// family with the measured size of the box the chart will draw, edges from
// parents to the family and from the family to each child, and rank groups
// that keep a family's children on one level.
#include <QStringList>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/SaveFailure.h"
#include "core/TextConversion.h"
#include "core/TextHelpers.h"
#include "database/ChartLabels.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"
#include "relatives_tree/ChartFonts.h"
#include "relatives_tree/DotFormat.h"
#include "relatives_tree/GraphFolder.h"
#include "relatives_tree/TreeTextMeasurer.h"
#include "relatives_tree/VKDrzewo.h"
#include "relatives_tree/TreeSettingsKeys.h"

namespace {
// The quotes belong to the value: dot needs them around a text that holds commas and a hyphen.
const QString kFontFamilies = QStringLiteral("\"Helvetica,Arial,sans-serif\"");
// Ends the lines of the file and is also where AddPersonNode splits a label, so changing it
// changes the measured boxes too.
const QString kLineBreak = QStringLiteral("\r\n");

// Bold off, italic kept.
int withoutBold(int style) { return style == 3 ? 2 : (style == 1 ? 0 : style); }
}  // namespace

// Groups "1;2", "3;4" and "2;3", all written, give the single line "{rank = same;1;2;3;4}": the
// third group shares 2 with the first and 3 with the second, which joins their sets.
QStringList RankLines(const QStringList& groups, const std::function<bool(int personId)>& written) {
    // Union-find over the persons, in the order they first appear.
    std::unordered_map<int, int> slotOf;
    std::vector<int> persons, parent;
    // Follows the parents up to the slot that is its own parent. On the way each visited slot is
    // pointed at its grandparent, which keeps the chains short when many groups overlap.
    const auto root = [&parent](int slot) {
        while (parent[size_t(slot)] != slot)
            slot = parent[size_t(slot)] = parent[size_t(parent[size_t(slot)])];
        return slot;
    };
    std::vector<int> kept;
    for (const QString& group : groups) {
        kept.clear();
        for (const QStringView part : QStringView(group).split(QLatin1Char(';'))) {
            const int id = StrToIntInRange(part.toString(), -1, kNoBound, kNoBound);
            // A person without a node is left out, because dot would create a default node for an
            // ID that it first meets in a rank line.
            if (!written(id))
                continue;
            // The next free slot is the current number of persons, so persons and parent must grow
            // together. An ID seen before keeps its first slot.
            const auto [place, added] = slotOf.try_emplace(id, int(persons.size()));
            if (added) {
                persons.push_back(id);
                parent.push_back(place->second);
            }
            kept.push_back(place->second);
        }
        // A group of one person (listed once or over and over) binds nothing.
        for (const int slot : kept)
            parent[size_t(root(slot))] = root(kept.front());
    }
    // The lists are indexed by root slot, so the slots that are not roots keep an empty list and
    // are dropped below along with the persons left alone. Going through the slots in order keeps
    // the persons as they first appeared.
    std::vector<QStringList> members(persons.size());
    for (size_t slot = 0; slot < persons.size(); ++slot)
        members[size_t(root(int(slot)))] << QString::number(persons[slot]);
    QStringList lines;
    for (const QStringList& group : members)
        if (group.size() >= 2)
            lines << QStringLiteral("{rank = same;") + group.join(QLatin1Char(';')) + QStringLiteral("}");
    return lines;
}

// For 5 mm, 5 / 25.4 is 0.197 and the text is "0.20". The replacement turns a decimal comma into
// the point that dot expects.
QString FormatInchesForDot(double mm) { return QString::asprintf("%4.2f", mm / 25.4).replace(',', '.'); }

// The opening call resets the state and writes the head of the graph, the walk comes next, and the
// closing call adds the rank lines and saves. A Tryb other than 2 skips the walk, so the result is
// false although a file is still written.
bool VKDrzewo::CreateTree() {
    ShowProgress(QStringLiteral("Tworzenie drzewa"), 0, 0);
    WriteDotFile(true);
    const bool collected = Ustawienia.Tryb == 2 && CollectPersons();
    // The file is written also after a failed walk: it shows what was reached.
    const bool saved = WriteDotFile(false);
    return collected && saved;
}

void VKDrzewo::readNodeSettings() {
    const VKDrzewoSettings& s = Ustawienia;
    NodeSettings n;
    QString spec;
    // The key must stay known to FindTreeKey, since its result is dereferenced for the default
    // text.
    s.GetTextTo(spec, QStringLiteral("RamkiFontName"), TreeKeyDefaultText(*FindTreeKey(QStringLiteral("RamkiFontName"))));
    // The font the chart draws the labels with, so the boxes are measured
    // for the text that fills them.
    n.Czcionka = ParseChartFont(spec, s.GetInt(QStringLiteral("RamkiFontColor"), 0));
    n.DzieciWJednejLinii = s.GetBool(QStringLiteral("ChildSameRank"), true);
    n.PogrubionaPierwsza = s.GetBool(QStringLiteral("RamkiFontNameBoldOnlyFirstLinex"), false);
    n.Grupuj = s.GetBool(QStringLiteral("GrupujFamily"), true);
    n.MinSzerokoscOsoby = s.GetNumber(QStringLiteral("FrameWidthMin"), 10, 10);
    n.MinWysokoscOsoby = s.GetNumber(QStringLiteral("FrameHeightMin"), 10, 10);
    n.Zdjecia = TreePictureSettings::Read(s);
    node_ = n;
}

// Called twice for one graph. With `opening` true it clears what an earlier graph left, takes the
// node settings and starts the line list, touching no file; with false it completes the list and
// writes it out. Nodes and edges have to be added between the two calls, because both of them
// clear the lines and the known edges.
bool VKDrzewo::WriteDotFile(bool opening) {
    VKDrzewoSettings& s = Ustawienia;
    if (opening) {
        Clear();
        s.LinieGrafu.clear();
        s.GrupyRang.clear();
        krawedzie_.clear();
        readNodeSettings();
        s.LinieGrafu << QStringLiteral("digraph G {") << QStringLiteral("fontname=") + kFontFamilies
                     << QStringLiteral("graph [ordering=\"in\";nodesep=") +
                            FormatInchesForDot(s.GetNumber(QStringLiteral("OdstepOsoby"), 10, 10)) +
                            QStringLiteral(";ranksep = ") +
                            FormatInchesForDot(s.GetNumber(QStringLiteral("OdstepPokolenia"), 10, 10)) +
                            QStringLiteral(";]")
                     << QStringLiteral("node [fontname=") + kFontFamilies + QStringLiteral("]")
                     << QStringLiteral("edge [dir=none,headclip=true,tailclip=true,samehead=\"r\",sametail=\"s\","
                                       "fontname=") +
                            kFontFamilies + QStringLiteral("]");
        return true;
    }

    // Rank lines wait until the end because a family notes its children before it is known which
    // of them get a node. Only now can IsPersonWritten tell them apart.
    for (const QString& line : RankLines(s.GrupyRang, [&s](int id) { return s.IsPersonWritten(id); }))
        s.LinieGrafu << line;
    s.LinieGrafu << QStringLiteral("}");
    const QString text = s.LinieGrafu.join(kLineBreak) + kLineBreak;
    s.LinieGrafu.clear();
    krawedzie_.clear();
    // In the run's folder, through its handle (relatives_tree/GraphFolder.h).
    const GraphFolder folder(s.PlikGrafu, s.FolderGrafu);
    // A folder that could not be opened skips the write, and its error ends in the same message as
    // a failed write.
    int error = folder.Error();
    if (error == 0)
        error = Platform::WriteFileIn(folder.Handle(), folder.Name(),
                                      Platform::EncodeText(text, Platform::TextEncoding::Utf8));
    if (error != 0) {
        s.Komunikat = SaveFailureMessage(s.PlikGrafu, error);
        return false;
    }
    return true;
}

// Measures the family's label and adds a box node of that size, in inches. The label text itself
// does not go into the file; the node carries only its ID, and the fixed width and height reserve
// the room.
void VKDrzewo::AddFamilyNode(const TRodzina& family) {
    VKDrzewoSettings& s = Ustawienia;
    const FontInfo& font = node_.Czcionka;
    QString label = family.GetChartLabel(gDaneOsobyDisplayStyle);
    // A family without a text still gets the height of one line.
    if (label.isEmpty())
        label = QStringLiteral("ph");

    TreeTextMeasurer& measurer = Measurer();
    double w = 0;
    double h = 0;
    measurer.MeasureText(font.GetStyle(), font.Rozmiar, label, font.Nazwa, w, h);
    // The minimum applies to the text area and the margins come on top, so no box is narrower than
    // the minimum plus two margins. The height gets one margin in all.
    w = std::max(w, MillimetresToInches(VKDrzewoSettings::MinSzerokoscRodziny)) +
        2 * MillimetresToInches(VKDrzewoSettings::MarginesPomiaru);
    h = std::max(h, MillimetresToInches(VKDrzewoSettings::MinWysokoscRodziny)) +
        MillimetresToInches(VKDrzewoSettings::MarginesPomiaru);

    // The prefix keeps the two kinds of node apart: family 5 is "f_5" and person 5 is plain "5".
    const QString id = QString::number(family.ID);
    s.LinieGrafu << QStringLiteral("f_") + id + QStringLiteral(" [shape=box,") +
                        QString::asprintf("width=%4.4f,height=%4.4f,group=\"%d\"", w, h, family.ID) +
                        QStringLiteral(",label=\"F_") + id + QStringLiteral("\"]");
    s.ZapisaneRodziny.Add(family.ID);

    // A single child has nobody to share a level with. The group lists every child of the family,
    // and RankLines later takes out those without a node.
    if (node_.DzieciWJednejLinii && family.GetChildCount() > 1) {
        QStringList children;
        for (const TDziecko& child : family.Dzieci)
            children << QString::number(child.IdDziecka);
        s.GrupyRang << children.join(QLatin1Char(';'));
    }
}

// Adds a person's box node once, however many ways the walk reaches the person. While
// PrzebiegPomiarowy is set, each box keeps its own height and raises NajwyzszaRamkaOsoby;
// otherwise each box takes that stored height, so the measuring pass has to come first. Boxes of
// 0.8 and 1.2 inches both end as height=1.2000.
void VKDrzewo::AddPersonNode(const TDaneOsoby& person) {
    VKDrzewoSettings& s = Ustawienia;
    if (s.IsPersonWritten(person.ID))
        return;
    const FontInfo& font = node_.Czcionka;
    const TreePictureSettings& pictures = node_.Zdjecia;

    const QString label = person.GetChartLabel(gDaneOsobyDisplayStyle, false, false);
    const UTILfunStringParts parts = SplitFirstLine(label, kLineBreak);
    TreeTextMeasurer& measurer = Measurer();
    double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    measurer.MeasureText(font.GetStyle(), font.Rozmiar, parts.Pierwsza, font.Nazwa, w1, h1);
    // With bold meant for the first line only, the rest is measured without it: bold (1) becomes
    // regular (0) and bold italic (3) becomes italic (2). Measuring the rest as bold would make
    // the box wider than its text needs.
    const int restStyle = font.Pogrubienie && node_.PogrubionaPierwsza ? withoutBold(font.GetStyle()) : font.GetStyle();
    measurer.MeasureText(restStyle, font.Rozmiar, parts.Druga, font.Nazwa, w2, h2);

    // The two parts stand one above the other, so the wider one sets the width and the heights add
    // up.
    double w = std::max(w1, w2);
    double h = h1 + h2;
    w = std::max(w, MillimetresToInches(node_.MinSzerokoscOsoby));
    h = std::max(h, MillimetresToInches(node_.MinWysokoscOsoby));
    w += 2 * MillimetresToInches(VKDrzewoSettings::MarginesPomiaru);
    h += MillimetresToInches(VKDrzewoSettings::MarginesPomiaru);
    // An ID of -1 means that the person has no default picture. A picture on the left widens the
    // box, otherwise it makes the box taller.
    if (pictures.HasRoom(person.IdZdjecieDomyslne != -1)) {
        if (pictures.ZLewej)
            w += MillimetresToInches(pictures.RoomMm());
        else
            h += MillimetresToInches(pictures.RoomMm());
    }
    // Every person box of the final graph is as tall as the tallest one.
    if (s.PrzebiegPomiarowy)
        s.NajwyzszaRamkaOsoby = std::max(s.NajwyzszaRamkaOsoby, h);
    else
        h = s.NajwyzszaRamkaOsoby;

    const QString id = QString::number(person.ID);
    // The group is the ID of the parents' family, the same number AddFamilyNode gives that
    // family's node. Dot tries to keep edges within one group straight, so a child tends to stand
    // under its parents.
    const QString size = node_.Grupuj && person.IdRodzinyRodzicow != -1
                             ? QString::asprintf("width=%4.4f,height=%4.4f,group=\"%d\"", w, h, person.IdRodzinyRodzicow)
                             : QString::asprintf("width=%4.4f,height=%4.4f", w, h);
    s.LinieGrafu << id + QStringLiteral(" [shape=box,") + size + QStringLiteral(",label=\"") + id +
                        QStringLiteral("\"]");
    s.ZapisaneOsoby.Add(person.ID);
}

// The finished line serves as the key for duplicates, so "3 -> f_7" and "f_7 -> 3" count as
// different edges. A repeated edge adds nothing and returns false.
bool VKDrzewo::AddEdge(bool personToFamily, int first, int second) {
    const QString line = personToFamily
                             ? QString::number(first) + QStringLiteral(" -> f_") + QString::number(second)
                             : QStringLiteral("f_") + QString::number(first) + QStringLiteral(" -> ") +
                                   QString::number(second);
    if (krawedzie_.contains(line))
        return false;
    krawedzie_.insert(line);
    Ustawienia.LinieGrafu << line;
    return true;
}
