#pragma once
#include <QString>
#include <variant>
#include <vector>

#include "projects/FieldLimits.h"

class GF_WachlarzProjekt;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TColourPanel;

// The book wizard's table of controls and project fields: each row copies
// one project field into its control and back, with the conversion of its
// kind. The wizard keeps no settings of its own; the project holds them.
class WizardBindings {
public:
    enum class Kind {
        Text,    // an edit's or memo's text, unchanged (also font specs)
        Cm,      // centimetres: any decimal mark, the row's default, absolute value, limits
        Index,   // a combo's item index, -1 for none
        Bool,    // a check box
        Colour,  // a colour panel
        Count,   // a combo's text as an integer, with default and limits
    };
    // How a centimetre value goes back into its edit.
    enum class CmText {
        Rounded,        // 2 decimals
        RoundedAndBack  // 2 decimals; the limited value is also written back on reading
    };

    using Field = std::variant<QString GF_WachlarzProjekt::*, int GF_WachlarzProjekt::*,
                               bool GF_WachlarzProjekt::*, double GF_WachlarzProjekt::*>;

    struct Row {
        Kind kind = Kind::Text;
        QWidget* control = nullptr;
        Field field;
        double def = 0;
        bool hasMin = false, hasMax = false;
        double min = 0, max = 0;
        CmText cmText = CmText::Rounded;
    };

    void Text(QLineEdit* edit, QString GF_WachlarzProjekt::*field);
    void Memo(QPlainTextEdit* memo, QString GF_WachlarzProjekt::*field);
    // A typed value is kept within min and max, as the edit's arrows keep it
    // (and as a project file's value is, FieldLimits).
    void Cm(QLineEdit* edit, double GF_WachlarzProjekt::*field, double def = 2.0, CmText text = CmText::Rounded,
            double min = FieldLimits::LeastCm, double max = FieldLimits::MostCm);
    void CmLimited(QLineEdit* edit, double GF_WachlarzProjekt::*field, double def, double min, double max);
    void Index(QComboBox* combo, int GF_WachlarzProjekt::*field);
    void Bool(QCheckBox* box, bool GF_WachlarzProjekt::*field);
    void Colour(TColourPanel* panel, int GF_WachlarzProjekt::*field);
    void Count(QComboBox* combo, int GF_WachlarzProjekt::*field, int def, int min, int max);

    void ToControls(const GF_WachlarzProjekt& project) const;
    void FromControls(GF_WachlarzProjekt& project) const;

    const std::vector<Row>& Rows() const { return rows_; }
    // The row of a control; null when it has none.
    const Row* Find(const QWidget* control) const;

private:
    std::vector<Row> rows_;
};

// The conversions of the table.
// A centimetre text: read with "," or "." as the decimal mark; the default
// when empty or unreadable; the absolute value, then the limits.
double CmFromText(const QString& text, double def, bool hasMin = false, bool hasMax = false, double min = 0,
                  double max = 0);
// 2 decimals in the user's number format, without digit grouping (a grouped
// "1 000,00" would not read back): how every centimetre edit shows its value.
QString CmToText(double value);
