#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Drives modal windows as a person would: each step waits until its window
// is the active modal one, then acts. A step that does not come in time
// fails the test and closes the window, so that nothing hangs.
class ModalSteps {
public:
    using Step = std::function<void(QDialog&)>;

    explicit ModalSteps(int timeoutMs = 10000) : timeoutMs_(timeoutMs) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }
    // `step` runs on the modal window named `objectName`.
    void Then(const QString& objectName, Step step) { steps_.push_back({objectName, std::move(step)}); }
    void Start() {
        clock_.start();
        timer_.start();
    }
    bool Done() const { return steps_.empty(); }

private:
    void poll() {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (clock_.elapsed() > timeoutMs_) {
            if (!steps_.empty())
                ADD_FAILURE() << "a window step did not come in time: " << steps_.front().first.toStdString();
            steps_.clear();
            if (modal)
                modal->done(0);
            return;
        }
        if (steps_.empty() || !modal || !modal->isVisible() || modal->objectName() != steps_.front().first)
            return;
        Step step = std::move(steps_.front().second);
        steps_.pop_front();
        QTimer::singleShot(0, modal, [modal, step = std::move(step)] { step(*modal); });
    }

    QTimer timer_;
    QElapsedTimer clock_;
    std::deque<std::pair<QString, Step>> steps_;
    int timeoutMs_;
};
