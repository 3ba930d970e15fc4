/*
 * Produces the PDF of a relatives tree for the global project. Generate drives the run in a fixed
 * order: load, layout, roll fit, statistics, description, drawing; loading, layout and drawing can
 * each end it by returning false. The order matters because the roll is chosen from the finished
 * chart height, and the description prints counts and sizes that exist only after statistics and
 * fit. Summary carries results between the steps: the fit leaves its roll there, the description
 * turns that into scale and page name, and the drawing uses both. The free functions hold the
 * naming, size and text rules.
 */
#include "relatives_tree/TreeGeneration.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "core/DateTime.h"
#include "core/FileNames.h"
#include "core/GenerationCountText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/PdfTarget.h"
#include "core/SaveFailure.h"
#include "core/VKData.h"
#include "database/DatabaseGlobals.h"
#include "database/FamilyDatabaseFile.h"
#include "database/TDM.h"
#include "database/TDaneOsoby.h"
#include "platform/DescriptorPath.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/RunFolder.h"
#include "platform/WaitCursor.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/ChartDocument.h"
#include "relatives_tree/ChartDrawing.h"
#include "relatives_tree/PdfDrawingSession.h"
#include "relatives_tree/PlotterRolls.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeRunSetup.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VKOsoba.h"

namespace {

const QString kNoData = QStringLiteral("{brak danych}");

// A point is 1/72 inch and an inch 2.54 cm, so 720 points give 25.4 cm.
double pointsToCentimetres(double points) { return points / 72 * 2.54; }

// Clears the run's view pointer and the drawing flag however the run ends.
struct RunScope {
    TWidok*& view;
    ~RunScope() {
        view = nullptr;
        // Needed on the early exits as well: Abort raises the flag at whatever stage the run is,
        // and draw can return before lowering it.
        DrawingRunActive = false;
    }
};

}  // namespace

QString TreeTypeName(int typDrzewa) {
    switch (typDrzewa) {
    case 0: return QStringLiteral("Drzewo Przodków");
    case 1: return QStringLiteral("Drzewo Przodków i Potomków");
    case 2: return QStringLiteral("Drzewo Potomków");
    case 3: return QStringLiteral("Krewni");
    case 4: return QStringLiteral("Krewni i Powinowaci");
    default: return QString();
    }
}

QString TreeOutputPath(const GF_WachlarzProjekt& project) {
    // The settings window keeps the bare project name, which may hold dots
    // of its own ("... 1935 r. ID 10"): only the project file's extension is
    // replaced, so that two projects never share one PDF.
    QString name = Platform::ExtractFileName(project.KsiegaFileName);
    // The extension is cut once, from the end and in either letter case; a dot elsewhere in the
    // name is left alone.
    const QString extension = QLatin1Char('.') + ProjectExtension;
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    // The tree type before the name takes room of the file name's limit.
    const QString prefix = TreeTypeName(project.TypDrzewa) + QStringLiteral(" - ");
    const QString pdf = QStringLiteral(".pdf");
    // Sanitising comes before fitting, so the length that is measured is that of the name really
    // used. The bytes of prefix and ".pdf" are reserved, so the ending is not what gets cut.
    name = FitFileName(SanitizeFileName(name), FileNameBytes(prefix + pdf));
    return Platform::IncludeTrailingSeparator(PublicationsFolder) + prefix + name + pdf;
}

