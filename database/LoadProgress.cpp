/*
 * Counts record elements during a load, reports at every 256th and at the end, and passes an abort
 * to the reading loop as a false result of Tick.
 */
#include "database/LoadProgress.h"

#include <QCoreApplication>

namespace {
// Often enough for a responsive progress bar, rare enough to cost nothing.
constexpr int kReportEvery = 256;
}  // namespace

// The abort flag is kept by reference: it must outlive this object, and a change made while events
// run is seen at the next Tick.
LoadProgress::LoadProgress(int total, const bool& abortRequested, bool processMessages, Report report)
    : total_(total), abortRequested_(abortRequested), processMessages_(processMessages), report_(std::move(report)) {}

bool LoadProgress::Tick() {
    if (abortRequested_)
        return false;
    if (++done_ % kReportEvery == 0) {
        if (report_)
            report_(done_, total_);
        handleMessages();
    }
    return true;
}

void LoadProgress::SectionDone() { handleMessages(); }

void LoadProgress::Finish() {
    if (report_)
        report_(total_, total_);
}

void LoadProgress::handleMessages() {
    if (processMessages_)
        QCoreApplication::processEvents();
}
