#include "data/LineReader.h"

#include "data/TextScan.h"
#include "grid/CellText.h"

#include <QByteArrayView>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace veltrona {

namespace {

constexpr qint64 BlockBytes = 64 * 1024;

constexpr unsigned Bit(int c)
{
    return 1u << c;
}

const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// A line that is not all ASCII: UTF-8 when it is valid, else Latin-1.
// QString::fromUtf8 drops a byte-order mark at the start of what it is
// given, which here is a line, not the file: every mark the line starts
// with is put back, and the rest decoded without them.
QString DecodeLine(QByteArrayView bytes)
{
    if (!bytes.isValidUtf8())
        return QString::fromLatin1(bytes);
    qsizetype marks = 0;
    while (bytes.sliced(marks * ByteOrderMark.size()).startsWith(ByteOrderMark))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(bytes);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(bytes.sliced(marks * ByteOrderMark.size()));
}

}  // namespace

LineReader::LineReader(QIODevice &device, QChar fieldSeparator)
    : device_(device),
      allowedControls_(TextControlBits | (fieldSeparator.unicode() < 32 ? Bit(fieldSeparator.unicode()) : 0u))
{
}

bool LineReader::ReadMore()
{
    if (ended_ || failed_)
        return false;
    // Drop what has been handed out before the buffer grows.
    if (position_ > 0) {
        buffer_.remove(0, position_);
        position_ = 0;
    }
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + BlockBytes);
    const qint64 got = device_.read(buffer_.data() + kept, BlockBytes);
    if (got < 0) {
        buffer_.resize(kept);
        failed_ = true;
        return false;
    }
    buffer_.resize(kept + got);
    if (got == 0) {
        ended_ = true;
        return false;
    }
    return true;
}

void LineReader::Take(qsizetype end, qsizetype next, bool ascii, QString &line)
{
    const char *bytes = buffer_.constData() + position_;
    const qsizetype length = end - position_;
    if (ascii) {
        // Widened into the line's own room: most lines of a data file are
        // ASCII, and this costs no allocation once the room is there.
        line = QLatin1StringView(bytes, length);
    } else {
        line = DecodeLine(QByteArrayView(bytes, length));
    }
    position_ = next;
    ++linesRead_;
}

bool LineReader::TakeSimpleLine(QString &line)
{
    // The common line: ended by LF or CR LF within the buffer, holding no
    // control character but Tab. It is found with memchr and checked 16
    // bytes at a time; any other line goes the byte by byte way of Next().
    const auto *data = reinterpret_cast<const unsigned char *>(buffer_.constData());
    const qsizetype size = buffer_.size();
    const void *found = std::memchr(data + position_, '\n', static_cast<size_t>(size - position_));
    if (!found)
        return false;
    const qsizetype next = static_cast<const unsigned char *>(found) - data + 1;
    qsizetype end = next - 1;
    if (end > position_ && data[end - 1] == '\r')
        --end;
    const textscan::LineBytes bytes = textscan::CheckLineBytes(data + position_, end - position_);
    if (bytes.controls)
        return false;
    Take(end, next, !bytes.nonAscii, line);
    return true;
}

bool LineReader::Next(QString &line)
{
    if (failed_)
        return false;
    if (!started_) {
        started_ = true;
        while (buffer_.size() - position_ < 3 && ReadMore()) {
        }
        if (failed_)
            return false;
        if (QByteArrayView(buffer_).sliced(position_).startsWith(ByteOrderMark))
            position_ += ByteOrderMark.size();
    }
    if (afterCr_) {
        afterCr_ = false;
        if (position_ == buffer_.size())
            ReadMore();
        if (failed_)
            return false;
        if (position_ < buffer_.size() && buffer_.at(position_) == '\n')
            ++position_;
    }
    if (TakeSimpleLine(line))
        return true;
    qsizetype scan = position_;
    unsigned char seen = 0;  // every byte of the line or'ed: its top bit says "not ASCII"
    for (;;) {
        const auto *data = reinterpret_cast<const unsigned char *>(buffer_.constData());
        const qsizetype size = buffer_.size();
        for (qsizetype i = scan; i < size; ++i) {
            const unsigned char c = data[i];
            seen |= c;
            if (c >= 32)
                continue;
            if (c == '\n') {
                Take(i, i + 1, seen < 0x80, line);
                return true;
            }
            if (c == '\r') {
                if (i + 1 < size) {
                    Take(i, data[i + 1] == '\n' ? i + 2 : i + 1, seen < 0x80, line);
                } else {
                    Take(i, i + 1, seen < 0x80, line);
                    afterCr_ = true;
                }
                return true;
            }
            if ((allowedControls_ & Bit(c)) == 0) {
                notText_ = true;
                failed_ = true;
                return false;
            }
        }
        if (size - position_ > LongestLine) {
            failed_ = true;
            return false;
        }
        // ReadMore() moves the unread bytes to the buffer's start.
        scan = size - position_;
        if (!ReadMore()) {
            if (failed_)
                return false;
            if (position_ == buffer_.size())
                return false;
            Take(buffer_.size(), buffer_.size(), seen < 0x80, line);
            return true;
        }
    }
}

}  // namespace veltrona
