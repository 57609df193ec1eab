#include "platform/drawing/band_plan.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int band_rows = 8;
// See-through gaps narrower than this inside a band are drawn over rather than split at.
constexpr int smallest_gap = 8;
// Opaque stretches narrower than this are blended with their edges.
constexpr int narrowest_opaque = 8;

struct span {
    int left, right;  // columns left .. right - 1
};

const Uint32* row_of(const SDL_Surface* s, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

struct alpha_test {
    bool thresholded;
    bool shows(Uint32 p) const { return thresholded ? (p >> 24) >= 128 : (p >> 24) != 0; }
    bool opaque(Uint32 p) const { return thresholded ? (p >> 24) >= 128 : (p >> 24) == 255; }
};

// The runs of columns of the band where some pixel shows, joined across narrow gaps.
std::vector<span> showing_spans(const SDL_Surface* s, const SDL_Rect& area, int top, int bottom, alpha_test t)
{
    std::vector<bool> shows(static_cast<size_t>(area.w), false);
    for (int y = top; y < bottom; ++y) {
        const Uint32* p = row_of(s, y) + area.x;
        for (int x = 0; x < area.w; ++x)
            if (t.shows(p[x]))
                shows[static_cast<size_t>(x)] = true;
    }
    std::vector<span> spans;
    for (int x = 0; x < area.w;) {
        if (!shows[static_cast<size_t>(x)]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < area.w && shows[static_cast<size_t>(end)])
            ++end;
        if (!spans.empty() && x - spans.back().right < smallest_gap)
            spans.back().right = end;
        else
            spans.push_back({x, end});
        x = end;
    }
    return spans;
}

// The longest opaque run of one row within the span.
span longest_opaque_run(const Uint32* p, span within, alpha_test t)
{
    span best{0, 0};
    for (int x = within.left; x < within.right;) {
        if (!t.opaque(p[x])) {
            ++x;
            continue;
        }
        int end = x;
        while (end < within.right && t.opaque(p[end]))
            ++end;
        if (end - x > best.right - best.left)
            best = {x, end};
        x = end;
    }
    return best;
}

// Columns opaque in every row of the band, inside the span; empty when there are too few.
span opaque_core(const SDL_Surface* s, const SDL_Rect& area, int top, int bottom, span within, alpha_test t)
{
    span core = within;
    for (int y = top; y < bottom && core.left < core.right; ++y) {
        const span run = longest_opaque_run(row_of(s, y) + area.x, within, t);
        core = {std::max(core.left, run.left), std::min(core.right, run.right)};
    }
    if (core.right - core.left < narrowest_opaque)
        return {0, 0};
    return core;
}

// Extends a rectangle of the band above when it has the same columns, else starts a new one.
void add_rect(std::vector<SDL_Rect>& rects, size_t band_start, SDL_Rect r)
{
    for (size_t i = band_start; i-- > 0;) {
        SDL_Rect& above = rects[i];
        if (above.y + above.h == r.y && above.x == r.x && above.w == r.w) {
            above.h += r.h;
            return;
        }
    }
    rects.push_back(r);
}

// The largest rectangle inside the opaque rectangles that spans whole bands: each band's widest
// opaque stretch, and the best run of bands across their common columns.
SDL_Rect largest_inner(const std::vector<SDL_Rect>& opaque, const SDL_Rect& area)
{
    const int bands = (area.h + band_rows - 1) / band_rows;
    std::vector<span> widest(static_cast<size_t>(std::max(bands, 0)), span{0, 0});
    for (const SDL_Rect& r : opaque)
        for (int b = (r.y - area.y) / band_rows; b < (r.y + r.h - area.y + band_rows - 1) / band_rows && b < bands; ++b)
            if (r.w > widest[static_cast<size_t>(b)].right - widest[static_cast<size_t>(b)].left)
                widest[static_cast<size_t>(b)] = span{r.x, r.x + r.w};
    SDL_Rect best{};
    long long best_area = 0;
    for (int first = 0; first < bands; ++first) {
        span common = widest[static_cast<size_t>(first)];
        for (int last = first; last < bands && common.left < common.right; ++last) {
            const span w = widest[static_cast<size_t>(last)];
            common = span{std::max(common.left, w.left), std::min(common.right, w.right)};
            const int top = area.y + first * band_rows;
            const int bottom = std::min(area.y + (last + 1) * band_rows, area.y + area.h);
            const long long a = static_cast<long long>(common.right - common.left) * (bottom - top);
            if (common.left < common.right && a > best_area) {
                best_area = a;
                best = SDL_Rect{common.left, top, common.right - common.left, bottom - top};
            }
        }
    }
    return best;
}

}  // namespace

band_plan make_band_plan(const SDL_Surface* s, const SDL_Rect& area, bool thresholded)
{
    band_plan plan;
    const alpha_test t{thresholded};
    for (int top = area.y; top < area.y + area.h; top += band_rows) {
        const int bottom = std::min(top + band_rows, area.y + area.h);
        // Only rectangles of the bands above may grow into this one.
        const size_t opaque_open = plan.opaque.size(), mixed_open = plan.mixed.size();
        for (const span sp : showing_spans(s, area, top, bottom, t)) {
            const span core = opaque_core(s, area, top, bottom, sp, t);
            const int h = bottom - top;
            if (core.left == core.right) {
                add_rect(plan.mixed, mixed_open, {area.x + sp.left, top, sp.right - sp.left, h});
                continue;
            }
            if (core.left > sp.left)
                add_rect(plan.mixed, mixed_open, {area.x + sp.left, top, core.left - sp.left, h});
            add_rect(plan.opaque, opaque_open, {area.x + core.left, top, core.right - core.left, h});
            if (sp.right > core.right)
                add_rect(plan.mixed, mixed_open, {area.x + core.right, top, sp.right - core.right, h});
        }
    }
    plan.inner = largest_inner(plan.opaque, area);
    return plan;
}

}  // namespace platform
