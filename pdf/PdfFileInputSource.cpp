/*
 * Serves qpdf's reads and seeks from one buffered block of the file. The reading methods work at
 * position_ and call Load before touching a byte, so that block_ covers it; seeking alone reads
 * nothing. The file size is taken once at construction, and the QFile is only referenced, so it
 * must stay open as long as this object is read.
 */
#include "pdf/PdfFileInputSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

PdfFileInputSource::PdfFileInputSource(QFile& file, std::string name)
    : file_(file), name_(std::move(name)), size_(file.size()) {}

void PdfFileInputSource::Load(qpdf_offset_t offset) {
    if (blockStart_ >= 0 && offset >= blockStart_ && offset < blockStart_ + qpdf_offset_t(block_.size()))
        return;
    // Blocks start at multiples of kBlockSize: offset 300000 loads from 262144.
    const qpdf_offset_t start = offset - offset % kBlockSize;
    // Marked empty until the read has succeeded, so a failure leaves no half-filled block to be
    // taken for valid.
    blockStart_ = -1;
    if (!file_.seek(start))
        throw std::runtime_error(name_ + ": " + file_.errorString().toStdString());
    // One buffer serves every block: a new one for each, larger than what
    // the heap hands out itself at first, would be mapped and faulted in
    // anew block after block.
    block_.resize(qsizetype(std::min(kBlockSize, size_ - start)));
    const qint64 read = file_.read(block_.data(), block_.size());
    if (read <= 0)
        throw std::runtime_error(name_ + ": " + file_.errorString().toStdString());
    block_.resize(qsizetype(read));
    blockStart_ = start;
}

size_t PdfFileInputSource::read(char* buffer, size_t length) {
    if (position_ < 0)
        throw std::logic_error(name_ + ": read before the beginning of the file");
    last_offset = std::min(position_, size_);
    size_t done = 0;
    while (done < length && position_ < size_) {
        Load(position_);
        const qpdf_offset_t at = position_ - blockStart_;
        const size_t n = std::min(length - done, size_t(qpdf_offset_t(block_.size()) - at));
        std::memcpy(buffer + done, block_.constData() + at, n);
        done += n;
        position_ += qpdf_offset_t(n);
    }
    return done;
}

// Returns where the line end begins and leaves position_ after the whole run of CR and LF: from
// the start of "ab\r\n\ncd" it returns 2 and stops at 5. Without a line end both are size_.
qpdf_offset_t PdfFileInputSource::findAndSkipNextEOL() {
    const auto isEol = [](char c) { return c == '\r' || c == '\n'; };
    while (position_ < size_) {
        Load(position_);
        if (isEol(block_[position_ - blockStart_]))
            break;
        ++position_;
    }
    const qpdf_offset_t eol = position_;
    while (position_ < size_) {
        Load(position_);
        if (!isEol(block_[position_ - blockStart_]))
            break;
        ++position_;
    }
    return eol;
}

void PdfFileInputSource::seek(qpdf_offset_t offset, int whence) {
    switch (whence) {
    case SEEK_SET: position_ = offset; break;
    case SEEK_CUR: position_ += offset; break;
    case SEEK_END: position_ = size_ + offset; break;
    default: throw std::logic_error(name_ + ": unknown seek");
    }
    if (position_ < 0)
        throw std::runtime_error(name_ + ": seek before the beginning of the file");
}

// The character is ignored because the file's bytes are unchanged; stepping back is enough.
void PdfFileInputSource::unreadCh(char) {
    if (position_ > 0)
        --position_;
}
