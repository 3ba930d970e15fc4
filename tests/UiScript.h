#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// What a person does with modal windows, one step after another: each step
// waits (polled from the event loop, also inside nested modal loops) until
// its condition holds, then acts. A script that is not done within its
// time closes every modal window, so that a failing test never hangs.
class UiScript {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    explicit UiScript(int timeoutMs = 20000) : timeoutMs_(timeoutMs) {
        timer_.setInterval(15);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }
    void Then(Condition when, Action what) { steps_.push_back({std::move(when), std::move(what)}); }
    void Start() {
        clock_.start();
        timer_.start();
    }
    bool Done() const { return steps_.empty(); }
    bool TimedOut() const { return timedOut_; }

private:
    void poll() {
        if (clock_.elapsed() > timeoutMs_) {
            if (!timedOut_)
                ADD_FAILURE() << "a window step did not come within the time, " << steps_.size() << " steps left";
            timedOut_ = true;
            steps_.clear();
            // One modal window after another, until the test's call returns.
            if (QWidget* modal = QApplication::activeModalWidget())
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(0);
            return;
        }
        if (steps_.empty() || !steps_.front().first())
            return;
        Action action = std::move(steps_.front().second);
        steps_.pop_front();
        // The action may open a modal window, in whose loop the later
        // steps run: it goes out of this timer's call, since a timer never
        // fires again while its own call runs.
        QTimer::singleShot(0, &timer_, std::move(action));
    }

    QTimer timer_;
    QElapsedTimer clock_;
    std::deque<std::pair<Condition, Action>> steps_;
    int timeoutMs_;
    bool timedOut_ = false;
};
