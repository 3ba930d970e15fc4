#pragma once
#include <functional>

// Progress and abort of one database load: the reader ticks once per record
// element; every so often the caller hears how far the load is, and pending
// window events run (when asked for) so that an abort button can be pressed.
class LoadProgress {
public:
    using Report = std::function<void(int done, int total)>;

    LoadProgress(int total, const bool& abortRequested, bool processMessages, Report report);

    // One record element more; false when an abort was requested.
    bool Tick();
    // Between sections: lets pending events run.
    void SectionDone();
    // The final report (done == total).
    void Finish();
    int Done() const { return done_; }

private:
    void handleMessages();

    int total_;
    int done_ = 0;
    const bool& abortRequested_;
    bool processMessages_;
    Report report_;
};
