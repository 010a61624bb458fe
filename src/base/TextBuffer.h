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

namespace text_buffer_detail {

// The first and the last Word of count units (count at least one Word's
// worth), each read before either is written.
template <typename Word>
inline void CopyFirstAndLast(char16_t *to, const char16_t *from, qsizetype count)
{
    constexpr qsizetype Units = qsizetype(sizeof(Word) / sizeof(char16_t));
    Word first;
    Word last;
    std::memcpy(&first, from, sizeof first);
    std::memcpy(&last, from + count - Units, sizeof last);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + count - Units, &last, sizeof last);
}

}  // namespace text_buffer_detail

// Copies count units, a few to a few dozen, in pieces of eight, four, two
// and one (the last piece of each size overlapping the one before it):
// where a call of the library's copy costs more than the work. Reads and
// writes nothing outside the two ranges.
inline void CopyShortUnits(char16_t *to, const char16_t *from, qsizetype count)
{
    if (count >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= count; i += 8)
            std::memcpy(to + i, from + i, 8 * sizeof(char16_t));
        if (i < count)
            std::memcpy(to + count - 8, from + count - 8, 8 * sizeof(char16_t));
    } else if (count >= 4) {
        text_buffer_detail::CopyFirstAndLast<std::uint64_t>(to, from, count);
    } else if (count >= 2) {
        text_buffer_detail::CopyFirstAndLast<std::uint32_t>(to, from, count);
    } else if (count == 1) {
        *to = *from;
    }
}

// Fills count units with unit, eight at a time where it can, writing
// nothing outside them.
inline void FillShortUnits(char16_t *to, qsizetype count, char16_t unit)
{
    const std::uint64_t four = unit * 0x0001000100010001ull;
    const std::uint64_t eight[2] = {four, four};
    if (count >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= count; i += 8)
            std::memcpy(to + i, eight, sizeof eight);
        if (i < count)
            std::memcpy(to + count - 8, eight, sizeof eight);
    } else {
        for (qsizetype i = 0; i < count; ++i)
            to[i] = unit;
    }
}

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
    // Drops the last count units (at most the whole text).
    void Chop(qsizetype count) { size_ -= count < size_ ? count : size_; }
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
