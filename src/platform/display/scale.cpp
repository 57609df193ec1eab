#include "platform/display/scale.h"

#include <algorithm>
#include <cstring>

#include "platform/context.h"
#include "platform/drawing/blend_wide.h"
#include "platform/drawing/rects.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

// The first pixel and the second's weight for each of `out` pixels spread over `in`: the centre of
// pixel i lies at (i + ½) × in / out − ½ in the source, with 8 bits of fraction, held at the edges.
void spread(int in, int out, std::vector<int>& first, std::vector<uint8_t>& weight)
{
    first.resize(static_cast<size_t>(out));
    weight.resize(static_cast<size_t>(out));
    const long long den = 2LL * out;
    for (int i = 0; i < out; ++i) {
        const long long num = (2LL * i + 1) * in - out;
        long long t = num * 256 / den;
        if (num * 256 % den != 0 && num < 0)
            --t;  // toward minus infinity
        long long whole = t >= 0 ? t / 256 : -((-t + 255) / 256);
        long long fraction = t - whole * 256;
        if (whole < 0) {
            whole = 0;
            fraction = 0;
        } else if (whole >= in - 1) {
            whole = in - 1;
            fraction = 0;
        }
        first[static_cast<size_t>(i)] = static_cast<int>(whole);
        weight[static_cast<size_t>(i)] = static_cast<uint8_t>(fraction);
    }
}

// a × (256 − f) + b × f, over 256, for each of the four channels (two at a time, in 16-bit lanes).
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f)
{
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    const uint32_t ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

const uint32_t* row_of(const SDL_Surface* s, int y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
}

uint32_t* row_of(SDL_Surface* s, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

#if defined(__x86_64__) || defined(__i386__)
#define LHDEMO_WIDE_SCALING 1
// The eight-pixel loops are built for AVX2 function by function and run only where the
// processor has it; the rest of the file stays plain, so that it runs on any processor.
#define WIDE __attribute__((target("avx2")))

bool has_avx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && wide_blends_allowed;
}

// mix for eight pixels, each with its own weight (f | f << 16, one 32-bit lane a pixel).
WIDE inline __m256i mix8(__m256i a, __m256i b, __m256i f)
{
    const __m256i zero = _mm256_setzero_si256(), all = _mm256_set1_epi16(256);
    // Unpacking works within each 128-bit half: pixels 0, 1, 4, 5 low and 2, 3, 6, 7 high, and
    // the weights the same way.
    const __m256i f_lo = _mm256_unpacklo_epi32(f, f), f_hi = _mm256_unpackhi_epi32(f, f);
    const __m256i lo = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_sub_epi16(all, f_lo)),
                         _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, zero), f_lo)),
        8);
    const __m256i hi = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_sub_epi16(all, f_hi)),
                         _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, zero), f_hi)),
        8);
    return _mm256_packus_epi16(lo, hi);
}

WIDE int mix_columns_wide(const scale_plan& p, const uint32_t* v, uint32_t* out, int from, int to)
{
    int x = from;
    for (; x + 8 <= to; x += 8) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p.column.data() + x));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p.next_column.data() + x));
        const __m256i f = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p.column_lanes.data() + x));
        const __m256i a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(v), first, 4);
        const __m256i b = _mm256_i32gather_epi32(reinterpret_cast<const int*>(v), second, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x - from), mix8(a, b, f));
    }
    return x;
}

WIDE int mix_rows_wide(const uint32_t* a, const uint32_t* b, uint32_t f, uint32_t* out, int w)
{
    const __m256i lanes = _mm256_set1_epi32(static_cast<int>(f | f << 16));
    int x = 0;
    for (; x + 8 <= w; x += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            mix8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x)), lanes));
    return x;
}
#endif

// One row of the box's columns [from, to), from a frame row: each window pixel mixed from the
// two frame pixels round its centre.
void mix_columns(const scale_plan& p, const uint32_t* v, uint32_t* out, int from, int to)
{
    int x = from;
#if defined(LHDEMO_WIDE_SCALING)
    if (has_avx2())
        x = mix_columns_wide(p, v, out, from, to);
#endif
    for (; x < to; ++x) {
        const size_t i = static_cast<size_t>(x);
        out[x - from] = mix(v[p.column[i]], v[p.next_column[i]], p.column_weight[i]);
    }
}

// Two rows mixed by one weight.
void mix_rows(const uint32_t* a, const uint32_t* b, uint32_t f, uint32_t* out, int w)
{
    int x = 0;
#if defined(LHDEMO_WIDE_SCALING)
    if (has_avx2())
        x = mix_rows_wide(a, b, f, out, w);
#endif
    for (; x < w; ++x)
        out[x] = mix(a[x], b[x], f);
}

