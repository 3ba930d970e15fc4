#pragma once
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "PersonPickerTestSupport.h"
#include "TestSupport.h"
#include "UiScript.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "projects/windows/FormIMG.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormPoleTekstowe.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// A book edition started with a fresh home as the program starts it: the
// main window, the person picker, the book wizard and the small windows it
// uses, with "Nowy"'s hook set. Files are never opened by another program.
class BookWindows : public ::testing::Test {
protected:
    // "orvalis" (UQ) or "nestoria" (QJ), with the program's arguments.
    void Start(const QString& programName, const QStringList& arguments = {}) {
        Platform::SetProgramFile(QStringLiteral(RELAVO_BUILD_DIR) + "/" + programName);
        manager = std::make_unique<TFormManager>(arguments);
        SprawdzNowaWersja = false;
        picker = new TFormListaOsobGQ(manager.get());
        wizard = new TFormSzablonWybor(manager.get());
        new TFormSelectFont(manager.get());
        new TFormIMG(manager.get());
        new TFormPoleTekstowe(manager.get());
        TFormManager::BookWizardWindow = &TFormSzablonWybor::ShowForProject;
        previousOpener = Platform::SetShellOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        GenealogyModel().OtwartyPlik.clear();
    }
    void TearDown() override {
        TFormManager::BookWizardWindow = nullptr;
        Platform::SetShellOpener(previousOpener);
        manager.reset();
        GenealogyModel().OtwartyPlik.clear();
    }

    // The wizard shown for a new project with the edition's defaults, as
    // "Nowy" leaves it (without the modal loop).
    void OpenNew() {
        Projekt().VKAtr.clear();  // the attribute lines outlive a reset
        Projekt().SetDefaults(true);
        wizard->show();
    }

    // A new project of the edition on the sample Kinmara file, with the
    // probant of that ID chosen.
    void OpenNewOnSample(const QString& edition, int probant) {
        Start(edition);
        OpenNew();
        ChooseDataFile(Sample("vk8"));
        Projekt().ProbantID = probant;
        wizard->ChooseProbant(true);
    }

    static QString Sample(const QString& extension) {
        return SourcePath("resources/samples/rodzina_nowakow." + extension);
    }
    QString ProjectFile(const QString& name) const { return ProjectsFolder + "/" + name + "." + ProjectExtension; }

    template <typename T>
    T* Control(const QString& name) const {
        T* control = wizard->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // The picker's row of a person chosen as a user would with "Wybierz":
    // by ID in a Kinmara file, by cross-reference number in a GEDCOM file.
    void PickPerson(int id) { PickListedPerson(*picker, id); }

    // Chooses the probant through "Wybierz ..." and the picker.
    void ChooseInPicker(int id) {
        UiScript script;
        script.Then([this] { return picker->isVisible(); }, [this, id] { PickPerson(id); });
        script.Start();
        wizard->AdvGlowButtonWybierzProbant->click();
        EXPECT_TRUE(script.Done());
    }

    // A data file chosen with "Zmień ..." through the file dialog.
    void ChooseDataFile(const QString& file) {
        answers.Push(Msg::Ok, file);
        wizard->AdvGlowButton8->click();
    }

    TempHome home;
    ScriptedAnswers answers{Msg::No};
    std::unique_ptr<TFormManager> manager;
    TFormListaOsobGQ* picker = nullptr;
    TFormSzablonWybor* wizard = nullptr;
    QStringList opened;
    Platform::ShellOpener previousOpener;
};
