/*
 * Turns each message or question of the program into a Request and hands it to whichever handler
 * is set. The Show, Ask and Choice functions differ in the kind and fields they fill in and in the
 * part of the Reply they return; all of them go through ask. The handlers and the text sources are
 * process-wide state, replaced through the Set functions, and with no handler set a question gets
 * a fixed reply instead of waiting for a user.
 */
#include "platform/MessageService.h"

#include <QGuiApplication>

namespace Msg {

namespace {
// Built at the first call, so a handler can be set even while other files' statics are being
// initialised.
Answerer& answerer() {
    static Answerer a;
    return a;
}

Answerer& boxes() {
    static Answerer b;
    return b;
}

std::function<QString()>& captionSource() {
    static std::function<QString()> source;
    return source;
}

std::function<QString(Answer)>& buttonTextSource() {
    static std::function<QString(Answer)> source;
    return source;
}

QString applicationTitle() {
    return QGuiApplication::applicationDisplayName().isEmpty() ? QGuiApplication::applicationName()
                                                               : QGuiApplication::applicationDisplayName();
}

// Takes the request by value because an empty caption is filled in here, before a handler sees it.
// The answerer goes before the boxes, so setting one overrides the boxes without removing them.
Reply ask(Request r) {
    if (r.caption.isEmpty())
        r.caption = applicationTitle();
    if (answerer())
        return answerer()(r);
    if (boxes())
        return boxes()(r);
    return UnattendedReply(r);
}
}  // namespace

Reply UnattendedReply(const Request& request) {
    switch (request.kind) {
    case Kind::Information:
    case Kind::Error:
    case Kind::WarningList:
        return Reply{Ok, QString()};
    // No rather than Cancel: AskYesNo passes the result straight to its caller.
    case Kind::YesNo:
        return Reply{No, QString()};
    case Kind::TaskChoice:
    case Kind::RadioChoice:
        // -1 lies outside the indexes of the choices; defaultChoice is not consulted.
        return Reply{-1, QString()};
    default:
        return Reply{Cancel, QString()};
    }
}

// Returns the replaced handler so that a caller can put it back later; an empty one lets ask go on
// to the boxes.
Answerer SetAnswerer(Answerer a) {
    Answerer previous = std::move(answerer());
    answerer() = std::move(a);
    return previous;
}

Answerer SetBoxes(Answerer b) {
    Answerer previous = std::move(boxes());
    boxes() = std::move(b);
    return previous;
}


void SetQuestionCaptionSource(std::function<QString()> source) { captionSource() = std::move(source); }

void SetButtonTextSource(std::function<QString(Answer)> source) { buttonTextSource() = std::move(source); }

QString ButtonText(Answer button) { return buttonTextSource() ? buttonTextSource()(button) : QString(); }

QString QuestionCaption() { return captionSource() ? captionSource()() : QStringLiteral("UWAGA"); }

void ShowMessage(const QString& text) { ask({Kind::Information, QString(), text}); }

void ShowError(const QString& text) { ask({Kind::Error, QString(), text}); }

void ShowWarningList(const QString& heading, const QStringList& items) {
    ask({Kind::WarningList, QString(), heading, items});
}

bool IsMessage(Kind kind) { return kind == Kind::Information || kind == Kind::Error || kind == Kind::WarningList; }

QString FullText(const Request& request) {
    if (request.kind != Kind::WarningList)
        return request.text;
    // The heading comes first, then one item a line: "A" with items "b" and "c" gives three lines.
    return (QStringList{request.text} + request.choices).join(QLatin1Char('\n'));
}

int AskYesNo(const QString& text) { return ask({Kind::YesNo, QuestionCaption(), text}).result; }

int AskYesNoCancel(const QString& text) { return ask({Kind::YesNoCancel, QuestionCaption(), text}).result; }

int TaskChoice(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton) {
    Request r{Kind::TaskChoice, caption, text, buttons};
    r.defaultChoice = defaultButton;
    return ask(r).result;
}

int RadioChoice(const QString& caption, const QString& text, const QStringList& items, int preselected) {
    Request r{Kind::RadioChoice, caption, text, items};
    r.defaultChoice = preselected;
    return ask(r).result;
}

QString AskFolder(const QString& caption, const QString& title, const QString& start) {
    Request r{Kind::Folder, caption, title};
    r.initial = start;
    // The result code is not looked at, so a handler reports a cancelled choice by leaving the
    // text empty.
    return ask(r).text;
}

QString AskOpenFile(const QString& caption, const QString& filter, const QString& start) {
    Request r{Kind::OpenFile, caption, QString(), filter.isEmpty() ? QStringList() : QStringList{filter}};
    r.initial = start;
    return ask(r).text;
}

QString AskText(const QString& caption, const QString& prompt, const QString& initial, bool* accepted) {
    Request r{Kind::Text, caption, prompt, QStringList{prompt}};
    r.initial = initial;
    const Reply reply = ask(r);
    // Tells an empty text that was confirmed from a cancelled question, as both return an empty
    // string.
    if (accepted)
        *accepted = reply.result == Ok;
    return reply.result == Ok ? reply.text : QString();
}

}  // namespace Msg
