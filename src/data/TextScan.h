#pragma once

#include <QtGlobal>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The scans the data readers run over every character of a file: finding
// and counting field separators, looking for characters to clean away, and
// checking a line's bytes. They look at 16 bytes at a time where the
// processor has SSE2 (every x86-64 one), one at a time elsewhere; the
// results are the same.

namespace veltrona::textscan {

// The first unit equal to `unit` at or after `from`, or `size` when none.
inline qsizetype Find(const char16_t *data, qsizetype from, qsizetype size, char16_t unit)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted)));
        if (mask != 0)
            return i + std::countr_zero(mask) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == unit)
            return i;
    }
    return size;
}

// Splits data[0 .. size) at every `separator` into at most `most` fields:
// fields[k] = {start, length} of field k. Returns the number of fields
// found, one more than the separators seen before the limit.
struct FieldSpan
{
    qsizetype start;
    qsizetype length;
};

inline int Split(const char16_t *data, qsizetype size, char16_t separator, FieldSpan *fields, int most)
{
    if (most <= 0)
        return 0;
    int found = 0;
    qsizetype start = 0;
    auto separatorAt = [&](qsizetype at) {
        fields[found++] = {start, at - start};
        start = at + 1;
        return found == most;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(separator));
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // Two mask bits per unit: keep the lower one.
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted))) & 0x5555u;
        while (mask != 0) {
            if (separatorAt(i + std::countr_zero(mask) / 2))
                return found;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == separator && separatorAt(i))
            return found;
    }
    fields[found++] = {start, size - start};
    return found;
}

// Whether any unit is a blank, a double quote, "$" or "%": the characters
// the cleaning of delimited text removes.
inline bool HasCleanedAway(const char16_t *data, qsizetype size)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(' ');
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i dollar = _mm_set1_epi16('$');
    const __m128i percent = _mm_set1_epi16('%');
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, blank), _mm_cmpeq_epi16(units, quote)),
                                          _mm_or_si128(_mm_cmpeq_epi16(units, dollar), _mm_cmpeq_epi16(units, percent)));
        if (_mm_movemask_epi8(hits) != 0)
            return true;
    }
#endif
    for (; i < size; ++i) {
        const char16_t u = data[i];
        if (u == u' ' || u == u'"' || u == u'$' || u == u'%')
            return true;
    }
    return false;
}

// What a line's bytes hold besides printable text.
struct LineBytes
{
    bool nonAscii = false;  // a byte of 128 or more
    bool controls = false;  // a byte below 32 other than Tab
};

inline LineBytes CheckLineBytes(const unsigned char *data, qsizetype size)
{
    LineBytes found;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i space = _mm_set1_epi8(32);
    const __m128i tab = _mm_set1_epi8('\t');
    __m128i high = zero;
    __m128i control = zero;
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // Read as signed, bytes of 128 and more are negative.
        const __m128i negative = _mm_cmplt_epi8(bytes, zero);
        high = _mm_or_si128(high, negative);
        const __m128i below32 = _mm_andnot_si128(negative, _mm_cmplt_epi8(bytes, space));
        control = _mm_or_si128(control, _mm_andnot_si128(_mm_cmpeq_epi8(bytes, tab), below32));
    }
    found.nonAscii = _mm_movemask_epi8(high) != 0;
    found.controls = _mm_movemask_epi8(control) != 0;
#endif
    for (; i < size; ++i) {
        const unsigned char c = data[i];
        found.nonAscii = found.nonAscii || c >= 128;
        found.controls = found.controls || (c < 32 && c != '\t');
    }
    return found;
}

}  // namespace veltrona::textscan
