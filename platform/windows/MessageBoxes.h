#pragma once
#include "platform/MessageService.h"

// The program's own boxes behind `Msg::`: Qt's message boxes with the
// interface language's buttons, the radio question, the warning with its
// list, the text question and the file and folder dialogs.
namespace Msg {

// Shows the box of a request and waits for the user's answer.
Reply BoxReply(const Request& request);

// Makes the boxes `Msg::`'s own (`Msg::SetBoxes`); the program's start and
// the test programs with windows call it once.
void InstallMessageBoxes();

}  // namespace Msg
