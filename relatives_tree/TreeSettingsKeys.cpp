/*
 * Holds the table of relatives-tree settings and the rules for turning their values into stored
 * text and back into range. The table is built once; the lookup by name, the defaults and the
 * bounding all rest on it. Text typed into a number edit passes through NumberKeyValue, which
 * reads and limits it, and is then stored as whole hundredths. Values that come from a project
 * file are instead limited as stored integers by BoundTreeSettings. The Add functions append
 * finished settings to a project's list, so the order of the calls is the order in the list.
 */
#include "relatives_tree/TreeSettingsKeys.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/TextConversion.h"
#include "platform/Fonts.h"
#include "projects/FieldLimits.h"
#include "relatives_tree/PlotterRolls.h"

namespace {

using K = TreeKeyKind;

// After the kind come the default text, the Written value, Min and Max. Default and Written may
// differ: StartPageHeaderTop shows 2 when the key is absent, but 3 is written when its edit holds
// no number. Index and Roll rows fill Written with 0 just to reach their limits, and
// BoundedTreeKeyValue uses those limits to clamp. A row's place matters, as it sets the order in
// which the settings are written.
std::vector<TreeKeySpec> makeKeys() {
    return {
        // Title page content
        {"StartPageShow", K::Bool, "Y"},
        {"StartPageHeaderText", K::Text, ""},
        {"StartPageHeader2Text", K::Text, ""},
        {"StartPageLogo", K::Text, ""},
        {"StartPageOpis", K::Text, ""},
        {"StartPageSentencja", K::Text, ""},
        {"StartPageShowLineSeparation", K::Bool, "Y"},
        // Title page fonts and colours
        {"StartPageHeaderFont", K::Font, "36pt, pogrubienie"},
        {"StartPageHeader2Font", K::Font, "24pt"},
        {"StartPageOpisFont", K::Font, "12pt"},
        {"StartPageSentencjaFont", K::Font, "12pt"},
        {"StartPageHeaderFontColor", K::Colour, "0"},
        {"StartPageHeader2FontColor", K::Colour, "0"},
        {"StartPageOpisFontColor", K::Colour, "0"},
        {"StartPageSentencjaFontColor", K::Colour, "0"},
        // Title page measures, cm
        {"StartPageHeaderTop", K::Number, "2", 3, 0, 10},
        {"StartPageHeader2Top", K::Number, "1", 1, 0, 10},
        {"StartPagePageWidth", K::Number, "40", 40, 30, 100},
        {"StartPagePageMarginLR", K::Number, "3", 3, 2, 10},
        {"StartPagePageMarginTB", K::Number, "3", 3, 2, 10},
        {"StartPagePictureH", K::Number, "30", 30, 2, 100},
        {"StartPageSpacePictureOpis", K::Number, "2", 2, 0, 20},
        {"StartPageSpaceSentencjaMetryka", K::Number, "1", 1, 0, 20},
        // Page margins, lines, spacing and box sizes (LiniaGrubosc and
        // FrameMarginY in mm, the others in cm)
        {"PageMarginLeft", K::Number, "2", 2, 2, 10},
        {"PageMarginBottom", K::Number, "2", 2, 2, 10},
        {"PageMarginTop", K::Number, "2", 2, 2, 10},
        {"PageMarginRight", K::Number, "2", 2, 2, 10},
        {"LiniaGrubosc", K::Number, "0.5", 0.5, 0.1, 2},
        {"OdstepPokolenia", K::Number, "1", 1, 1, 5},
        {"OdstepOsoby", K::Number, "1", 1, 1, 5},
        {"SzerokoscPicture", K::Number, "1.5", 1.5, 1, 5},
        {"WysokoscPicture", K::Number, "1.5", 1.5, 1, 5},
        {"FrameWidthMin", K::Number, "1", 1, 1, 5},
        {"FrameHeightMin", K::Number, "1", 1, 1, 3},
        {"FrameMarginY", K::Number, "0.5", 0.5, 0, 3},
        // Combo boxes
        {"PictureAligmentTopCenter", K::Index, "0", 0, 0, 1},
        {"PictureStyle", K::Index, "2", 0, 0, 2},
        {"PageDopasujWysokosc", K::Roll, "1", 0, 0, double(UTILfunRolkiPloter::WidestRoll())},
        {"WyroznijZakres", K::Index, "1", 0, 0, 2},
        {"SentencjaWyrownanie", K::Index, "1", 0, 0, 2},
        {"MetrykaWyrownanie", K::Index, "0", 0, 0, 2},
        // Person data
        {"PokazDaneOsobyImieNazwwiskoLinia", K::Bool, "N"},
        {"PokazDaneOsobyImieFirst", K::Bool, "Y"},
        {"PokazDaneOsobyUkryjDane", K::Bool, "N"},
        {"PokazDaneOsobyImieNazwwiskoTylkoRodowe", K::Bool, "N"},
        {"PokazDaneOsobyTytul", K::Bool, "Y"},
        {"PokazDaneOsobySuffix", K::Bool, "N"},
        {"PokazID", K::Bool, "Y"},
        {"PokazIDUser", K::Bool, "N"},
        // Photos
        {"PokazPictureNie", K::Bool, "N"},
        {"PokazPictureTak", K::Bool, "Y"},
        {"PokazPictureTakAvatar", K::Bool, "N"},
        {"PokazPictureTylkoAvatar", K::Bool, "N"},
        // Dates, places and unions
        {"PokazUrMiejsce", K::Bool, "Y"},
        {"PokazUrTylkoRokZma", K::Bool, "N"},
        {"PokazUrTylkoRokZyj", K::Bool, "N"},
        {"PokazZgMiejsce", K::Bool, "Y"},
        {"PokazPochowekMiejsce", K::Bool, "Y"},
        {"PokazZgTylkoRok", K::Bool, "N"},
        {"PokazZwMiejsce", K::Bool, "N"},
        {"PokazZwTylkoRok", K::Bool, "N"},
        {"PokazZwZakonczenie", K::Bool, "Y"},
        // Photo place, lines and box font
        {"ZdjecieZLewej", K::Bool, "Y"},
        {"ZdjecieTop", K::Bool, "N"},
        {"LinieProste", K::Bool, "Y"},
        {"LinieKrzywe", K::Bool, "N"},
        {"RamkiFontName", K::Font, "10pt"},
        {"RamkiFontNameBoldOnlyFirstLinex", K::Bool, "N"},
        {"RamkiFontColor", K::Colour, "0"},
        // Frames of women, men and unions
        {"RamkaKFillStyle", K::Index, "0", 0, 0, 2},
        {"RamkaKFillColor1", K::Colour, "16767487"},
        {"RamkaKFillColor2", K::Colour, "16777215"},
        {"RamkaKFillTransparent", K::Index, "5", 0, 0, 10},
        {"RamkaKBorderColor", K::Colour, "8421504"},
        {"RamkaMFillStyle", K::Index, "0", 0, 0, 2},
        {"RamkaMFillColor1", K::Colour, "16768443"},
        {"RamkaMFillColor2", K::Colour, "16777215"},
        {"RamkaMFillTransparent", K::Index, "5", 0, 0, 10},
        {"RamkaMBorderColor", K::Colour, "8421504"},
        {"RamkaZFillStyle", K::Index, "0", 0, 0, 2},
        {"RamkaZFillColor1", K::Colour, "12902911"},
        {"RamkaZFillColor2", K::Colour, "16777215"},
        {"RamkaZFillTransparent", K::Index, "5", 0, 0, 10},
        {"RamkaZBorderColor", K::Colour, "8421504"},
        // Alignment, highlight and grouping
        {"RamkiOsobAlignmentH", K::Index, "1", 0, 0, 2},
        {"RamkiOsobAlignmentV", K::Index, "1", 0, 0, 1},
        {"RamkaSelectPersonColor", K::Colour, "255"},
        {"ChildSameRank", K::Bool, "Y"},
        {"GrupujFamily", K::Bool, "Y"},
    };
}

void appendChecked(XJ_AtrList& list, const QString& name, const QString& value) {
    // AddProjectAttribute tells the user about a name that is there already.
    AddProjectAttribute(list, name, value);
}

}  // namespace

