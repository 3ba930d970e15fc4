#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "TestSupport.h"
#include "book/GFWachlarzDraw.h"
#include "book/PageRoom.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/FileTemplates.h"
#include "projects/GFWachlarzProjekt.h"

// An engine run on a fresh project of a book edition with its defaults
// (A4, margins 2.5 / 1.5 / 1.5 / 1.5 cm), the Polish texts and the built
// program folder (textures, template pictures); everything global is put
// back afterwards.
class EngineRun {
public:
    explicit EngineRun(const QString& code = QStringLiteral("UQ"))
        : code_(ProductCode), extension_(ProjectExtension), folder_(ProgramFolder), root_(DataRoot) {
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        ProductCode = code;
        ProjectExtension = code == "UQ" ? "ovb" : code == "QJ" ? "nsb" : code == "YV" ? "qvx" : "rlz";
        ProgramFolder = ProgramFolderPath(QString());
        DataRoot = home.Path() + "/Dane/";
        FileTemplates().Clear();
        FileTemplates().Folder = ProgramFolderPath("IMG/");
        FileTemplates().Haslo = QString::fromLatin1(TemplatePassPhrase());
        project.SetDefaults(true);
        engine.BeginRun(project);
    }
    ~EngineRun() {
        engine.EndRun();
        FileTemplates().Clear();
        ProductCode = code_;
        ProjectExtension = extension_;
        ProgramFolder = folder_;
        DataRoot = root_;
    }
    PdfLibrary& pdf() { return *engine.Pdf; }
    // The selected page at 72 dpi.
    QImage Render() { return engine.Pdf->RenderPage(engine.Pdf->SelectedPage(), 72); }
    // The document written so far, saved as `name` in the home folder: its
    // path, or "" after a failure that names the reason.
    QString Save(const QString& name) {
        const QString path = home.Path() + '/' + name;
        QString reason;
        if (engine.SaveDocument(path, reason))
            return path;
        ADD_FAILURE() << "not saved: " << path.toStdString() << ": " << reason.toStdString();
        return QString();
    }

    TempHome home;
    GF_WachlarzProjekt project;
    GF_WachlarzDraw engine;

private:
    QString code_, extension_, folder_, root_;
};

// Sets the project's page to `width` × `height` cm, or, when the page rule
// refuses that page for the book, to the page its refusal names.
inline void UsePageTheRuleTakes(GF_WachlarzProjekt& project, double width, double height) {
    project.Szerokosc = width;
    project.Wysokosc = height;
    const QString refusal = BookPageRoomProblem(project);
    if (refusal.isEmpty())
        return;
    ASSERT_TRUE(PageNamedByRefusal(refusal, project.Szerokosc, project.Wysokosc)) << refusal.toStdString();
    EXPECT_EQ(BookPageRoomProblem(project), QString());
}
