// A relatives tree made from end to end as a user makes it: "Nowy" in the
// main window, the data file and the probant, "Zapisz i utwórz", the run of
// the generation window and its summary; stopping a run, a PDF that cannot
// be replaced, the data kept between runs.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <list>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "../pdf/PdfTestTools.h"
#include "DataFileTestSupport.h"
#include "SaveTestSupport.h"
#include "TreeWindowsFixture.h"
#include "core/LangManager.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "relatives_tree/ChartDocument.h"
#include "sources/DataFile.h"

namespace {

// The widths of the plotter rolls in points.
constexpr double kRollPoints[] = {420 / 25.4 * 72, 610 / 25.4 * 72, 841 / 25.4 * 72, 914 / 25.4 * 72};

struct RunResult {
    bool finished = false;  // the summary was shown
    QString pdf;
    QString probant, type, persons, scale, fileName;
    QString status;  // the status line left beside the summary ("" when hidden)
    QStringList clipped;  // summary values not shown whole
};

// The summary's values that the window does not show whole: a line cut at
// either end, a wrapped text with fewer lines than it needs, or a value
// beyond the window's edge.
QStringList clippedSummaryValues(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* box : window.findChildren<QGroupBox*>()) {
        for (const QWidget* value : box->findChildren<QWidget*>()) {
            QString text;
            bool whole = true;
            if (const auto* edit = qobject_cast<const QLineEdit*>(value)) {
                text = edit->text();
                whole = edit->fontMetrics().horizontalAdvance(text) + 4 <= edit->width();
            } else if (const auto* label = qobject_cast<const QLabel*>(value)) {
                if (label->buddy() == nullptr && label->alignment() & Qt::AlignRight)
                    continue;  // a row title
                text = label->text();
                const int needed =
                    label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
                whole = label->height() >= needed &&
                        (label->wordWrap() || label->sizeHint().width() <= label->width());
            } else {
                continue;
            }
            const QRect onWindow(value->mapTo(&window, QPoint(0, 0)), value->size());
            if (!whole || !window.rect().contains(onWindow))
                clipped << value->objectName() + ": " + text;
        }
    }
    return clipped;
}

class TreeGenerationRun : public TreeWindows {
protected:
    // "Nowy", "Zmień ..." with the data file, the person in the picker, the
    // tree type's radio, "Zapisz i utwórz"; the summary is read and closed.
    // `versionAnswer`, when given, answers the question whether the
    // person's tree, made before, gets a new version.
    RunResult createTree(const QString& dataFile, int personId, int radio,
                         const std::function<void()>& whileRunning = {}, std::optional<int> versionAnswer = {}) {
        RunResult result;
        UiScript script;
        script.Then([&] { return settings->isVisible(); },
                    [&] {
                        answers.Push(Msg::Ok, dataFile);
                        if (versionAnswer)
                            answers.Push(*versionAnswer);  // asked after the file dialog
                        settings->AdvGlowButton8->click();
                    });
        script.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
                    [&] { PickPerson(personId); });
        script.Then([&] { return !picker->isVisible(); },
                    [&] {
                        settings->RadioTypDrzewa[size_t(radio)]->setChecked(true);
                        if (whileRunning)
                            whileRunning();
                        settings->AdvGlowButtonZapisz->click();
                    });
        waitForSummary(script, result);
        script.Then([&] { return !generation->isVisible(); }, [&] { settings->AdvGlowButtonAnuluj->click(); });
        script.Start();
        manager->AdvGlowButtonNowyProjektClick();
        EXPECT_FALSE(script.TimedOut());
        return result;
    }

    // The generation window's end: its summary, or the window closing.
    void waitForSummary(UiScript& script, RunResult& result) {
        script.Then([&] { return generation->isVisible(); }, [] {});
        script.Then([&] { return !generation->isVisible() || generation->AdvGlowButtonAnuluj->isEnabled(); },
                    [&] {
                        if (!generation->isVisible())
                            return;
                        result.finished = true;
                        result.pdf = generation->Przebieg.PdfPath;
                        result.probant = generation->AdvEditProbant->text();
                        result.type = generation->AdvEditTypDrzewa->text();
                        result.persons = generation->AdvEditLiczbaOsob->text();
                        result.scale = generation->LabelSkala->text();
                        result.fileName = generation->LabelNazwaPlikuPDF->text();
                        result.clipped = clippedSummaryValues(*generation);
                        if (generation->PanelKomunikaty->isVisible())
                            result.status = generation->LabelKomunikatyTxt->text();
                        generation->AdvGlowButtonAnuluj->click();
                    });
    }

    // Page size in points, "w x h".
    static QString pageSize(const QString& pdf) {
        const QString info = RunTool("pdfinfo", {pdf});
        const qsizetype at = info.indexOf("Page size:");
        return at < 0 ? QString() : info.mid(at + 10).section(" pts", 0, 0).trimmed();
    }

    // The information and error boxes shown (not the questions and dialogs).
    QStringList messages() const {
        QStringList texts;
        for (const Msg::Request& r : answers.Requests())
            if (r.kind == Msg::Kind::Information || r.kind == Msg::Kind::Error)
                texts << r.text;
        return texts;
    }

    QStringList pdfFiles() const { return QDir(PublicationsFolder).entryList({"*.pdf"}, QDir::Files); }
};

}  // namespace

