#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The one way the program shows information, errors and questions and asks
// for a folder or a file. Windows and logic call it; tests install an
// answerer so that nothing ever waits for a person.
namespace Msg {

enum class Kind { Information, Error, YesNo, YesNoCancel, TaskChoice, Folder, OpenFile, Text, RadioChoice, WarningList };

// Results of the question boxes (the values of the usual modal results).
enum Answer { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Request {
    Kind kind = Kind::Information;
    QString caption;
    QString text;
    QStringList choices;   // task-dialog buttons, radio items, file filters or a warning's list
    QString initial;       // folder, file name or text to start from
    int defaultChoice = 0;
};

// An answer: an Answer value for boxes, the index of the chosen button for a
// task dialog and of the chosen item for a radio choice (-1 when cancelled), and the chosen path or text in `text`
// (empty when cancelled).
struct Reply {
    int result = None;
    QString text;
};

using Answerer = std::function<Reply(const Request&)>;

// The answer when no one is there to give it: OK to a message, No to a
// Yes/No question, Cancel to a question that offers it (its No may throw
// work away: "Save the changes?"), nothing chosen (Cancel, -1, an empty
// path or text) otherwise.
Reply UnattendedReply(const Request& request);

// Installs the answerer that replaces the real boxes; an empty function puts
// the real boxes back. Returns the previous answerer.
Answerer SetAnswerer(Answerer answerer);

// The real boxes, which the window layer installs at start
// (`Msg::InstallMessageBoxes`, platform/windows/MessageBoxes.h). Without
// them (a probe, a program without windows) every request gets its
// `UnattendedReply`. Returns the previous boxes.
Answerer SetBoxes(Answerer boxes);

// The caption of question boxes: the language text of the key "UWAGA",
// supplied by the language manager through SetQuestionCaptionSource.
QString QuestionCaption();
void SetQuestionCaptionSource(std::function<QString()> source);

// The texts of the boxes' buttons (OK, Yes, No, Cancel) in the interface
// language, supplied by the language manager through SetButtonTextSource;
// "" leaves Qt's own text on the button.
QString ButtonText(Answer button);
void SetButtonTextSource(std::function<QString(Answer)> source);

void ShowMessage(const QString& text);
void ShowError(const QString& text);
// A warning of many items (the problems found in a file): the heading, and
// below it every item in a list that scrolls when it is longer than the box.
void ShowWarningList(const QString& heading, const QStringList& items);
// Whether a request only tells something (information, an error, a
// warning's list), and what it says as one text: its text, then each item
// of a warning's list on a line of its own (for answerers that write the
// messages down).
bool IsMessage(Kind kind);
QString FullText(const Request& request);
// Yes or No.
int AskYesNo(const QString& text);
// Yes, No or Cancel.
int AskYesNoCancel(const QString& text);
// A task dialog: returns the index of the chosen button, -1 when closed.
int TaskChoice(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton = 0);
// A question with one radio item per choice (the `preselected` one checked)
// and the buttons OK and Cancel: the index of the checked item after OK, -1
// after Cancel or closing.
int RadioChoice(const QString& caption, const QString& text, const QStringList& items, int preselected = 0);
// Folder, file and text choices: the chosen value, or "" when cancelled.
QString AskFolder(const QString& caption, const QString& title, const QString& start = QString());
QString AskOpenFile(const QString& caption, const QString& filter, const QString& start = QString());
QString AskText(const QString& caption, const QString& prompt, const QString& initial, bool* accepted = nullptr);

}  // namespace Msg
