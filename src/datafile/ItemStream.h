#pragma once
// A text read as a stream of items, as ZYL.CFG and comma-separated files
// are: commas and line ends (CR LF, LF or CR) alike end an item, blanks
// before an item are skipped, an item in double quotes is taken without them
// and may hold commas, and two separators in a row give an empty item.
//
// The stream reads either a whole text in memory or a file piece by piece
// through one buffer, so a file of a million items is read in one pass
// without holding it and without an allocation per item.
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace zyl {

// Whether a UTF-8 byte-order mark at the start is skipped. Many programs
// write one before the text of a comma-separated file; it is no part of
// the first item.
enum class ByteOrderMark { read, skipped };

class ItemStream {
public:
    explicit ItemStream(std::string_view text, ByteOrderMark mark = ByteOrderMark::read)
        : text_(text), started_(mark == ByteOrderMark::read)
    {}
    explicit ItemStream(FileReader& file, ByteOrderMark mark = ByteOrderMark::read)
        : file_(&file), fileEnded_(false), started_(mark == ByteOrderMark::read)
    {}

    // True when nothing is left to read.
    bool atEnd()
    {
        skipByteOrderMark();
        return pos_ >= text_.size() && nothingMoreInTheFile();
    }
    // The next item (empty at the end). The text stays valid until the next
    // call.
    std::string_view next();
    // True when the item last read ended its line (or the text): what tells
    // the records of a comma-separated file apart where their width counts.
    bool endedLine() const { return endedLine_; }

private:
    void skipByteOrderMark();
    bool nothingMoreInTheFile();
    // Moves the unread rest to the front of the buffer and reads more after
    // it; at the end of the file only marks the end.
    void readMore();

    std::string_view text_;
    std::size_t pos_ = 0;
    FileReader* file_ = nullptr;
    std::string buffer_;
    bool fileEnded_ = true;
    bool endedLine_ = false;
    bool started_;  // past the byte-order mark, or none is looked for
};

}  // namespace zyl