TEST_F(TreeGenerationRun, KinmaraAndGedcomTreesOfThreeTypes) {
    if (!ToolAvailable("pdftotext") || ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz and poppler-utils";
    const struct {
        const char* extension;
        int person;
        int radio;
        const char* typeName;
        const char* probantName;
    } cases[] = {
        {"vk8", 10, 0, "Drzewo Przodków", "Tadeusz"},
        {"vk8", 1, 4, "Drzewo Potomków", "Stanisław"},
        {"vk8", 10, 6, "Krewni i Powinowaci", "Tadeusz"},
        {"ged", 12, 0, "Drzewo Przodków", "Krystyna"},
        {"ged", 5, 4, "Drzewo Potomków", "Antoni"},
        {"ged", 12, 6, "Krewni i Powinowaci", "Krystyna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.typeName);
        const RunResult r = createTree(Sample(c.extension), c.person, c.radio);
        ASSERT_TRUE(r.finished) << answers.Texts().join("|").toStdString();
        EXPECT_EQ(r.type, QString::fromUtf8(c.typeName));
        EXPECT_TRUE(r.probant.contains(QString::fromUtf8(c.probantName))) << r.probant.toStdString();
        ASSERT_TRUE(QFileInfo::exists(r.pdf));
        EXPECT_EQ(QFileInfo(r.pdf).path(), QDir::cleanPath(PublicationsFolder));
        EXPECT_TRUE(r.pdf.endsWith(".pdf"));
        EXPECT_TRUE(QFileInfo(r.pdf).fileName().startsWith(QString::fromUtf8(c.typeName) + " - "));
        EXPECT_EQ(r.fileName, QFileInfo(r.pdf).fileName());
        EXPECT_GT(r.persons.toInt(), 1);
        // The chart is fitted to a roll (a small tree fits the 420 mm one).
        EXPECT_EQ(r.scale, "100 %");
        // One page as high as a roll's width: 420, 610, 841 or 914 mm.
        const QString size = pageSize(r.pdf);
        const double height = size.section(" x ", 1, 1).toDouble();
        EXPECT_GT(size.section(" x ", 0, 0).toDouble(), 0) << size.toStdString();
        EXPECT_TRUE(std::any_of(std::begin(kRollPoints), std::end(kRollPoints),
                                [&](double roll) { return std::abs(height - roll) < 2; }))
            << size.toStdString();
        const QString fonts = RunTool("pdffonts", {r.pdf});
        EXPECT_TRUE(fonts.contains("yes")) << fonts.toStdString();  // embedded subsets
        EXPECT_FALSE(fonts.contains(" no  ")) << fonts.toStdString();
        // Every text in the installed face a new tree names (the persons' and
        // the union boxes' alike in the text face), the bold title in the
        // title face's own bold face.
        const QString textFace = QString(Fonts::TextFace()).remove(' ');
        const QString titleFace = QString(Fonts::TitleFace()).remove(' ');
        const QStringList faces = EmbeddedFonts(r.pdf);
        for (const QString& face : faces)
            EXPECT_TRUE(face.startsWith(textFace) || face.startsWith(titleFace)) << face.toStdString();
        EXPECT_TRUE(faces.contains(textFace)) << faces.join(", ").toStdString();
        EXPECT_TRUE(faces.contains(titleFace + "-Bold")) << faces.join(", ").toStdString();
        const QString text = RunTool("pdftotext", {r.pdf, "-"});
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.probantName)));
        // The main window lists the new PDF.
        bool listed = false;
        for (int i = 0; i < manager->ListViewPDF->topLevelItemCount(); ++i)
            listed = listed || r.pdf.contains(manager->ListViewPDF->topLevelItem(i)->text(3));
        EXPECT_TRUE(listed);
    }
}

