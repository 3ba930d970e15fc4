// A base library's header that reaches Qt Widgets by the angled form.
#pragma once
#include <QtWidgets/QWidget>