// Puts the face in front of the size and styles, so "36pt, pogrubienie" becomes the title face
// followed by ", 36pt, pogrubienie". The title page's other two fonts, for StartPageOpis and
// StartPageSentencja, take the text face.
QString TreeDefaultFontSpec(const QString& key, const QString& sizeAndStyles) {
    const bool title = key == QLatin1String("StartPageHeaderFont") || key == QLatin1String("StartPageHeader2Font");
    return (title ? Fonts::TitleFace() : Fonts::TextFace()) + QStringLiteral(", ") + sizeAndStyles;
}

const std::vector<TreeKeySpec>& TreeSettingsKeys() {
    // Built on the first call and constant afterwards, so pointers to its entries stay valid for
    // the rest of the run; FindTreeKey depends on this.
    static const std::vector<TreeKeySpec> keys = makeKeys();
    return keys;
}

const TreeKeySpec* FindTreeKey(const QString& name) {
    // Asked for at every setting the drawing reads.
    static const QHash<QString, const TreeKeySpec*> byName = [] {
        QHash<QString, const TreeKeySpec*> keys;
        // The hash stores addresses of the table's own entries, which is why the loop variable
        // must be a reference: a copy would leave dangling pointers.
        for (const TreeKeySpec& key : TreeSettingsKeys())
            keys.insert(QString::fromLatin1(key.Name), &key);
        return keys;
    }();
    return byName.value(name, nullptr);
}