TreeRollChoice ChooseTreeRoll(int fitMode, int chartHeight) {
    TreeRollChoice choice;
    if (fitMode <= 0)
        return choice;
    // Writes the roll into the choice before comparing, so when no roll holds the chart the last
    // one tried remains, with Fits false.
    const auto tryRoll = [&](int roll) {
        choice.Roll = roll;
        // Truncated, so the spare height later handed to the margins is never overstated: 914 mm
        // is 2590.87 points and counts as 2590, which holds a chart of 2590 points but not one of
        // 2591.
        choice.RollPoints = static_cast<int>(UTILfunRolkiPloter::MmToPoints(roll));
        choice.Fits = choice.RollPoints >= chartHeight;
        return choice.Fits;
    };
    if (fitMode == 1) {
        const UTILfunRolkiPloter options;
        // The first two options are not tried as rolls. Stopping at the first fit gives the
        // narrowest roll as long as the options stand in ascending width.
        for (int i = 2; i < options.Count(); ++i)
            if (tryRoll(options[i].Wartosc))
                break;
    } else {
        // A roll named by the project is kept even if the chart is too high for it; Fits is then
        // false and the print is reduced.
        tryRoll(fitMode);
    }
    return choice;
}

// Adds to the margins already in the list, so a second call for the same layout would widen them
// again.
void AddRollMargins(VKDrzewoSettings& settings, int sparePoints) {
    // The margin keys are in centimetres: 72 spare points give 36 points, or 1.27 cm, to each
    // side.
    const double half = pointsToCentimetres(sparePoints * 0.5);
    for (const QString& key : {QStringLiteral("PageMarginTop"), QStringLiteral("PageMarginBottom")}) {
        const double margin = settings.GetNumber(key, 2.0, 100) + half;
        // The margin was read before this entry is added, so an absent key counts as 2.0 cm and
        // not as the 0 written here. The entry only makes sure that SetNumber has a key to set.
        if (!HasProjectAttribute(settings.Atrybuty, key))
            settings.Atrybuty.push_back({key, QStringLiteral("0")});
        settings.SetNumber(key, margin, 100);
    }
}

// With 3 and 2 the text is "3 (linie w górę: 2)"; with 3 and 0 it is just "3".
QString TransitionCountText(int outsideTracks, int upward) {
    QString text = QString::number(outsideTracks);
    if (upward > 0)
        text += QStringLiteral(" (linie w górę: %1)").arg(upward);
    return text;
}

// Example: a chart of 5000 × 3000 points on a 914 mm roll gets the scale 2590.87 / 3000 = 0.8636,
// shown as 86 %. The print is then 152.33 cm long and 91.40 cm high, and DlugoscCm is 152.
TreePrintSize ComputeTreePrintSize(int rollMm, int widthPoints, int heightPoints) {
    TreePrintSize size;
    // The scale stays 1 without a roll, and also for a chart of no height, which would otherwise
    // divide by zero. A roll wider than the chart would enlarge it; fitToRoll avoids that by
    // clearing the roll when the chart fits.
    if (rollMm > 0 && heightPoints > 0)
        size.Skala = UTILfunRolkiPloter::MmToPoints(rollMm) / heightPoints;
    size.Szerokosc = FormatNumber(pointsToCentimetres(widthPoints * size.Skala), 2) + QStringLiteral(" cm");
    size.Wysokosc = FormatNumber(pointsToCentimetres(heightPoints * size.Skala), 2) + QStringLiteral(" cm");
    size.SkalaTekst = FormatNumber(size.Skala * 100, 0) + QStringLiteral(" %");
    size.DlugoscCm = static_cast<int>(pointsToCentimetres(widthPoints * size.Skala));
    size.PageName = rollMm > 0 ? RollPageName(rollMm) : QString::fromLatin1(kOnePageName);
    return size;
}

QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& value) {
    QString out = text;
    out.replace(placeholder, value, Qt::CaseInsensitive);
    return out;
}

