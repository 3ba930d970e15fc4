/*
 * Pushes an override cursor when built and pops it when destroyed, remembering in active_ whether
 * there is one to pop.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

TWaitCursor::TWaitCursor(bool userMayGoOn) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(userMayGoOn ? Qt::BusyCursor : Qt::WaitCursor));
        active_ = true;
    }
}

TWaitCursor::~TWaitCursor() {
    if (active_)
        QGuiApplication::restoreOverrideCursor();
}
