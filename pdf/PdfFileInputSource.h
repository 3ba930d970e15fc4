#pragma once
// qpdf 11 asks which pointer type its older interface should use.
#define POINTERHOLDER_TRANSITION 4

#include <QByteArray>
#include <QFile>
#include <qpdf/InputSource.hh>
#include <string>

// Lets qpdf read an open file through a block of the file held in memory.
// qpdf reads object by object, seeking back and forth: its own file reading
// goes to the system for every few bytes, and a mapping of the whole file
// would count the whole file into the process's memory. A document of
// thousands of pages is read here a block at a time, into one buffer kept
// from block to block.
class PdfFileInputSource : public InputSource {
public:
    PdfFileInputSource(QFile& file, std::string name);

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const& getName() const override { return name_; }
    qpdf_offset_t tell() override { return position_; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { position_ = 0; }
    size_t read(char* buffer, size_t length) override;
    void unreadCh(char ch) override;

private:
    // Makes the block hold the byte at `offset` (which lies in the file).
    void Load(qpdf_offset_t offset);

    static constexpr qpdf_offset_t kBlockSize = 256 * 1024;
    QFile& file_;
    std::string name_;
    qpdf_offset_t size_ = 0;
    qpdf_offset_t position_ = 0;
    QByteArray block_;
    qpdf_offset_t blockStart_ = -1;
};