TEST_F(TreeGenerationRun, SecondRunKeepsTheLoadedDataUntilAReloadIsAsked) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    ASSERT_TRUE(createTree(Sample("vk8"), 10, 5).finished);
    EXPECT_EQ(DM.LastLoadedFile, Sample("vk8"));
    // A change in memory shows whether the file is read again.
    gBazaGlobalna.FindPersonById(10)->ImiePierwsze = "Zmieniony";
    RunResult again = createTree(Sample("vk8"), 10, 5);
    ASSERT_TRUE(again.finished);
    EXPECT_TRUE(again.probant.contains("Zmieniony"));

    settings->Ponowniewczytajdanezplikudanych1Click();
    again = createTree(Sample("vk8"), 10, 5);
    ASSERT_TRUE(again.finished);
    EXPECT_FALSE(again.probant.contains("Zmieniony"));
}

TEST_F(TreeGenerationRun, StoppedWhileLoadingOrDrawingLeavesNoPdf) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    // "Przerwij" as soon as the loader reports progress.
    DM.OnProgress = [this](int, int) { generation->ButtonPrzerwij->click(); };
    RunResult r = createTree(Sample("vk8"), 10, 5);
    EXPECT_FALSE(r.finished);
    EXPECT_TRUE(pdfFiles().isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    DM.OnProgress = nullptr;

    // "Przerwij" at the first box the drawing reports.
    bool pressed = false;
    QObject::connect(generation->ProgressBarKom, &QProgressBar::valueChanged, generation, [&] {
        if (DrawingRunActive && !pressed) {
            pressed = true;
            generation->ButtonPrzerwij->click();
        }
    });
    r = createTree(Sample("vk8"), 10, 5);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(r.finished);
    EXPECT_TRUE(pdfFiles().isEmpty());
    EXPECT_FALSE(DrawingRunActive);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(TreeGenerationRun, FailuresAreToldAndCloseTheWindow) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    const QString publications = PublicationsFolder;
    const QString temp = TempFolder;
    const QString dotPath = GraphvizDotPath;
    std::list<VariableScope> environment;
    std::optional<UserRightsOnly> user;
    const struct {
        const char* what;
        std::function<void()> set, reset;
        QString message;
    } cases[] = {
        {"an exception inside the run",
         [&] {
             generation->Przebieg.ShowStep = [](int step) {
                 if (step == 2)
                     throw std::runtime_error("Błąd w trakcie rysowania");
             };
         },
         [&] { generation->Przebieg.ShowStep = [this](int step) { generation->ShowStep(step); }; },
         "Błąd w trakcie rysowania"},
        {"no dot program",
         [&] {
             GraphvizDotPath = empty.filePath("dot");
             qputenv("PATH", empty.path().toLocal8Bit());
         },
         [&] {
             qputenv("PATH", path);
             GraphvizDotPath = dotPath;
         },
         "Nie znaleziono programu Graphviz (dot)"},
        {"a PDF folder that cannot be made",
         [&] {
             QFile file(empty.filePath("plik"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             PublicationsFolder = empty.filePath("plik/PDF");
         },
         [&] { PublicationsFolder = publications; },
         // The path and why, in the interface's words.
         LangManager().FormatText("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", empty.filePath("plik"))},
        {"a Temp folder where the run's work folder cannot be made",
         [&] {
             QFile file(empty.filePath("plik"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             TempFolder = empty.filePath("plik/Temp/");
         },
         [&] { TempFolder = temp; },
         LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", empty.filePath("plik/Temp/vk.dot")) + "\r\n\r\n" +
             LangManager().FormatText("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", empty.filePath("plik"))},
        // The folder named is the one that failed last: the system's
        // temporary folder, where the run's folder was to go instead.
        {"a Temp this user may not write in and no system temporary folder",
         [&] {
             ASSERT_TRUE(QDir().mkpath(empty.filePath("zamkniety/Temp")));
             ASSERT_EQ(chmod(QFile::encodeName(empty.filePath("zamkniety/Temp")).constData(), 0555), 0);
             TempFolder = empty.filePath("zamkniety/Temp/");
             environment.emplace_back("XDG_RUNTIME_DIR", QByteArray());
             environment.emplace_back("TMPDIR", QFile::encodeName(empty.filePath("brak/tmp")));
             user.emplace();
         },
         [&] {
             user.reset();
             environment.clear();
             TempFolder = temp;
         },
         LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", empty.filePath("brak/tmp/vk.dot")) + "\r\n\r\n" +
             LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", empty.filePath("brak/tmp"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = messages().size();
        c.set();
        const RunResult r = createTree(Sample("vk8"), 10, 5);
        c.reset();
        EXPECT_FALSE(r.finished);
        EXPECT_FALSE(generation->isVisible());
        EXPECT_EQ(generation->Przebieg.CurrentView, nullptr);
        EXPECT_FALSE(DrawingRunActive);
        EXPECT_TRUE(pdfFiles().isEmpty());
        ASSERT_EQ(messages().size(), before + 1) << messages().join("|").toStdString();
        EXPECT_TRUE(messages().last().contains(c.message)) << messages().last().toStdString();
    }
}

// Where the data folder cannot hold the run's folder closed to others - a
// Temp this user may not write in, a Temp on a share that shows every file
// as another user's (bindfs stands in) - the tree is made all the same,
// its run folder in the system's private place, and nothing of the run is
// left in either.
TEST_F(TreeGenerationRun, ATreeIsMadeWhereTheDataFolderCannotHoldItsRunFolder) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    const QString temp = TempFolder;
    QTemporaryDir dir;
    const QString runtime = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    const VariableScope runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share ? "a Temp on a share shown as another user's" : "a Temp this user may not write in");
        const QString source = dir.filePath(share ? "source" : "closed");
        ASSERT_TRUE(QDir().mkpath(source + "/Temp"));
        std::optional<FixedOwnerDisk> disk;
        std::optional<UserRightsOnly> user;
        if (share) {
            // Mounted by root with bindfs; the row is left out without them.
            if (getuid() != 0)
                continue;
            ASSERT_EQ(chown(QFile::encodeName(source + "/Temp").constData(), 12345, 12345), 0);
            ASSERT_TRUE(QDir().mkpath(dir.filePath("disk")));
            disk.emplace(source, dir.filePath("disk"), ShownAsOnesShare(12345, 12345));
            if (!disk->Mounted())
                continue;
            TempFolder = dir.filePath("disk/Temp/");
        } else {
            ASSERT_EQ(chmod(QFile::encodeName(source + "/Temp").constData(), 0555), 0);
            user.emplace();
            TempFolder = source + "/Temp/";
        }
        const RunResult r = createTree(Sample("vk8"), 10, 5);
        user.reset();
        TempFolder = temp;
        EXPECT_TRUE(r.finished) << messages().join("|").toStdString();
        EXPECT_TRUE(QFileInfo::exists(r.pdf));
        for (const QString& folder : {source + "/Temp", runtime})
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
                << folder.toStdString();
    }
}

// A data file that is no data file by the time the tree is made (grown
// beyond the readers' bound after it was chosen) is told by the run once,
// by its refusal, which names it and says why: a Kinmara file and a GEDCOM
// file alike.
TEST_F(TreeGenerationRun, ADataFileRefusedByTheRunIsToldOnceWithItsReason) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    QTemporaryDir dir;
    for (const QString extension : {"vk8", "ged"}) {
        SCOPED_TRACE(extension.toStdString());
        const QString file = dir.filePath("rodzina." + extension);
        ASSERT_TRUE(QFile::copy(Sample(extension), file));
        const qsizetype before = messages().size();
        const RunResult r = createTree(file, 10, 5, [&] { ASSERT_TRUE(MakeSparseFile(file, 50LL << 30)); });
        EXPECT_FALSE(r.finished);
        EXPECT_EQ(messages().mid(before), QStringList{DataFileProblem(file)}) << messages().mid(before).join("|").toStdString();
    }
}

TEST_F(TreeGenerationRun, PdfThatCannotBeReplacedIsReportedAndKept) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    const RunResult first = createTree(Sample("vk8"), 10, 5);
    ASSERT_TRUE(first.finished);
    // A folder that a file cannot replace stands where the PDF goes: told
    // as the system's error gives it (EISDIR), not as a file open in
    // another program.
    ASSERT_TRUE(QFile::remove(first.pdf));
    ASSERT_TRUE(QDir().mkpath(first.pdf + "/zajety"));
    const RunResult second = createTree(Sample("vk8"), 10, 5);
    EXPECT_FALSE(second.finished);
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_EQ(answers.Texts().last(),
              LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", first.pdf) + "\r\n\r\n" +
                  LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", QFileInfo(first.pdf).absolutePath()));
    EXPECT_TRUE(QFileInfo(first.pdf + "/zajety").isDir());
}

// A tree made again when the disk is full: the earlier project stays as it
// was (not cut to the 4 KB the disk had left), and the failure is told with
// the project's path and the full disk; nothing else is made.
TEST_F(TreeGenerationRun, ATreeMadeAgainOnAFullDiskKeepsTheEarlierProjectAndSaysTheDiskIsFull) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    const RunResult first = createTree(Sample("vk8"), 10, 5);
    ASSERT_TRUE(first.finished);
    const QStringList projects = QDir(ProjectsFolder).entryList({"*." + ProjectExtension}, QDir::Files);
    ASSERT_EQ(projects.size(), 1);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString project = QDir(ProjectsFolder).filePath(projects[0]);
    const QByteArray earlierProject = bytes(project);
    const QByteArray earlierPdf = bytes(first.pdf);
    ASSERT_GT(earlierProject.size(), 4096);

    const qsizetype before = messages().size();
    std::optional<FailingWrites> disk;
    UiScript script;
    script.Then([&] { return settings->isVisible(); },
                [&] {
                    answers.Push(Msg::Ok, Sample("vk8"));
                    settings->AdvGlowButton8->click();
                });
    script.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
                [&] { PickPerson(10); });
    script.Then([&] { return !picker->isVisible(); },
                [&] {
                    settings->RadioTypDrzewa[5]->setChecked(true);
                    disk.emplace(4096);
                    settings->AdvGlowButtonZapisz->click();
                    disk.reset();
                    settings->AdvGlowButtonAnuluj->click();
                });
    script.Start();
    manager->AdvGlowButtonNowyProjektClick();
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(generation->isVisible());
    EXPECT_EQ(bytes(project), earlierProject);
    EXPECT_EQ(bytes(first.pdf), earlierPdf);
    EXPECT_TRUE(QDir(ProjectsFolder).entryList({projects[0] + ".*"}, QDir::Files | QDir::Hidden).isEmpty());  // no temporary file
    ASSERT_EQ(messages().size(), before + 1) << messages().join("|").toStdString();
    EXPECT_TRUE(messages().last().contains(projects[0])) << messages().last().toStdString();
    EXPECT_TRUE(messages().last().endsWith(GetText("ZAPIS_POWOD_BRAK_MIEJSCA"))) << messages().last().toStdString();
}

