/*
 * Makes progress callbacks that update a panel's label and bar, or a lone bar. Each holds its
 * widget through a QPointer, so a report that arrives after the widget is destroyed does nothing.
 */
#include "platform/windows/ProgressPanel.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

ProgressReport ProgressPanelReport(QWidget* panel) {
    if (!panel)
        return {};
    return [host = QPointer<QWidget>(panel)](const QString& text, int position, int maximum) {
        if (!host)
            return;
        auto* label = host->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        auto* bar = host->findChild<QProgressBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (label && label->text() != text)
            label->setText(text);
        if (bar) {
            if (position > 0) {
                // The maximum goes first, because setValue ignores a value outside the current
                // range.
                bar->setMaximum(maximum);
                bar->setValue(position);
            }
            bar->setVisible(position > 0);
        }
        // Repaints the panel while the work holds this thread; waiting input is handled here too,
        // so other slots may run before the report returns.
        QApplication::processEvents();
    };
}

ProgressReport ProgressBarReport(QProgressBar* bar) {
    if (!bar)
        return {};
    return [bar = QPointer<QProgressBar>(bar)](const QString&, int position, int maximum) {
        if (!bar)
            return;
        bar->setMaximum(maximum);
        bar->setValue(position);
    };
}
