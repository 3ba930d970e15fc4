#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class QObject;
class QWidget;
class XJ_LangManager;

// The captions of a window as the language table keys them, so that the
// translation editor can offer every window's texts. A key is the form
// name, the control's name and the property, joined by "_":
//   "<Form>_Caption"                        the window's title;
//   "<Form>_<Control>_Caption"              a label, button, check or radio
//                                           box, group box, tab (named after
//                                           its page) or menu item;
//   "<Form>_<Control>_HTMLText"             a label showing rich text;
//   "<Form>_<Field>_LabelCaption"           a label whose buddy is the field,
//                                           or that stands before it in a
//                                           form layout (the buddy label of
//                                           a button without text is the
//                                           button's "_Caption");
//   "<Form>_<List>_Column_<n>__Caption"     the header of column n (from 0)
//                                           of a list.
// Texts without a letter (numbers, "...", "▼") and file paths or addresses
// are not captions; neither is the text of a widget marked as data.
struct WindowCaption {
    QString Key;
    QString Text;  // as the window shows it, line breaks as "\n"
};

// The captions of `window` and everything in it (menus included; windows
// of their own inside it are left to their own listing), in the order of
// the window's controls.
std::vector<WindowCaption> ListWindowCaptions(const QWidget& window, const QString& formName);

// Captions that cannot be keyed because the control (or the field of a
// buddy label, or the page of a tab) has no name: one description each,
// such as "QLabel 'Rozmiar'". Empty when every caption has its key.
QStringList UnkeyedWindowCaptions(const QWidget& window);

// Marks a control, menu item or window whose text is data shown by the
// window (a name read from a file, a unit, a sample, a language code), not a
// caption to translate.
void MarkAsDataText(QObject* object);

// The name the form designer gives a menu item: the letters and digits of
// its caption that are plain ASCII, followed by "1" ("Usuń aktualną
// wartość" gives "Usuaktualnwarto1").
QString MenuItemName(const QString& caption);

// A caption in the language table's form: quoted, inner quotes doubled,
// line breaks as "\n".
QString CaptionTableValue(const QString& text);

// What is wrong with a caption's section in the language table: "" when
// the table has a 'UI' section for the key whose Polish text is the
// caption; otherwise "no section", "not a caption section" or the Polish
// text the section holds instead.
QString CaptionSectionProblem(const XJ_LangManager& lang, const WindowCaption& caption);
