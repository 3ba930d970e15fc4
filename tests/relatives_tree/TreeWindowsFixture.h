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

#include "TestSupport.h"
#include "core/Globals.h"
#include "database/TDM.h"
#include "platform/Paths.h"
#include "projects/FormManager.h"
#include "projects/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/FormGenerowaniePDF.h"
#include "relatives_tree/FormUtawieniaAffinor.h"
#include "sources/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// What a person does with modal windows, one step after another: each step
// waits (polled from the event loop, also inside nested modal loops) until
// its condition holds, then acts. A script that is not done within its
// time closes every modal window, so that a failing test never hangs.
class UiScript {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    explicit UiScript(int timeoutMs = 20000) : timeoutMs_(timeoutMs) {
        timer_.setInterval(15);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }
    void Then(Condition when, Action what) { steps_.push_back({std::move(when), std::move(what)}); }
    void Start() {
        clock_.start();
        timer_.start();
    }
    bool Done() const { return steps_.empty(); }
    bool TimedOut() const { return timedOut_; }

private:
    void poll() {
        if (clock_.elapsed() > timeoutMs_) {
            if (!timedOut_)
                ADD_FAILURE() << "a window step did not come within the time, " << steps_.size() << " steps left";
            timedOut_ = true;
            steps_.clear();
            // One modal window after another, until the test's call returns.
            if (QWidget* modal = QApplication::activeModalWidget())
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(0);
            return;
        }
        if (steps_.empty() || !steps_.front().first())
            return;
        Action action = std::move(steps_.front().second);
        steps_.pop_front();
        // The action may open a modal window, in whose loop the later
        // steps run: it goes out of this timer's call, since a timer never
        // fires again while its own call runs.
        QTimer::singleShot(0, &timer_, std::move(action));
    }

    QTimer timer_;
    QElapsedTimer clock_;
    std::deque<std::pair<Condition, Action>> steps_;
    int timeoutMs_;
    bool timedOut_ = false;
};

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
    void PickPerson(int id) {
        const QString xref = QStringLiteral("@I%1@").arg(id);
        picker->ListViewOsoby->clearSelection();
        for (int row = 0; row < picker->ListViewOsoby->topLevelItemCount(); ++row)
            if (GenealogyModel().IsGedcomSource() ? picker->RowPerson(row).GedcomId == xref
                                                  : picker->RowPerson(row).ID == id)
                picker->ListViewOsoby->topLevelItem(row)->setSelected(true);
        picker->wybierzOsobe();
    }

    bool withGeneration = true;
    TempHome home;
    ScriptedAnswers answers{Msg::No};
    std::unique_ptr<TFormManager> manager;
    TFormListaOsobGQ* picker = nullptr;
    TFormUtawieniaAffinor* settings = nullptr;
    TFormGenerowaniePDF* generation = nullptr;
};