// A probant whose name fills a file name: his tree is made again (the same
// project and PDF written over) and in a version of its own (" (2)"),
// without a message.
TEST_F(TreeGenerationRun, ATreeOfAProbantWithAVeryLongNameIsMadeAgainAndInANewVersion) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    const QString data = SourcePath("tests/data/gedcom/dlugie_imie.ged");
    const auto projects = [] { return QDir(ProjectsFolder).entryList({"*." + ProjectExtension}, QDir::Files); };
    const RunResult first = createTree(data, 1, 6);
    ASSERT_TRUE(first.finished) << messages().join("|").toStdString();
    EXPECT_TRUE(QFileInfo(first.pdf).fileName().startsWith("Krewni i Powinowaci - Wielkopolski Janusz"));
    const QString project = projects().value(0);
    EXPECT_TRUE(project.contains(" ID I1")) << project.toStdString();
    for (const std::optional<int> answer : {std::optional<int>(Msg::No), std::optional<int>(Msg::Yes),
                                           std::optional<int>(Msg::No)}) {
        const RunResult again = createTree(data, 1, 6, {}, answer);
        EXPECT_TRUE(again.finished) << messages().join("|").toStdString();
        EXPECT_TRUE(QFileInfo::exists(again.pdf));
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    const QStringList made = projects();
    ASSERT_EQ(made.size(), 2) << made.join("|").toStdString();
    EXPECT_TRUE(made.contains(project));
    EXPECT_TRUE(made.contains(QFileInfo(project).completeBaseName() + " (2)." + ProjectExtension))
        << made.join("|").toStdString();
    EXPECT_EQ(pdfFiles().size(), 2) << pdfFiles().join("|").toStdString();
}

