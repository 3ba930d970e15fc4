/*
 * Keeps a table of rows, each pairing a control with a pointer to a project member, and copies
 * values both ways by walking it in the order of registration. The registering methods fix a row's
 * kind, control class and member type together, and the casts and std::get calls in the copying
 * rely on that match. Rows hold plain pointers, so the controls must live as long as the table is
 * used. The project is passed in for each copy and isn't kept.
 */
#include "ancestors_chart/windows/WizardBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include "core/Globals.h"
#include "core/Utils.h"
#include "projects/windows/ColourPanel.h"
#include "projects/GFWachlarzProjekt.h"

// Each limit applies only when its flag is set; the table's centimetre rows set both.
double CmFromText(const QString& text, double def, bool hasMin, bool hasMax, double min, double max) {
    return StrToFloatBounded(text, def, true, hasMin, hasMax, min, max);
}

// The grouping sign is taken out after formatting, so "1 234,50" becomes "1234,50".
QString CmToText(double value) { return FormatNumber(value, 2).remove(QLocale().groupSeparator()); }

void WizardBindings::Text(QLineEdit* edit, QString GF_WachlarzProjekt::*field) {
    rows_.push_back({Kind::Text, edit, field});
}

// Shares the Text kind with single-line edits; the text helpers tell them apart by the widget's
// class.
void WizardBindings::Memo(QPlainTextEdit* memo, QString GF_WachlarzProjekt::*field) {
    rows_.push_back({Kind::Text, memo, field});
}

void WizardBindings::Cm(QLineEdit* edit, double GF_WachlarzProjekt::*field, double def, CmText text, double min,
                        double max) {
    Row row{Kind::Cm, edit, field, def, true, true, min, max};
    row.cmText = text;
    rows_.push_back(row);
}

// Differs from Cm in its mode alone: FromControls also writes the limited value back into the
// edit.
void WizardBindings::CmLimited(QLineEdit* edit, double GF_WachlarzProjekt::*field, double def, double min,
                               double max) {
    Row row{Kind::Cm, edit, field, def, true, true, min, max};
    row.cmText = CmText::RoundedAndBack;
    rows_.push_back(row);
}

void WizardBindings::Index(QComboBox* combo, int GF_WachlarzProjekt::*field) {
    rows_.push_back({Kind::Index, combo, field});
}

void WizardBindings::Bool(QCheckBox* box, bool GF_WachlarzProjekt::*field) { rows_.push_back({Kind::Bool, box, field}); }

void WizardBindings::Colour(TColourPanel* panel, int GF_WachlarzProjekt::*field) {
    rows_.push_back({Kind::Colour, panel, field});
}

// The integers are held in the row's double members, which represent any 32-bit int exactly, so
// casting them back loses nothing.
void WizardBindings::Count(QComboBox* combo, int GF_WachlarzProjekt::*field, int def, int min, int max) {
    rows_.push_back({Kind::Count, combo, field, double(def), true, true, double(min), double(max)});
}

// A control registered twice yields its first row. The pointer is good only until another row is
// added, since the vector may then move its contents.
const WizardBindings::Row* WizardBindings::Find(const QWidget* control) const {
    for (const Row& row : rows_)
        if (row.control == control)
            return &row;
    return nullptr;
}

namespace {

// The cursor goes to the start so that a long text shows its beginning. A combo takes the text
// only when it is editable, which Count rows therefore need.
void setControlText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(text);
    }
}

// Undoes the line-end change of setControlText: "a\r\nb" is shown as "a\nb" and read back as
// "a\r\nb". A lone "\n" in the field also comes back as "\r\n".
QString controlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    // A memo's lines end with CR LF, as the project file gives them back.
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return QString();
}

}  // namespace

// Controls whose value changes emit their signals as if the user had edited them, so connected
// handlers may run during the filling.
void WizardBindings::ToControls(const GF_WachlarzProjekt& project) const {
    for (const Row& row : rows_) {
        switch (row.kind) {
        case Kind::Text:
            setControlText(row.control, project.*std::get<QString GF_WachlarzProjekt::*>(row.field));
            break;
        case Kind::Cm: {
            // The edit shows two decimals, so a value with more is rounded by a round trip even if
            // nobody types: 1.234 is shown as 1.23 and read back as that.
            const double value = project.*std::get<double GF_WachlarzProjekt::*>(row.field);
            setControlText(row.control, CmToText(value));
            break;
        }
        case Kind::Index: {
            auto* combo = static_cast<QComboBox*>(row.control);
            const int index = project.*std::get<int GF_WachlarzProjekt::*>(row.field);
            // The combo must have its items by now. An index of 7 in a list of five selects
            // nothing, and FromControls would then store -1.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
            break;
        }
        case Kind::Bool:
            static_cast<QCheckBox*>(row.control)->setChecked(project.*std::get<bool GF_WachlarzProjekt::*>(row.field));
            break;
        case Kind::Colour:
            static_cast<TColourPanel*>(row.control)->SetColour(project.*std::get<int GF_WachlarzProjekt::*>(row.field));
            break;
        case Kind::Count:
            setControlText(row.control, QString::number(project.*std::get<int GF_WachlarzProjekt::*>(row.field)));
            break;
        }
    }
}

// Overwrites the field of every row, changed or not; if two rows share a field, the later one
// decides.
void WizardBindings::FromControls(GF_WachlarzProjekt& project) const {
    for (const Row& row : rows_) {
        switch (row.kind) {
        case Kind::Text:
            project.*std::get<QString GF_WachlarzProjekt::*>(row.field) = controlText(row.control);
            break;
        case Kind::Cm: {
            const double value =
                CmFromText(controlText(row.control), row.def, row.hasMin, row.hasMax, row.min, row.max);
            project.*std::get<double GF_WachlarzProjekt::*>(row.field) = value;
            // With limits 0.5 to 10, a typed 25 is stored as 10 and the edit is corrected to
            // match. In the Rounded mode the edit keeps the typed 25 until the next ToControls.
            if (row.cmText == CmText::RoundedAndBack)
                setControlText(row.control, CmToText(value));
            break;
        }
        case Kind::Index:
            project.*std::get<int GF_WachlarzProjekt::*>(row.field) = static_cast<QComboBox*>(row.control)->currentIndex();
            break;
        case Kind::Bool:
            project.*std::get<bool GF_WachlarzProjekt::*>(row.field) = static_cast<QCheckBox*>(row.control)->isChecked();
            break;
        case Kind::Colour:
            project.*std::get<int GF_WachlarzProjekt::*>(row.field) = static_cast<TColourPanel*>(row.control)->Colour();
            break;
        case Kind::Count:
            project.*std::get<int GF_WachlarzProjekt::*>(row.field) =
                StrToIntBounded(controlText(row.control), int(row.def), row.hasMin, row.hasMax, int(row.min),
                                int(row.max));
            break;
        }
    }
}