// Looks in the current database, so gAktualnaBaza must be set first; no database and an unknown id
// both give null. The caller owns the record returned.
std::unique_ptr<VK_Osoba> PersonForText(int personId) {
    const TDaneOsoby* source = gAktualnaBaza ? gAktualnaBaza->FindPersonById(personId) : nullptr;
    if (!source)
        return nullptr;
    auto person = std::make_unique<VK_Osoba>();
    person->ID = source->ID;
    // Trimmed because a person without a second name would otherwise keep the joining space.
    person->Imie = (source->ImiePierwsze + QLatin1Char(' ') + source->ImieDrugie).trimmed();
    person->Nazwisko = source->Nazwisko;
    person->Rodowe = source->Rodowe;
    person->Sufiks = source->Sufiks.trimmed();
    person->DataUr = source->DataUr;
    person->MiejsceUr = source->MiejsceUr;
    person->DataZg = source->DataZg;
    person->MiejsceZg = source->MiejsceZg;
    person->Zmarla = source->Zmarla ? 1 : 0;
    person->MiejscePochowku = source->MiejscePochowku;
    person->Plec = source->Plec;
    return person;
}

// Name, birth and death are added in turn to one text, each helper receiving what has been written
// so far. The empty result for an unknown person is what fillDescription tests to show its "no
// data" text.
QString TreePersonText(int personId) {
    const std::unique_ptr<VK_Osoba> person = PersonForText(personId);
    if (!person)
        return QString();
    // Given names first, as the probant edit of the settings window shows them.
    QString text = person->FormatName(4);
    text = AppendPersonBirthText(text, *person, QStringLiteral(", "), FormatPrefiksDataUrGlobal, false, false);
    text = AppendPersonDeathText(text, *person, QStringLiteral(", "), FormatPrefiksDataZgGlobal, true, false);
    return text;
}

// --- The run ---------------------------------------------------------------

void TreeGeneration::step(int n) const {
    if (ShowStep)
        ShowStep(n);
}

// Before a view exists only Aborted is set. Afterwards the tree, the drawing and the loader are
// each told through their own flag, since any of them may be the one at work.
void TreeGeneration::Abort() {
    Aborted = true;
    if (!CurrentView)
        return;
    CurrentView->Drzewo.Ustawienia.Przerwane = true;
    DrawingRunActive = true;
    DrawingCancelRequested = true;
    DM.AbortRequested = true;
}

bool TreeGeneration::Generate() {
    GF_WachlarzProjekt& project = Projekt();
    // Results of an earlier run are dropped before the first possible exit, so a run that fails
    // cannot show old figures or an old path.
    Summary = TreeRunSummary();
    PdfPath.clear();
    const QString output = TreeOutputPath(project);
    // An older PDF of the same name stays until the new one is complete and
    // replaces it; one that cannot be replaced is open in another program
    // (or no file at all), and the run does not start.
    if (!PdfTargetReplaceable(output))
        return false;

    TWaitCursor wait;
    // The person lookups for the texts and for the boxes go through this pointer, so it must be
    // set before either starts.
    gAktualnaBaza = &gBazaGlobalna;
    auto view = std::make_unique<TWidok>();
    view->Drzewo.ClearAbort();
    CurrentView = view.get();
    // Declared after the view, so it is destroyed first: CurrentView is null before the view it
    // pointed to is freed.
    RunScope scope{CurrentView};
    // Must come before step(1): that hook processes pending events, so Abort may be called inside
    // it, and a later reset would lose the request.
    Aborted = false;
    step(1);

    QElapsedTimer clock;
    clock.start();
    if (!loadData(project))
        return false;
    // restart returns the elapsed time and begins the next measurement, so loading and layout are
    // timed without overlap.
    Summary.LoadMs = clock.restart();

    if (!layOut(*view, project))
        return false;
    fitToRoll(*view);
    // The boxes exist only after the layout. Highlighted persons who are not on this chart have no
    // box and are passed over.
    for (const int id : view->Drzewo.Ustawienia.WyroznioneOsoby.Items())
        if (VKDrzewoItem* box = view->Drzewo.FindPersonItem(id))
            box->Wyrozniona = true;
    // Has to precede fillDescription, which reads the counts, the earliest year and the oldest and
    // youngest persons from the statistics.
    view->ComputeStatistics();
    fillDescription(*view, project, view->Drzewo.Ustawienia.Probant);
    Summary.LayoutMs = clock.restart();

    const bool drawn = draw(*view, output);
    Summary.DrawMs = clock.elapsed();
    if (!drawn)
        return false;

    // The second group of the summary.
    const WidokStatystyka& st = view->Statystyka;
    const VKDrzewoSettings& s = view->Drzewo.Ustawienia;
    Summary.LiczbaOsob = view->Drzewo.GetPersonCount();
    Summary.LiczbaKobiet = st.LiczbaKobiet;
    Summary.LiczbaMezczyzn = st.LiczbaMezczyzn;
    Summary.LiczbaZyjacych = st.LiczbaZyjacych;
    Summary.MinimalnyRok = st.HasEarliestYear() ? YearText(st.NajwczesniejszyRokUrodzenia) : "?";
    Summary.LiczbaPrzejsc = s.LiczbaLiniiPozaTorami;
    Summary.LiczbaRelacjiWGore = s.LiczbaRelacjiWGore;
    Summary.TypDrzewa = TreeTypeName(project.TypDrzewa);
    Summary.LiczbaPokolen = s.PoziomyOsob.GetLevelCount();
    Summary.NazwaPlikuPdf = Platform::ExtractFileName(output);
    // Set only once the drawing has succeeded, so a path here means that this run wrote the file.
    PdfPath = output;
    return !Aborted;
}

