#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ancestors_chart/windows/WizardBindings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TColourPanel;

// What the controls of a settings window's grids report to the window.
struct SettingsWindowHooks {
    QWidget* window = nullptr;           // receives the controls' signals
    WizardBindings* bindings = nullptr;  // binds each control to its project field
    std::vector<QLabel*>* cmUnits = nullptr;  // the " cm" labels, hidden until the window first shows
    std::function<void()> changed;             // any control changed
    std::function<void(TColourPanel*)> colourChosen;  // a colour panel took a colour; empty: changed
};

// Rows of one grid of a settings window (the book wizard, the chart
// settings): a label, the control, and beside it the font button and colour
// panel or the spin arrows and unit of a centimetre edit. Every control is
// named as the program names it and bound to its project field (none for a
// null field).
class SettingsGrid {
public:
    using P = GF_WachlarzProjekt;

    SettingsGrid(SettingsWindowHooks hooks, QWidget* page);

    template <typename T>
    T* named(T* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    QLabel* label(const QString& caption, QWidget* buddy);
    void changes(QLineEdit* edit);

    QLineEdit* text(const QString& caption, const char* name, QString P::*field);
    QPlainTextEdit* memo(const QString& caption, const char* name, QString P::*field, int height = 70);
    TColourPanel* colourPanel(const char* name, int P::*field);
    TColourPanel* colour(const QString& caption, const char* name, int P::*field);
    // A font spec edit with its "..." button (both carry the tag) and colour
    // panel; withSize: the spec holds the font's size too.
    QLineEdit* font(const QString& caption, const char* name, QString P::*field, const char* colourName,
                    int P::*colourField, int tag, bool withSize);
    // A centimetre edit with its up/down arrows (steps within min and max) and the unit.
    QLineEdit* cm(const QString& caption, const char* name, double P::*field, double def = 2.0,
                  double min = FieldLimits::LeastCm, double max = FieldLimits::MostCm,
                  WizardBindings::CmText kind = WizardBindings::CmText::Rounded);
    QComboBox* combo(const QString& caption, const char* name, const QStringList& items, int P::*field,
                     bool editable = false);
    QCheckBox* check(const QString& caption, const char* name, bool P::*field);

    // A widget across the whole row.
    void wide(QWidget* widget);
    // A row of several controls in one cell, spaced as the grid's columns.
    QHBoxLayout* controlsRow();
    // The rows keep to the top; the label column keeps the width of its
    // widest label, also while that label's row is hidden.
    void end();
    // The width of the widest label of the label column.
    int labelColumnWidth() const;

    QWidget* page;
    QGridLayout* grid;
    int row = 0;

private:
    QWidget* spin(QLineEdit* edit, const char* name, double min, double max);

    SettingsWindowHooks hooks_;
};

// The grids of one page start their fields at one x: each label column
// takes the widest of them.
void AlignLabelColumns(std::initializer_list<SettingsGrid*> grids);

// The items of a percentage combo: "0 %", "10 %" ... "100 %" (a stored
// value is the item's index × 10).
QStringList PercentItems();

// Shows or hides a control with the label that names it (its buddy), so
// that no label stands alone.
void SetVisibleWithLabel(QWidget* control, bool visible);

// One click of a centimetre edit's arrows: a step up or down within the
// edit's limits.
void SpinCmEdit(QLineEdit* edit, bool up);

// A font button's click: the font window edits the spec of the edit beside
// the button with the same tag. True when the user took a font.
bool ChooseFontOfButton(QWidget* button);
