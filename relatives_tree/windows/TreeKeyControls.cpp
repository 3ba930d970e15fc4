/*
 * Carries the tree settings between a stored attribute list and the window's controls. Bind ties a
 * control to a settings key, Load fills the bound controls from a list, and Store writes a list
 * from them. Both directions walk TreeSettingsKeys and switch on the key's kind, so a change to
 * how one kind is read needs its counterpart in the other method. A key without a control is
 * skipped by Load but stored with its default.
 */
#include "relatives_tree/windows/TreeKeyControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "projects/windows/ColourPanel.h"
#include "relatives_tree/TreeSettingsKeys.h"
#include "relatives_tree/VKDrzewoSettings.h"

namespace {

// Multi-line edits work with "\n"; the stored texts use CR LF.
QString toStored(const QString& text) {
    // Existing CR LF pairs are reduced first; otherwise "a\r\nb" would come out with a doubled
    // carriage return.
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

QString toEdit(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

// A control of another type is left untouched, and text() below answers an empty string for one.
void setText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(toEdit(text));
}

QString text(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return toStored(memo->toPlainText());
    return QString();
}

}  // namespace

// The key must equal a Name in TreeSettingsKeys, or neither Load nor Store will reach the control.
void TreeKeyControls::Bind(const QString& key, QWidget* control) { controls_.insert(key, control); }

void TreeKeyControls::Load(const XJ_AtrList& list) const {
    VKDrzewoSettings keys;
    // BoundTreeSettings works on this copy, so the caller's list stays as it was.
    keys.Atrybuty = list;
    BoundTreeSettings(keys.Atrybuty);
    for (const TreeKeySpec& spec : TreeSettingsKeys()) {
        const QString name = QLatin1String(spec.Name);
        QWidget* control = controls_.value(name);
        if (!control)
            continue;
        const QString def = TreeKeyDefaultText(spec);
        switch (spec.Kind) {
        case TreeKeyKind::Bool: {
            auto* button = qobject_cast<QAbstractButton*>(control);
            const bool on = keys.GetBool(name, def == QLatin1String("Y"));
            // A radio button is only ever switched on: its group switches
            // the others off.
            if (button && (on || !qobject_cast<QRadioButton*>(button)))
                button->setChecked(on);
            break;
        }
        case TreeKeyKind::Text:
        case TreeKeyKind::Font: {
            QString value;
            keys.GetTextTo(value, name, def);
            setText(control, value);
            break;
        }
        case TreeKeyKind::Colour:
            if (auto* panel = qobject_cast<TColourPanel*>(control))
                panel->SetColour(keys.GetInt(name, def.toInt()));
            break;
        case TreeKeyKind::Index:
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                const int index = keys.GetInt(name, def.toInt());
                // An index outside the box's items falls back to the default: with three items, a
                // stored 5 is not used.
                combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : def.toInt());
            }
            break;
        case TreeKeyKind::Roll:
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                // A value that names no option shows the first one.
                const int index = combo->findData(keys.GetInt(name, def.toInt()));
                combo->setCurrentIndex(index < 0 ? 0 : index);
            }
            break;
        case TreeKeyKind::Number:
            setText(control, NumberKeyDisplayText(keys.GetNumber(name, def.toDouble(), 100)));
            break;
        }
    }
}

void TreeKeyControls::Store(XJ_AtrList& list) const {
    // The list is rebuilt from the controls and defaults alone; old values are not read back, so
    // one held for an unbound key is replaced by the default.
    ClearProjectSettings(list);
    for (const TreeKeySpec& spec : TreeSettingsKeys()) {
        const QString name = QLatin1String(spec.Name);
        const QWidget* control = controls_.value(name);
        const QString def = TreeKeyDefaultText(spec);
        switch (spec.Kind) {
        case TreeKeyKind::Bool: {
            auto* button = qobject_cast<const QAbstractButton*>(control);
            // A missing button counts as on when the default text is "Y", the same test that Load
            // uses.
            AddBoolSetting(list, name, button ? button->isChecked() : def == QLatin1String("Y"));
            break;
        }
        case TreeKeyKind::Text:
        case TreeKeyKind::Font:
            AddProjectAttribute(list, name, control ? text(control) : def);
            break;
        case TreeKeyKind::Colour: {
            auto* panel = qobject_cast<const TColourPanel*>(control);
            AddIntSetting(list, name, panel ? panel->Colour() : def.toInt());
            break;
        }
        case TreeKeyKind::Index:
        case TreeKeyKind::Roll: {
            auto* combo = qobject_cast<const QComboBox*>(control);
            int value = def.toInt();
            // With nothing selected the index is -1 and the default stays. Roll stores the item's
            // data and Index its position, matching how Load looks them up.
            if (combo && combo->currentIndex() >= 0)
                value = spec.Kind == TreeKeyKind::Roll ? combo->currentData().toInt() : combo->currentIndex();
            AddIntSetting(list, name, value);
            break;
        }
        case TreeKeyKind::Number:
            // The default text takes the same path through NumberKeyValue as a typed one.
            AddNumberSetting(list, name, NumberKeyValue(control ? text(control) : def, spec), 100);
            break;
        }
    }
}