// Names outside the table are left alone, as are Bool, Text and Font values, even when their text
// happens to be an integer. An OdstepOsoby of "900" becomes "500", since its maximum is 5 cm.
void BoundTreeSettings(XJ_AtrList& list) {
    for (XJ_ATR& entry : list) {
        const TreeKeySpec* key = FindTreeKey(entry.Nazwa);
        int value = 0;
        // A value that is no integer stays: the getters tell it.
        if (!key || !TryStrToInt(entry.Wartosc, value))
            continue;
        const int bounded = BoundedTreeKeyValue(*key, value);
        // The text is rewritten just when the number changes, so a value within range keeps its
        // spelling.
        if (bounded != value)
            entry.Wartosc = QString::number(bounded);
    }
}

int BoundedTreeKeyValue(const TreeKeySpec& key, int stored) {
    switch (key.Kind) {
    // The limits are scaled and truncated in the same way as the values, so one that the window
    // stores at its limit passes unchanged. LiniaGrubosc, 0.1 to 2 mm, is kept within 10 and 200.
    case TreeKeyKind::Number:
        // Stored times 100, as NumberKeyStoredValue writes it.
        return int(std::clamp<double>(stored, std::trunc(key.Min * 100), std::trunc(key.Max * 100)));
    case TreeKeyKind::Index:
    case TreeKeyKind::Roll:
        return std::clamp(stored, int(key.Min), int(key.Max));
    case TreeKeyKind::Colour:
        return std::clamp(stored, FieldLimits::LeastColour, FieldLimits::MostColour);
    default:
        return stored;
    }
}

// The named keys are tested first because their table entries are empty. These texts, the picture
// path and the font faces are worked out at each call; in the table, which is built once, they
// would stay as they were at its first use.
QString TreeKeyDefaultText(const TreeKeySpec& key) {
    const QString name = QLatin1String(key.Name);
    if (name == QLatin1String("StartPageHeaderText"))
        return GetText(QStringLiteral("PDF_HEADER_TEXT_") + ProductCode);
    if (name == QLatin1String("StartPageHeader2Text"))
        return GetText(QStringLiteral("PDF_HEADER2_TEXT_") + ProductCode);
    if (name == QLatin1String("StartPageLogo"))
        return ProgramFolder + QStringLiteral("/IMG/tree.jpg");
    if (key.Kind == TreeKeyKind::Font)
        return TreeDefaultFontSpec(name, QString::fromUtf8(key.Default));
    return QString::fromUtf8(key.Default);
}

double NumberKeyValue(const QString& editText, const TreeKeySpec& key) {
    // A value that cannot be read is the key's written default; one that
    // can is taken without its sign and kept in range.
    const double unreadable = std::nan("");
    // NaN marks a failed reading because every ordinary number, 0 included, could be a real entry.
    // The text is tried as typed first, and then with commas turned into points.
    double value = TextToFloat(editText, unreadable);
    if (std::isnan(value))
        value = TextToFloat(QString(editText).replace(QLatin1Char(','), QLatin1Char('.')), unreadable);
    if (std::isnan(value))
        value = key.Written;
    // The sign goes before the range is applied: "-3" for PageMarginLeft gives 3, whereas clamping
    // first would give the minimum of 2. The Written value passes through the same two steps.
    value = std::fabs(value);
    return std::min(std::max(value, key.Min), key.Max);
}

// The product is cut, not rounded. 0.29 has no exact binary form and times 100 falls just below
// 29, hence 28; rounding would store a different number for the same text.
int NumberKeyStoredValue(const QString& editText, const TreeKeySpec& key) {
    return static_cast<int>(std::trunc(NumberKeyValue(editText, key) * 100));
}

QString NumberKeyDisplayText(double value) {
    QLocale locale;
    // Group separators are left out because NumberKeyValue turns commas into points, and a
    // grouping comma would then look like a second decimal mark.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

// "Y" and "N" are the same spellings that the table's Bool defaults use.
void AddBoolSetting(XJ_AtrList& list, const QString& name, bool flag) {
    appendChecked(list, name, flag ? QStringLiteral("Y") : QStringLiteral("N"));
}

void AddIntSetting(XJ_AtrList& list, const QString& name, int value) {
    appendChecked(list, name, QString::number(value));
}

// Unlike NumberKeyStoredValue, this neither drops the sign nor applies a key's range, so the
// caller must pass a value that is already limited. 1.5 with a multiplier of 100 is stored as
// "150", and -0.129 as "-12". The 64-bit conversion leaves room for products beyond the range of
// int.
void AddNumberSetting(XJ_AtrList& list, const QString& name, double value, int multiplier) {
    appendChecked(list, name, QString::number(static_cast<qint64>(std::trunc(value * multiplier))));
}