// The PDF of an earlier run stays until a new one is complete: a run whose
// data no longer loads leaves it as it was.
TEST_F(TreeGenerationRun, AFailedRunKeepsThePreviousPdf) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    QTemporaryDir dir;
    const QString data = dir.filePath("rodzina.vk8");
    ASSERT_TRUE(QFile::copy(Sample("vk8"), data));
    const RunResult first = createTree(data, 10, 5);
    ASSERT_TRUE(first.finished);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray pdf = bytes(first.pdf);
    ASSERT_FALSE(pdf.isEmpty());

    // A union that counts three children and names two.
    QByteArray text = bytes(data);
    const QByteArray children = R"(DZI="2" DZI_1="5" DZI_2="7")";
    ASSERT_TRUE(text.contains(children));
    text.replace(children, R"(DZI="3" DZI_1="5" DZI_2="7")");
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    settings->Ponowniewczytajdanezplikudanych1Click();

    const qsizetype before = messages().size();
    const RunResult second = createTree(data, 10, 5);
    EXPECT_FALSE(second.finished);
    EXPECT_GT(messages().size(), before) << "the failed load is told";
    EXPECT_EQ(bytes(first.pdf), pdf);
    EXPECT_EQ(pdfFiles(), QStringList{QFileInfo(first.pdf).fileName()});
}