bool TreeGeneration::loadData(const GF_WachlarzProjekt& project) {
    const QString& source = project.VKGEDCOMFileName;
    // Data already loaded from the same path is reused, which makes repeated runs for one source
    // skip the load.
    if (DM.Loaded && DM.LastLoadedFile == source)
        return true;
    DM.ProcessMessages = true;
    DM.LastError.clear();
    QString error;
    const bool loaded = LoadFamilyDatabaseFile(gBazaGlobalna, source, &error);
    DM.ProcessMessages = false;
    // Looked at before the load result, so a load that the user stopped ends without an error
    // message.
    if (Aborted)
        return false;
    if (!loaded) {
        TellFamilyDatabaseFileFailure(source, error);
        return false;
    }
    return true;
}

bool TreeGeneration::layOut(TWidok& view, const GF_WachlarzProjekt& project) {
    LinkChildrenToParentFamilies(gBazaGlobalna);
    view.SetCanvasSize(100, 100);
    VKDrzewo& tree = view.Drzewo;
    tree.ProgramDot = ResolveDotProgram();
    if (tree.ProgramDot.isEmpty()) {
        Msg::ShowError(GetText(QStringLiteral("MSG_BRAK_PROGRAMU_DOT")));
        return false;
    }
    // In a database that came from GEDCOM the probant is found by the GEDCOM id; otherwise the
    // project's own person id is used directly.
    const int probant =
        gBazaGlobalna.ZGedcom ? FindPersonByGedcomId(gBazaGlobalna, project.GEDCOM_ID) : project.ProbantID;
    // The graph file and dot's layout of it are this run's own: in a folder
    // of the run under Temp, which goes with them when the layout is read
    // (or failed), so that runs side by side never read each other's
    // layout. Folders that killed runs left are removed first. dot works
    // only in a folder closed to others: where the data folder cannot hold
    // one so (its disk fixes owners or rights, or refuses this user a
    // folder there), the run's folder is in the system's private place.
    // Everything of the graph goes through the folder's handle.
    Platform::ForceDirectories(TempFolder);
    Platform::RemoveEndedRunFolders(TempFolder);
    // Lives until layOut returns, so the folder is still there when dot's layout is read and the
    // copies are made.
    const Platform::RunFolder work(TempFolder, Platform::RunFolder::Privacy::Required);
    const QString graphName = QStringLiteral("vk.dot");
    if (!work.isValid()) {
        TellSaveFailed(Platform::IncludeTrailingSeparator(work.FailedIn()) + graphName, work.SystemError());
        return false;
    }
    PrepareTreeView(view, project, probant, work.filePath(graphName));
    // The tree only borrows the handle, which belongs to the run's folder. It is set back to -1
    // below, before the folder object goes.
    tree.Ustawienia.FolderGrafu = work.Handle();

    VKDrzewoSettings& s = tree.Ustawienia;
    const QString typeName = TreeTypeName(project.TypDrzewa);
    // Reads a header text from the settings and fills its two placeholders; an absent key gives an
    // empty header. PrepareTreeView must have run before.
    const auto header = [&](const QString& key) {
        QString text;
        s.GetTextTo(text, key, QString());
        text = ReplacePlaceholder(text, QStringLiteral("#IMIE_NAZWISKO_PROBANTA#"), project.ProbantText);
        return ReplacePlaceholder(text, QStringLiteral("#TYP_DRZEWA#"), typeName);
    };
    s.TekstNaglowka1 = header(QStringLiteral("StartPageHeaderText"));
    s.TekstNaglowka2 = header(QStringLiteral("StartPageHeader2Text"));

    DrawingSession().Progress = Progress;
    const bool built = tree.BuildWithGraphviz(
        [](const QString& text, int position, int maximum) { DrawingSession().ShowProgress(text, position, maximum); });
    // Copied before the result is tested, so the graph of a failed layout is kept too.
    if (!GraphCopy.isEmpty())
        for (const QString& suffix : {QString(), QStringLiteral(".plain")}) {
            // Read through the run folder's handle, as the layout was.
            const QString name = graphName + suffix;
            const QByteArray held =
                Platform::HandlePath(work.Handle(), QFile::encodeName(name), QFile::encodeName(work.filePath(name)));
            // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(GraphCopy + suffix);
            QFile::copy(QFile::decodeName(held), GraphCopy + suffix);
        }
    tree.Ustawienia.FolderGrafu = -1;
    if (!built) {
        if (!s.Komunikat.isEmpty() && !Aborted)
            Msg::ShowError(s.Komunikat);
        return false;
    }
    // The routed family lines need extra height. It is added before PrepareLayout, after which
    // fitToRoll compares the chart height with the rolls.
    tree.Wysokosc += tree.BuildFamilyLines();
    PrepareLayout(view);
    return true;
}

