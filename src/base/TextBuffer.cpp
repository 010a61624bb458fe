#include "base/TextBuffer.h"

#include <algorithm>
#include <cstring>

namespace veltrona {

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