// A chart printed at its actual size may be too low for the title picture
// between the headers and the print record: the drawing goes on without the
// picture, and the run ends with the reason in its status line instead of a
// box in the middle of the drawing. A chart fitted to a roll has the room.
TEST_F(TreeGenerationRun, ATitlePictureWithoutRoomIsToldInTheStatusLine) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    const RunResult fitted = createTree(Sample("vk8"), 10, 0);
    ASSERT_TRUE(fitted.finished) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(fitted.status, "");

    const RunResult actual = createTree(Sample("vk8"), 10, 0,
                                        [&] { settings->AdvComboBoxPageDopasujWysokosc->setCurrentIndex(0); });
    ASSERT_TRUE(actual.finished) << answers.Texts().join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(actual.pdf));
    EXPECT_TRUE(actual.status.startsWith(
        QString::fromUtf8("Brak miejsca na wstawienie zdjęcia na stronie tytułowej.")))
        << actual.status.toStdString();
    EXPECT_FALSE(actual.status.contains('\r'));
    EXPECT_FALSE(generation->ButtonPrzerwij->isVisible());
    for (const QString& text : messages())
        EXPECT_FALSE(text.contains(QString::fromUtf8("Brak miejsca"))) << text.toStdString();
}

// "Pokaż wydruk (PDF)" without a PDF viewer, or after the PDF is gone: the
// user is told, with the file's path.
TEST_F(TreeGenerationRun, PdfThatCannotBeShownIsTold) {
    QDir().mkpath(PublicationsFolder);
    const QString pdf = PublicationsFolder + "/drzewo.pdf";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    generation->Przebieg.PdfPath = pdf;
    QStringList opened;
    const auto previous = Platform::SetShellOpener([&](const QString& target) {
        opened << target;
        return false;
    });
    generation->AdvGlowButtonPokaz->setEnabled(true);
    generation->AdvGlowButtonPokaz->click();
    QFile::remove(pdf);
    generation->AdvGlowButtonPokaz->click();
    Platform::SetShellOpener(previous);
    EXPECT_EQ(opened, QStringList{pdf});
    ASSERT_EQ(messages().size(), 2) << messages().join("|").toStdString();
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Nie można otworzyć pliku:\r\n") + pdf));
    EXPECT_EQ(messages()[1], QStringLiteral("Plik nie istnieje:\r\n") + pdf);
}

