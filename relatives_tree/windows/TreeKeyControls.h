#pragma once
#include <QHash>
#include <QString>

#include "projects/ProjectAttributes.h"

class QWidget;

// The controls of the relatives-tree settings window, each bound to the key
// it edits: check boxes and radio buttons (bool keys), line edits (texts,
// fonts, numbers), multi-line edits (texts), combo boxes (indexes; the
// height combo holds its roll values as item data) and colour panels.
// Loading shows every key of the list, or its default when absent; storing
// appends all keys in their write order.
class TreeKeyControls {
public:
    void Bind(const QString& key, QWidget* control);
    QWidget* Control(const QString& key) const { return controls_.value(key); }

    // Shows the list's values, read through the tree's typed getters (a
    // number that is no integer is reported once and shows its default).
    void Load(const XJ_AtrList& list) const;
    // Empties the list and appends every key from its control; number keys
    // are written within their ranges. Keys without a control are written
    // from their defaults.
    void Store(XJ_AtrList& list) const;

private:
    QHash<QString, QWidget*> controls_;
};
