#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstring>

// A text being composed a piece at a time: a number being formatted, a line
// of a report, a whole report. Texts of up to 256 characters need no
// allocation, and adding a piece is a few instructions. A longer text is
// held in the storage of a QString, so a report of many thousands of lines,
// reserved at about its size and written here in one pass, becomes the
// report's string without being copied (TakeText).

namespace veltrona {

class TextBuffer
{
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer &) = delete;
    TextBuffer &operator=(const TextBuffer &) = delete;

    qsizetype Size() const { return size_; }
    QStringView View() const { return QStringView(units_, size_); }

    void Append(char16_t unit)
    {
        Reserve(1);
        units_[size_++] = unit;
    }
    // The pieces of a text are a few units to a few dozen, where a call of
    // the library's copy or fill costs more than the work: they are moved
    // sixteen bytes at a time here. A fill may write past its end, into room
    // reserved for it (RepeatSlack units), which the next piece overwrites.
    void Append(QStringView text);
    void AppendRepeated(char16_t unit, qsizetype count)
    {
        if (count <= 0)
            return;
        Reserve(count + RepeatSlack);
        const std::uint64_t four = unit * 0x0001000100010001ull;
        const std::uint64_t eight[2] = {four, four};
        char16_t *to = units_ + size_;
        for (qsizetype i = 0; i < count; i += 8)
            std::memcpy(to + i, eight, sizeof eight);
        size_ += count;
    }
    // Makes the text count units longer and returns the first of them, for
    // the caller to fill.
    char16_t *Extend(qsizetype count)
    {
        Reserve(count);
        char16_t *added = units_ + size_;
        size_ += count;
        return added;
    }
    void RemoveLast() { --size_; }
    void Clear() { size_ = 0; }

    // Room for `more` units beyond the text, so that adding them allocates
    // nothing. Room that is never written costs no memory pages.
    void Reserve(qsizetype more)
    {
        if (size_ + more > capacity_)
            Grow(size_ + more);
    }

    // The text as a QString, leaving the buffer empty. A text held in its
    // own storage is handed over as it is, without a copy (with the room
    // that was reserved and not used).
    QString TakeText();

private:
    static constexpr qsizetype LocalUnits = 256;
    static constexpr qsizetype RepeatSlack = 7;

    void Grow(qsizetype needed);

    char16_t local_[LocalUnits];
    // Storage for a text outgrowing local_: its first size_ units are the
    // text, the rest room (its own length is the capacity).
    QString heap_;
    char16_t *units_ = local_;
    qsizetype size_ = 0;
    qsizetype capacity_ = LocalUnits;
};

}  // namespace veltrona
