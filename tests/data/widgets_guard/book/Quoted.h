// A base library's header that reaches Qt Widgets by the quoted form,
// which compiles through Qt's own include folder: the guard must see it.
#pragma once
#include "QtWidgets/QDialog"
