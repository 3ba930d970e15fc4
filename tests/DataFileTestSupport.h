#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

// A named pipe that tells whether anything opened it to read. A watcher
// opens its writing end whenever a reader waits at it, so that the reader
// gets an empty file instead of waiting for ever, and records that it did.
class WatchedPipe {
public:
    explicit WatchedPipe(const QString& path) : path_(path) {
        const QByteArray name = QFile::encodeName(path_);
        created_ = ::mkfifo(name.constData(), 0600) == 0;
        watcher_ = std::thread([this, name] {
            while (!stop_) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~WatchedPipe() {
        stop_ = true;
        watcher_.join();
        QFile::remove(path_);
    }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    bool Created() const { return created_; }
    // Something opened the pipe to read from it.
    bool Opened() const { return opened_; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    bool created_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};