// Example: a chart 2400 points high on a 914 mm roll (2590 points) leaves 190 spare, so each
// margin grows by 95 points, or 3.35 cm. When no roll holds the chart, the margins stay and the
// roll remains in the summary for the reduction.
void TreeGeneration::fitToRoll(TWidok& view) {
    VKDrzewoSettings& s = view.Drzewo.Ustawienia;
    TrybDopasowania = s.GetInt(QStringLiteral("PageDopasujWysokosc"), 1);
    const TreeRollChoice choice = ChooseTreeRoll(TrybDopasowania, view.WysokoscWykresu);
    Summary.Rolka = choice.Roll;
    if (choice.Roll > 0 && choice.Fits) {
        // The spare height of the roll goes half to the top margin, half to
        // the bottom one; the chart is then printed at its own size. A
        // project without the margin keys still gets them.
        AddRollMargins(s, choice.RollPoints - view.WysokoscWykresu);
        // Repeated because the margins have changed since layOut. Rolka then goes to 0, which
        // gives scale 1 and the one-page name in ComputeTreePrintSize.
        PrepareLayout(view);
        Summary.Rolka = 0;
    }
}

void TreeGeneration::fillDescription(TWidok& view, const GF_WachlarzProjekt& project, int probantId) {
    VKDrzewoSettings& s = view.Drzewo.Ustawienia;
    const WidokStatystyka& st = view.Statystyka;
    const int persons = view.Drzewo.GetPersonCount();
    const QString typeName = TreeTypeName(project.TypDrzewa);

    Summary.Probant = project.ProbantText;
    // Gives the text for the description and also updates the summary label. For an unknown person
    // the label keeps its earlier value: the default for oldest and youngest, the project's text
    // for the probant, which is why that one is set just above.
    const auto personText = [](int id, QString& label) {
        const QString text = TreePersonText(id);
        if (text.isEmpty())
            return kNoData;
        label = text;
        return text;
    };
    const QString oldest = personText(st.IdNajstarszejOsoby, Summary.Najstarsza);
    const QString youngest = personText(st.IdNajmlodszejOsoby, Summary.Najmlodsza);
    const QString probant = personText(probantId, Summary.Probant);
    Summary.LiczbaPrzejsc = 0;
    Summary.NazwaPlikuPdf.clear();

    QString desc;
    s.GetTextTo(desc, QStringLiteral("StartPageOpis"), QString());
    // Works on the one growing text, so a placeholder that arrives inside a value is filled too if
    // its own turn comes later.
    const auto put = [&desc](const char* placeholder, const QString& value) {
        desc = ReplacePlaceholder(desc, QLatin1String(placeholder), value);
    };
    put("#DATA#", FormatDatePattern(FormatDatyGlobal, QDate::currentDate()));
    put("#LICZBA_POKOLEN#", GenerationCountText(s.PoziomyOsob.GetLevelCount()));
    put("#NAJWCZESNIESZY_ROK_URODZENIA#",
        st.HasEarliestYear() ? YearText(st.NajwczesniejszyRokUrodzenia) : QStringLiteral("?"));
    put("#NAJSTARSZA_OSOBA#", oldest);
    put("#NAJMLODSZA_OSOBA#", youngest);
    put("#DANE_PROBANTA#", probant);
    put("#TYP_DRZEWA#", typeName);
    put("#LICZBA_OSOB#", QString::number(persons));
    put("#LICZBA_KOBIET#", QString::number(st.LiczbaKobiet));
    put("#LICZBA_MEZCZYZN#", QString::number(st.LiczbaMezczyzn));
    put("#LICZBA_ZYJACYCH#", QString::number(st.LiczbaZyjacych));
    // Whoever is not counted as living counts as deceased: 120 persons with 45 living give 75.
    put("#LICZBA_ZMARLYCH#", QString::number(persons - st.LiczbaZyjacych));
    put("#AUTOR#", Autor);
    put("#IMIE_NAZWISKO_PROBANTA#", project.ProbantText);

    // Scale and size of the print.
    const TreePrintSize size = ComputeTreePrintSize(Summary.Rolka, view.SzerokoscWykresu, view.WysokoscWykresu);
    Summary.SkalaDruku = size.Skala;
    Summary.Szerokosc = size.Szerokosc;
    Summary.Wysokosc = size.Wysokosc;
    Summary.Skala = size.SkalaTekst;
    Summary.PageName = size.PageName;
    DlugoscWydruku = size.DlugoscCm;
    put("#SZEROKOSC#", Summary.Szerokosc);
    put("#WYSOKOSC#", Summary.Wysokosc);
    s.TekstOpisu = desc;
}

bool TreeGeneration::draw(TWidok& view, const QString& output) {
    DrawingRunActive = true;
    // This wipes a cancel requested during the earlier steps, so the check below asks the tree and
    // Aborted, which still remember it.
    DrawingCancelRequested = false;
    step(2);
    if (view.Drzewo.IsAborted() || Aborted)
        return false;
    int error = 0;
    Platform::ForceDirectories(PublicationsFolder);
    const bool saved = SaveAsPdf(view, Progress, output, Summary.SkalaDruku, Summary.PageName, nullptr, &error);
    DrawingRunActive = false;
    // Taken over before the result is tested, so the warnings of a failed drawing reach the
    // summary as well.
    Summary.Ostrzezenia = DrawingSession().Ostrzezenia;
    // An error is reported only if nobody stopped the run; a cancelled drawing returns false
    // silently.
    if (!saved && !Aborted && !view.Drzewo.IsAborted() && !DrawingCancelRequested) {
        TellSaveFailed(output, error);
        return false;
    }
    // An abort that comes while the file is being finished still makes the run count as not done.
    return saved && !Aborted;
}
