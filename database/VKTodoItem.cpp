/*
 * Gives a new to-do item the current local date as text.
 */
#include "database/VKTodoItem.h"

#include <QDate>

VKTodoItem::VKTodoItem() : Data(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))) {}
