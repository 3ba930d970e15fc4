#pragma once
#include <QDialog>
#include <QStringList>

#include "projects/FontSpecText.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The font chooser "Wybór czcionki": reads a font spec text into its
// controls, previews the font and writes a new spec back. A name that is
// not installed here keeps its place in the spec; the preview shows the
// face that draws it (Fonts::DrawingFamily) and a line below names it. The caller sets
// the spec, shows the window modally (1: "OK", 2: "Anuluj" or Escape) and
// on 1 takes GetFontSpec / GetFontNameWithStyles; the window never changes
// a caller's text itself. Controls not named in a spec keep the state of
// the previous use.
class TFormSelectFont : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelectFont(QWidget* parent = nullptr);
    ~TFormSelectFont() override;

    // showSize false hides the size (fonts that have no size of their own).
    void SetFontSpec(const QString& spec, bool showSize);
    QString GetFontSpec() const;
    QString GetFontNameWithStyles() const;

    void ListBoxChcionkiClick();
    void AdvComboBoxFontSizeChange();  // the preview
    void AdvEditFontNameKeyUp();       // typing: prefix search in the list
    void AdvEditFontNameKeyDown(int key);
    void reject() override { done(2); }

    QListWidget* ListBoxChcionki = nullptr;
    QLineEdit* AdvEditFontName = nullptr;
    QComboBox* AdvComboBoxFontSize = nullptr;
    QCheckBox* AdvOfficeCheckBoxPogrubienie = nullptr;
    QCheckBox* AdvOfficeCheckBoxPochylenie = nullptr;
    QCheckBox* AdvOfficeCheckBoxPodkreslenie = nullptr;  // never visible
    QGroupBox* GroupBoxPodglad = nullptr;
    QLabel* LabelPodglad = nullptr;
    QLabel* LabelCzcionkaZastepcza = nullptr;  // the face drawing a name not installed
    QPushButton* AdvGlowButtonOK = nullptr;
    QPushButton* AdvGlowButtonAnuluj = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FontSpecParts parts() const;
    int installedIndex(const QString& name) const;  // -1 when not installed
    int prefixIndex(const QString& text) const;     // -1 when none
    void selectEntry(int row);
};

// The program's font chooser (the first one created); null before.
extern TFormSelectFont* FormSelectFont;
