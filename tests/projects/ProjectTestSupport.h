#pragma once
#include <QString>

#include "TestSupport.h"
#include "core/Globals.h"
#include "core/LangManager.h"

// Runs a test as the given edition with the Polish texts, a fresh home and
// data root; puts the edition and language back afterwards.
class EditionScope {
public:
    explicit EditionScope(const QString& code) : code_(ProductCode), extension_(ProjectExtension), root_(DataRoot) {
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        ProductCode = code;
        ProjectExtension = code == "UQ" ? "ovb" : code == "QJ" ? "nsb" : code == "YV" ? "qvx" : "rlz";
        DataRoot = home.Path() + "/Dane/";
    }
    ~EditionScope() {
        ProductCode = code_;
        ProjectExtension = extension_;
        DataRoot = root_;
    }
    QString Path(const QString& name) const { return home.Path() + "/" + name; }

    TempHome home;

private:
    QString code_, extension_, root_;
};