// Columns first: each frame row the area needs is mixed across once (the last two kept, as the
// window's rows go down the frame), then each window row mixes two of them.
void scale_filtered(const scale_plan& p, const SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area)
{
    const int x0 = area.x - p.box.x, x1 = x0 + area.w;
    struct kept_row {
        int source = -1;
        std::vector<uint32_t> pixels;
    };
    thread_local kept_row kept[2];
    thread_local int last_used = 0;
    for (kept_row& k : kept) {
        k.source = -1;
        k.pixels.resize(static_cast<size_t>(area.w));
    }
    const auto across = [&](int source) -> const uint32_t* {
        for (int i = 0; i < 2; ++i)
            if (kept[i].source == source) {
                last_used = i;
                return kept[i].pixels.data();
            }
        const int slot = 1 - last_used;
        kept[slot].source = source;
        mix_columns(p, row_of(frame, source), kept[slot].pixels.data(), x0, x1);
        last_used = slot;
        return kept[slot].pixels.data();
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        const size_t j = static_cast<size_t>(y - p.box.y);
        const uint32_t f = p.row_weight[j];
        uint32_t* out = row_of(window, y) + area.x;
        if (f == 0) {
            std::memcpy(out, across(p.row[j]), static_cast<size_t>(area.w) * 4);
            continue;
        }
        const uint32_t* top = across(p.row[j]);
        const uint32_t* bottom = across(std::min(p.row[j] + 1, p.src_h - 1));
        // Both kept rows are in use: the first asked for may only be read now, not replaced.
        mix_rows(top, bottom, f, out, area.w);
    }
}

// Each frame pixel a block of factor × factor; rows of a block after the first are copies.
void scale_nearest(const scale_plan& p, const SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area)
{
    const int k = p.factor;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* out = row_of(window, y) + area.x;
        if (y > area.y && (y - p.box.y) % k != 0) {
            std::memcpy(out, row_of(window, y - 1) + area.x, static_cast<size_t>(area.w) * 4);
            continue;
        }
        const uint32_t* in = row_of(frame, (y - p.box.y) / k);
        int x = area.x - p.box.x;
        if (k == 1) {
            std::memcpy(out, in + x, static_cast<size_t>(area.w) * 4);
            continue;
        }
        const int end = x + area.w;
#if defined(__SSE2__)
        if (k == 2) {
            if (x % 2 != 0 && x < end) {
                *out++ = in[x / 2];
                ++x;
            }
            for (; x + 8 <= end; x += 8, out += 8) {
                const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x / 2));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(s, s));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(s, s));
            }
        }
#endif
        for (; x < end; ++x)
            *out++ = in[x / k];
    }
}

}  // namespace

SDL_Rect picture_box(int w, int h)
{
    if (w <= 0 || h <= 0)
        return SDL_Rect{0, 0, back_buffer_width, back_buffer_height};
    if (static_cast<long>(w) * back_buffer_height <= static_cast<long>(h) * back_buffer_width) {
        const int bh = static_cast<int>(static_cast<long>(w) * back_buffer_height / back_buffer_width);
        return SDL_Rect{0, (h - bh) / 2, w, bh};
    }
    const int bw = static_cast<int>(static_cast<long>(h) * back_buffer_width / back_buffer_height);
    return SDL_Rect{(w - bw) / 2, 0, bw, h};
}

scale_plan plan_scale(int src_w, int src_h, const SDL_Rect& box)
{
    scale_plan p;
    p.src_w = src_w;
    p.src_h = src_h;
    p.box = box;
    if (src_w <= 0 || src_h <= 0 || box.w <= 0 || box.h <= 0)
        return p;
    if (box.w % src_w == 0 && box.h % src_h == 0 && box.w / src_w == box.h / src_h) {
        p.factor = box.w / src_w;
        return p;
    }
    spread(src_w, box.w, p.column, p.column_weight);
    spread(src_h, box.h, p.row, p.row_weight);
    p.next_column.resize(p.column.size());
    p.column_lanes.resize(p.column.size());
    for (size_t i = 0; i < p.column.size(); ++i) {
        p.next_column[i] = std::min(p.column[i] + 1, src_w - 1);
        p.column_lanes[i] = p.column_weight[i] | static_cast<uint32_t>(p.column_weight[i]) << 16;
    }
    return p;
}

SDL_Rect scaled_area(const scale_plan& p, const SDL_Rect& r)
{
    SDL_Rect out{0, 0, 0, 0};
    if (p.box.w <= 0 || p.box.h <= 0)
        return out;
    if (p.factor > 0) {
        const int k = p.factor;
        out = SDL_Rect{p.box.x + r.x * k, p.box.y + r.y * k, r.w * k, r.h * k};
    } else {
        // Window pixels whose first or second frame pixel lies in the rectangle: from the first
        // whose first pixel is at least r.x − 1 to the last whose first pixel is inside.
        const auto span = [](const std::vector<int>& first, int from, int count, int base, int& at, int& size) {
            const auto begin = std::lower_bound(first.begin(), first.end(), from - 1);
            const auto end = std::upper_bound(first.begin(), first.end(), from + count - 1);
            at = base + static_cast<int>(begin - first.begin());
            size = static_cast<int>(end - begin);
        };
        span(p.column, r.x, r.w, p.box.x, out.x, out.w);
        span(p.row, r.y, r.h, p.box.y, out.y, out.h);
    }
    meet(out, p.box, out);
    return out;
}

void scale_area(const scale_plan& p, const SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area)
{
    SDL_Rect part;
    if (!meet(area, p.box, part) || !meet(part, SDL_Rect{0, 0, window->w, window->h}, part))
        return;
    if (p.factor > 0)
        scale_nearest(p, frame, window, part);
    else
        scale_filtered(p, frame, window, part);
}

}  // namespace platform
