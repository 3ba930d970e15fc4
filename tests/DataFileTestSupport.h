#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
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

// Ends the test program, with a message, when its resident memory grows by
// more than `growth` bytes while the object lives: a read of a device
// without end (a link to /dev/zero) then fails its test at once instead of
// taking the machine's memory.
class MemoryCeiling {
public:
    explicit MemoryCeiling(long long growth = 512LL << 20) : limit_(resident() + growth) {
        watcher_ = std::thread([this] {
            while (!stop_) {
                if (resident() > limit_) {
                    std::fputs("a read grew without bound: the test program is ended\n", stderr);
                    std::fflush(stderr);
                    ::_exit(3);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~MemoryCeiling() {
        stop_ = true;
        watcher_.join();
    }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

private:
    static long long resident() {
        long long pages = 0, residentPages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%lld %lld", &pages, &residentPages) != 2)
                residentPages = 0;
            std::fclose(statm);
        }
        return residentPages * ::sysconf(_SC_PAGESIZE);
    }

    long long limit_;
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

// A file of `size` bytes that takes no room on the disk (a sparse file:
// zeros that were never written), as large as a file larger than memory.
inline bool MakeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// A folder of what a path can name besides a regular file: a small text
// file ("Wspomnienia"), a link to /dev/zero, a folder and a watched pipe,
// each with a name a reader would take for a text file, and a link to the
// pipe.
class OddPaths {
public:
    OddPaths()
        : plain(dir_.filePath("strona.txt")),
          zeros(dir_.filePath("zera.txt")),
          folder(dir_.filePath("folder.txt")),
          pipe(dir_.filePath("potok.txt")),
          toPipe(dir_.filePath("do_potoku.txt")) {
        QFile out(plain);
        ready_ = out.open(QIODevice::WriteOnly) && out.write("Wspomnienia") == 11 && QFile::link("/dev/zero", zeros) &&
                 QDir().mkpath(folder) && pipe.Created() && QFile::link(pipe.Path(), toPipe);
    }
    bool Ready() const { return ready_; }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    bool ready_ = false;

public:
    const QString plain, zeros, folder;
    WatchedPipe pipe;
    const QString toPipe;
};