TEST_F(TreeGenerationRun, PrintOrderIsRefusedForActualSizeAndLongPrints) {
    std::vector<QString> opened;
    const auto previous = TFormGenerowaniePDF::PrintOrderWindow;
    TFormGenerowaniePDF::PrintOrderWindow = [&](const QString& pdf, int) { opened.push_back(pdf); };
    QDir().mkpath(PublicationsFolder);
    const QString pdf = PublicationsFolder + "/drzewo.pdf";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TreeGeneration& run = generation->Przebieg;
    run.PdfPath = pdf;
    const struct {
        int mode, length;
        bool opens;
    } cases[] = {{0, 100, false}, {1, 1800, true}, {1, 1801, false}, {914, 152, true}};
    for (const auto& c : cases) {
        run.TrybDopasowania = c.mode;
        run.DlugoscWydruku = c.length;
        const size_t before = opened.size();
        generation->ZamowWydruk();
        EXPECT_EQ(opened.size() > before, c.opens) << c.mode << " " << c.length;
    }
    const QStringList texts = answers.Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("\r\n\r\nNa karcie Wysokość i marginesy"));
    EXPECT_TRUE(texts[1].contains("18 metrów"));
    TFormGenerowaniePDF::PrintOrderWindow = previous;
}

// Another data file opened in the person picker is the project's data file:
// the settings window shows it, the project saves it, the run loads it, and
// the tree is that of the person picked from it.
TEST_F(TreeGenerationRun, DataFileChangedInThePickerIsTheOneTheTreeIsMadeOf) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared data";
    if (!ToolAvailable("pdftotext") || ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz and poppler-utils";
    const QString royal = SharedDataPath("gedcom/royal-subset.ged");
    const QString tudor = SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged");
    RunResult result;
    UiScript script(120000);
    script.Then([&] { return settings->isVisible(); },
                [&] {
                    answers.Push(Msg::Ok, royal);
                    settings->AdvGlowButton8->click();
                });
    script.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
                [&] {
                    answers.Push(Msg::Ok, tudor);
                    picker->AdvGlowButton6->click();
                });
    script.Then([&] { return picker->PlikWczytany == tudor; },
                [&] {
                    picker->EditSzukaj->setText("Tudor");  // the list shows 200 of the 347
                    PickPerson(14);
                });
    script.Then([&] { return !picker->isVisible(); },
                [&] {
                    EXPECT_EQ(settings->AdvEditPlikVK->text().toStdString(), tudor.toStdString());
                    EXPECT_TRUE(settings->AdvEditProbant->text().contains("Tudor"))
                        << settings->AdvEditProbant->text().toStdString();
                    settings->RadioTypDrzewa[6]->setChecked(true);
                    settings->AdvGlowButtonZapisz->click();
                });
    waitForSummary(script, result);
    script.Then([&] { return !generation->isVisible(); }, [&] { settings->AdvGlowButtonAnuluj->click(); });
    script.Start();
    manager->AdvGlowButtonNowyProjektClick();
    ASSERT_FALSE(script.TimedOut()) << answers.Texts().join("|").toStdString();
    ASSERT_TRUE(result.finished) << answers.Texts().join("|").toStdString();

    EXPECT_EQ(Projekt().VKGEDCOMFileName.toStdString(), tudor.toStdString());
    EXPECT_EQ(DM.LastLoadedFile.toStdString(), tudor.toStdString());
    QString stored;
    ASSERT_TRUE(Platform::ReadTextFile(ProjectFile(Projekt().KsiegaFileName), stored));
    EXPECT_TRUE(stored.contains("EnglishTudorRoyalFamily.ged"));
    EXPECT_FALSE(stored.contains("royal-subset.ged"));

    EXPECT_TRUE(result.probant.contains("Henry")) << result.probant.toStdString();
    const QString text = RunTool("pdftotext", {result.pdf, "-"});
    EXPECT_TRUE(text.contains("Tudor"));
    EXPECT_TRUE(text.contains("York"));
    for (const char* windsor : {"Mountbatten", "Spencer", "Bowes-Lyon"})
        EXPECT_FALSE(text.contains(windsor)) << windsor;
}

