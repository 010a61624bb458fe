#pragma once

#include <QStringView>

#include <cstddef>

namespace veltrona {

// Texts that stand one after the other in one buffer, as a run keeps the
// texts of its result cells: text k runs from ends[k - 1] (from start for
// text 0) up to ends[k], counted in units from `units`.
struct PackedTexts
{
    const char16_t *units = nullptr;
    std::size_t start = 0;
    const std::size_t *ends = nullptr;

    std::size_t Begin(int k) const { return k == 0 ? start : ends[k - 1]; }
    QStringView operator[](int k) const { return QStringView(units + Begin(k), qsizetype(ends[k] - Begin(k))); }
    // The texts from text k on.
    PackedTexts From(int k) const { return {units, Begin(k), ends + k}; }
};

}  // namespace veltrona
