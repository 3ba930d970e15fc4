#pragma once
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "UiScript.h"
#include "ancestors_chart/windows/FormDaneOsobyBasic.h"
#include "ancestors_chart/windows/FormDrzewo.h"
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"
#include "ancestors_chart/GFView.h"
#include "ancestors_chart/windows/GFViewPaintBox.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "projects/FileTemplates.h"
#include "projects/windows/FormIMG.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "projects/ProjectFiles.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// The ancestors-chart edition started with a fresh home as the program
// starts it ("proavix"): the main window, the person picker, the chart's
// settings window and the small windows they use. Union questions are
// answered from `unionAnswers` (the position of the item; -1 cancels), files
// are never opened by another program, numbers are written the Polish way.
class ChartWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetProgramFile(QStringLiteral(RELAVO_BUILD_DIR) + "/proavix");
        manager = std::make_unique<TFormManager>();
        SprawdzNowaWersja = false;
        picker = new TFormListaOsobGQ(manager.get());
        settings = new TFormUtawieniaSzablonYV(manager.get());
        editor = new TFormDrzewo(manager.get());
        boxEditor = new TFormDaneOsobyBasic(manager.get());
        TFormManager::AncestorsChartWindow = &TFormDrzewo::ShowForProject;
        new TFormSelectFont(manager.get());
        new TFormIMG(manager.get());
        previousOpener = Platform::SetShellOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        previousAskUnion = ProjectPersonSets().AskUnion;
        ProjectPersonSets().AskUnion = [this](const UnionChoiceRequest& r) {
            unionQuestions.push_back(r);
            if (unionAnswers.empty())
                return -1;
            const int answer = unionAnswers.front();
            unionAnswers.erase(unionAnswers.begin());
            return answer;
        };
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        GenealogyModel().OtwartyPlik.clear();
        Projekt().SetDefaults(true);
        Projekt().ProbanKsiegaMalzenska = false;
        Projekt().ProbantAddRodzenstwo = false;
    }
    void TearDown() override {
        TFormManager::AncestorsChartWindow = nullptr;
        ProjectPersonSets().AskUnion = previousAskUnion;
        Platform::SetShellOpener(previousOpener);
        QLocale::setDefault(previousLocale);
        manager.reset();
        GenealogyModel().OtwartyPlik.clear();
        Projekt().SetDefaults(true);
    }

    static QString Fixture(const QString& name) { return SourcePath("tests/data/gedcom/" + name); }
    static QString Sample(const QString& extension) {
        return SourcePath("resources/samples/rodzina_nowakow." + extension);
    }
    // The model's ID of a person of a data file: by cross-reference in a
    // GEDCOM file ("I1"), else the number itself.
    static int PersonId(const QString& file, const QString& person) {
        VK_Baza& model = GenealogyModel();
        model.Open(file, true, DownloadFolder);
        if (!model.IsGedcomSource())
            return person.toInt();
        const VK_Osoba* p = model.FindPerson(-1, "@" + person + "@");
        return p ? p->ID : -1;
    }
    // The chart person's data-file ID in a box; -1 for an empty box.
    static int BoxPerson(qint64 number, int kind) {
        const YV_Osoba* p = Projekt().OsobyWykresu.FindPerson(number, kind);
        return p ? p->OsobaID : -1;
    }

    // The settings window shown as the editor shows it, without its loop.
    void ShowSettings(int mode) {
        settings->SetMode(mode);
        settings->show();
        QApplication::processEvents();
    }

    // A saved chart project of the view, opened in the editor as "Otwórz"
    // opens it (shown without its modal loop, first activation done).
    void OpenChart(const QString& name, bool marital, int children = 0) {
        GF_WachlarzProjekt& p = Projekt();
        p.SetDefaults(true);
        p.ProbanKsiegaMalzenska = marital;
        p.ProbantAddRodzenstwo = false;
        const char* names[] = {"Ewa", "Jan", "Ola", "Piotr", "Anna", "Adam", "Lena", "Igor", "Zofia"};
        for (int n = 1; n <= children; ++n) {
            YV_Osoba child;
            child.Numer = n;
            child.Type = YV_Osoba::KindChildrenRow;
            child.Imie = names[(n - 1) % 9];
            child.Nazwisko = "Kowalscy";
            p.OsobyWykresu.Add(child);
        }
        p.KsiegaFileName = ProjectsFolder + "/" + name + ".qvx";
        ASSERT_TRUE(ExchangeChartProjectFile(p, false, p.KsiegaFileName, true));
        editor->PrepareShow();
        editor->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !editor->FirstActivation; }, 5000));
        QApplication::processEvents();
    }
    // The paint box point over the middle of a frame, at the view's zoom and pan.
    QPoint FramePoint(int kind, int number) const {
        const GF_WachlarzDraw& engine = WachlarzDraw();
        const FrameObject* f = engine.GetFrame(engine.FindFrameIndex(kind, number));
        EXPECT_NE(f, nullptr) << kind << "/" << number;
        if (!f)
            return {};
        const GFView& view = ScreenView();
        const double x = ((f->X + f->Width / 2) * engine.ScreenScale - view.Pan().x()) * view.Zoom();
        const double y = ((f->Y + f->Height / 2) * engine.ScreenScale - view.Pan().y()) * view.Zoom();
        return QPoint(int(x + view.CentringOffset().x() + view.Margin()),
                      int(y + view.CentringOffset().y() + view.Margin()));
    }
    // Kind and number of the selected frame; (0, 0) for none.
    static std::pair<int, int> Selected() {
        const FrameObject* f = WachlarzDraw().GetFrame(ScreenView().SelectedFrame());
        return f ? std::pair<int, int>{f->Kind, f->Number} : std::pair<int, int>{0, 0};
    }
    void Select(int kind, int number) {
        ScreenView().SetSelectedFrame(WachlarzDraw().FindFrameIndex(kind, number));
    }
    void CloseEditor() {
        editor->Modified = false;
        editor->done(0);
    }

    template <typename T>
    T* Control(QWidget* window, const QString& name) const {
        T* control = window->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    TempHome home;
    ScriptedAnswers answers{Msg::No};
    std::unique_ptr<TFormManager> manager;
    TFormListaOsobGQ* picker = nullptr;
    TFormUtawieniaSzablonYV* settings = nullptr;
    TFormDrzewo* editor = nullptr;
    TFormDaneOsobyBasic* boxEditor = nullptr;
    QStringList opened;
    std::vector<int> unionAnswers;
    std::vector<UnionChoiceRequest> unionQuestions;
    Platform::ShellOpener previousOpener;
    UnionChoiceDialog previousAskUnion;
    QLocale previousLocale;
};
