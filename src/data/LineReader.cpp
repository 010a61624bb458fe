#include "data/LineReader.h"

#include <QByteArrayView>
#include <QIODevice>

namespace veltrona {

namespace {

constexpr qint64 BlockBytes = 64 * 1024;

QString DecodeLine(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

}  // namespace

LineReader::LineReader(QIODevice &device) : device_(device) {}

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

void LineReader::Take(qsizetype end, qsizetype next, QString &line)
{
    line = DecodeLine(QByteArrayView(buffer_.constData() + position_, end - position_));
    position_ = next;
    ++linesRead_;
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
        if (buffer_.size() - position_ >= 3 && buffer_.sliced(position_, 3) == QByteArrayView("\xEF\xBB\xBF"))
            position_ += 3;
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
    qsizetype scan = position_;
    for (;;) {
        const char *data = buffer_.constData();
        const qsizetype size = buffer_.size();
        for (qsizetype i = scan; i < size; ++i) {
            const char c = data[i];
            if (c == '\n') {
                Take(i, i + 1, line);
                return true;
            }
            if (c == '\r') {
                if (i + 1 < size) {
                    Take(i, data[i + 1] == '\n' ? i + 2 : i + 1, line);
                } else {
                    Take(i, i + 1, line);
                    afterCr_ = true;
                }
                return true;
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
            Take(buffer_.size(), buffer_.size(), line);
            return true;
        }
    }
}

}  // namespace veltrona
