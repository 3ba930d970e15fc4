#pragma once
#include <QApplication>
#include <QPushButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "PersonPickerTestSupport.h"
#include "TestSupport.h"
#include "UiScript.h"
#include "core/Globals.h"
#include "database/TDM.h"
#include "platform/Paths.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/windows/FormGenerowaniePDF.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// The program as started for edition ZT with a fresh home: the main window,
// the person picker, the font chooser, the relatives-tree settings window
// and (unless asked not to) the generation window.
class TreeWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetProgramFile(QStringLiteral(RELAVO_BUILD_DIR) + "/relavo");
        manager = std::make_unique<TFormManager>();
        SprawdzNowaWersja = false;
        picker = new TFormListaOsobGQ(manager.get());
        new TFormSelectFont(manager.get());
        settings = new TFormUtawieniaAffinor(manager.get());
        if (withGeneration)
            generation = new TFormGenerowaniePDF(manager.get());
        TFormManager::RelativesTreeWindow = &TFormUtawieniaAffinor::ShowForProject;
        DM.Loaded = false;
        DM.LastLoadedFile.clear();
    }
    void TearDown() override {
        TFormManager::RelativesTreeWindow = nullptr;
        DM.OnProgress = nullptr;
        manager.reset();
        DM.Loaded = false;
        DM.LastLoadedFile.clear();
    }

    static QString Sample(const QString& extension) {
        return SourcePath("resources/samples/rodzina_nowakow." + extension);
    }
    QString ProjectFile(const QString& name) const { return ProjectsFolder + "/" + name + ".rlz"; }

    // The picker's row of a person (by ID in a Kinmara file, by
    // cross-reference number in a GEDCOM file), chosen as a user would with
    // "Wybierz".
    void PickPerson(int id) { PickListedPerson(*picker, id); }

    bool withGeneration = true;
    TempHome home;
    ScriptedAnswers answers{Msg::No};
    std::unique_ptr<TFormManager> manager;
    TFormListaOsobGQ* picker = nullptr;
    TFormUtawieniaAffinor* settings = nullptr;
    TFormGenerowaniePDF* generation = nullptr;
};
