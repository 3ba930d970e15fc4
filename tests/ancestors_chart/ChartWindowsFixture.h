#pragma once
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "UiScript.h"
#include "ancestors_chart/FormUtawieniaSzablonYV.h"
#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "projects/FileTemplates.h"
#include "projects/FormIMG.h"
#include "projects/FormManager.h"
#include "projects/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/FormListaOsobGQ.h"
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
    QStringList opened;
    std::vector<int> unionAnswers;
    std::vector<UnionChoiceRequest> unionQuestions;
    Platform::ShellOpener previousOpener;
    UnionChoiceDialog previousAskUnion;
    QLocale previousLocale;
};
