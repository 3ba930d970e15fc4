#pragma once
#include <QString>

// The identifier of the program's user as the maker's services know it (a
// shop or licence account); empty when there is none. The print-order
// service receives it as it is, also when it is empty.
extern QString ProgramUserId;