// Long names and places: the summary shows every value whole, wrapping a
// long one onto more lines and growing the window for them.
TEST_F(TreeGenerationRun, SummaryShowsLongValuesWhole) {
    if (ResolveDotProgram().isEmpty())
        GTEST_SKIP() << "needs Graphviz";
    QTemporaryDir dir;
    const QString ged = dir.filePath("dlugie.ged");
    QFile file(ged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Maria Krystyna Aleksandra Józefina /Zielińska-Wiśniewska-Kowalska/
1 SEX F
1 BIRT
2 DATE 12 MAY 1950
2 PLAC Szczebrzeszyn Wielki, powiat zamojski, województwo lubelskie, Polska
1 FAMC @F1@
0 @I2@ INDI
1 NAME Konstanty Bartłomiej Hieronim /Zieliński-Wiśniewski-Kowalski/
1 SEX M
1 BIRT
2 DATE 1 JAN 1901
2 PLAC Brzęczyszczykiewice Dolne, powiat łęczycki, województwo łódzkie, Polska
1 DEAT
2 DATE 2 FEB 1988
2 PLAC Konstantynów Łódzki, powiat pabianicki, województwo łódzkie, Polska
1 FAMS @F1@
0 @F1@ FAM
1 HUSB @I2@
1 CHIL @I1@
0 TRLR
)");
    file.close();
    const RunResult r = createTree(ged, 1, 0);
    ASSERT_TRUE(r.finished) << answers.Texts().join("|").toStdString();
    EXPECT_TRUE(r.probant.contains("Zielińska-Wiśniewska-Kowalska")) << r.probant.toStdString();
    EXPECT_TRUE(r.clipped.isEmpty()) << r.clipped.join("\n").toStdString();
}
