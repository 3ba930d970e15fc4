/*
 * A worker thread hands its outcome to the waiting caller through mutex-guarded locals.
 */
#include "core/WorkBeside.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

bool RunBeside(const std::function<bool()>& work, const std::function<void()>& tell, int everyMs) {
    if (!tell)
        return work();
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool result = false;
    std::thread worker([&] {
        const bool outcome = work();
        const std::lock_guard lock(mutex);
        result = outcome;
        done = true;
        finished.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        // Testing done catches work that finished before the wait or during tell, when nobody
        // heard the notification.
        while (!finished.wait_for(lock, std::chrono::milliseconds(everyMs), [&] { return done; })) {
            lock.unlock();
            tell();
            lock.lock();
        }
    }
    // The worker uses this frame's locals, so it must end before they do.
    worker.join();
    return result;
}
