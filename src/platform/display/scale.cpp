#include "platform/display/scale.h"

#include <algorithm>
#include <cstring>

#include "platform/context.h"
#include "platform/drawing/rects.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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

#if defined(__SSE2__)
// mix for four pixels, each with its own weight in 16-bit lanes (the low two pixels in `f_lo`).
inline __m128i mix4(__m128i a, __m128i b, __m128i f_lo, __m128i f_hi)
{
    const __m128i zero = _mm_setzero_si128(), all = _mm_set1_epi16(256);
    const __m128i lo = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_sub_epi16(all, f_lo)),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), f_lo)),
        8);
    const __m128i hi = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_sub_epi16(all, f_hi)),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), f_hi)),
        8);
    return _mm_packus_epi16(lo, hi);
}
#endif

// Two frame rows mixed by one weight, over columns [from, to).
void mix_rows(const uint32_t* a, const uint32_t* b, uint32_t f, uint32_t* out, int from, int to)
{
    int x = from;
#if defined(__SSE2__)
    const __m128i w = _mm_set1_epi16(static_cast<short>(f));
    for (; x + 4 <= to; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         mix4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x)), w, w));
#endif
    for (; x < to; ++x)
        out[x] = mix(a[x], b[x], f);
}

// One window row of the filtered box, columns [from, to) of the box, from a mixed frame row.
void mix_columns(const scale_plan& p, const uint32_t* v, uint32_t* out, int from, int to)
{
    const int last = p.src_w - 1;
    int x = from;
#if defined(__SSE2__)
    for (; x + 4 <= to; x += 4) {
        const int* c = p.column.data() + x;
        const uint8_t* f = p.column_weight.data() + x;
        const __m128i a = _mm_setr_epi32(static_cast<int>(v[c[0]]), static_cast<int>(v[c[1]]),
                                         static_cast<int>(v[c[2]]), static_cast<int>(v[c[3]]));
        const __m128i b = _mm_setr_epi32(
            static_cast<int>(v[std::min(c[0] + 1, last)]), static_cast<int>(v[std::min(c[1] + 1, last)]),
            static_cast<int>(v[std::min(c[2] + 1, last)]), static_cast<int>(v[std::min(c[3] + 1, last)]));
        const __m128i f_lo = _mm_setr_epi16(f[0], f[0], f[0], f[0], f[1], f[1], f[1], f[1]);
        const __m128i f_hi = _mm_setr_epi16(f[2], f[2], f[2], f[2], f[3], f[3], f[3], f[3]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x - from), mix4(a, b, f_lo, f_hi));
    }
#endif
    for (; x < to; ++x) {
        const int c = p.column[static_cast<size_t>(x)];
        out[x - from] = mix(v[c], v[std::min(c + 1, last)], p.column_weight[static_cast<size_t>(x)]);
    }
}

void scale_filtered(const scale_plan& p, const SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area)
{
    const int x0 = area.x - p.box.x, x1 = x0 + area.w;
    const int first = p.column[static_cast<size_t>(x0)];
    const int last = std::min(p.column[static_cast<size_t>(x1 - 1)] + 1, p.src_w - 1);
    thread_local std::vector<uint32_t> mixed;
    mixed.resize(static_cast<size_t>(p.src_w));
    for (int y = area.y; y < area.y + area.h; ++y) {
        const size_t j = static_cast<size_t>(y - p.box.y);
        const int r = p.row[j];
        const uint32_t f = p.row_weight[j];
        const uint32_t* v = row_of(frame, r);
        if (f != 0) {
            mix_rows(v, row_of(frame, std::min(r + 1, p.src_h - 1)), f, mixed.data(), first, last + 1);
            v = mixed.data();
        }
        mix_columns(p, v, row_of(window, y) + area.x, x0, x1);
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
