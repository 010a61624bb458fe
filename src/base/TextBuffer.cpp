#include "base/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace veltrona {

// The pieces of a text are a few units to a few dozen, where a call of the
// library's copy or fill costs more than the work: they are moved sixteen
// bytes at a time here. A fill may write past its end, into room reserved
// for it (RepeatSlack units), which the next piece overwrites.
constexpr qsizetype RepeatSlack = 7;

void TextBuffer::Append(QStringView text)
{
    const qsizetype n = text.size();
    Reserve(n);
    const char16_t *from = text.utf16();
    char16_t *to = units_ + size_;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        std::memcpy(to + i, from + i, 8 * sizeof(char16_t));
    if (i + 4 <= n) {
        std::memcpy(to + i, from + i, 4 * sizeof(char16_t));
        i += 4;
    }
    for (; i < n; ++i)
        to[i] = from[i];
    size_ += n;
}

void TextBuffer::AppendRepeated(char16_t unit, qsizetype count)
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

void TextBuffer::Grow(qsizetype needed)
{
    const qsizetype capacity = std::max(needed, 2 * capacity_);
    auto units = std::make_unique<char16_t[]>(size_t(capacity));
    std::copy(units_, units_ + size_, units.get());
    heap_ = std::move(units);
    units_ = heap_.get();
    capacity_ = capacity;
}

}  // namespace veltrona
