#include "base/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltrona {

void TextBuffer::Append(QStringView text)
{
    const qsizetype n = text.size();
    Reserve(n);
    CopyShortUnits(units_ + size_, text.utf16(), n);
    size_ += n;
}

namespace {

// Storage of a few megabytes is worth backing with large pages where the
// system offers them (a long report of many thousands of lines): its first
// write then costs one page fault every 2 MiB rather than every 4 KiB, and
// where every fault is slow that is most of the time the report takes.
// Only advice: the storage works the same whether it is followed or not.
void AdviseLargePages(char16_t *units, qsizetype capacity)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr qsizetype LargeStorageUnits = qsizetype(1) << 20;
    constexpr std::uintptr_t PageMask = 4095;
    if (capacity < LargeStorageUnits)
        return;
    const auto first = (reinterpret_cast<std::uintptr_t>(units) + PageMask) & ~PageMask;
    const auto last = reinterpret_cast<std::uintptr_t>(units + capacity) & ~PageMask;
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    (void)units;
    (void)capacity;
#endif
}

}  // namespace

void TextBuffer::Grow(qsizetype needed)
{
    // At least double, so that many small pieces stay cheap; a report that
    // reserves its whole size gets just that.
    const qsizetype capacity = std::max(needed, 2 * capacity_);
    QString storage(capacity, Qt::Uninitialized);
    auto *units = reinterpret_cast<char16_t *>(storage.data());
    AdviseLargePages(units, capacity);
    std::copy(units_, units_ + size_, units);
    heap_ = std::move(storage);
    units_ = units;
    capacity_ = capacity;
}

QString TextBuffer::TakeText()
{
    QString text;
    if (units_ == local_) {
        text = QString(reinterpret_cast<const QChar *>(units_), size_);
    } else {
        // Shortening a string that is not shared keeps its storage.
        heap_.resize(size_);
        text = std::move(heap_);
        heap_ = QString();
        units_ = local_;
        capacity_ = LocalUnits;
    }
    size_ = 0;
    return text;
}

}  // namespace veltrona
