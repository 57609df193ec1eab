#pragma once
// What a window of w × h must show of a frame, worked out the plain way, pixel by pixel, from
// what the platform promises (display/show.h, display/scale.h): the picture as large as the
// window holds, its shape kept, centred between black bars; at a whole multiple each frame pixel
// a block, between them each window pixel filtered from the four frame pixels round its centre
// (8-bit weights, columns mixed first, each step truncated).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace window_reference {

struct box_type {
    int x, y, w, h;
};

inline box_type picture_box(int fw, int fh, int w, int h)
{
    if (static_cast<long>(w) * fh <= static_cast<long>(h) * fw) {
        const int bh = static_cast<int>(static_cast<long>(w) * fh / fw);
        return {0, (h - bh) / 2, w, bh};
    }
    const int bw = static_cast<int>(static_cast<long>(h) * fw / fh);
    return {(w - bw) / 2, 0, bw, h};
}

struct tap {
    int first;
    unsigned weight;
};

// Window pixel i of `out` spread over `in` frame pixels.
inline tap tap_of(int i, int in, int out)
{
    const double t = std::floor(((2.0 * i + 1) * in - out) * 256.0 / (2.0 * out));
    const int whole = static_cast<int>(std::floor(t / 256));
    if (whole < 0)
        return {0, 0};
    if (whole >= in - 1)
        return {in - 1, 0};
    return {whole, static_cast<unsigned>(t - whole * 256.0)};
}

inline uint32_t mixed(uint32_t a, uint32_t b, unsigned f)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (((a >> shift & 0xFF) * (256 - f) + (b >> shift & 0xFF) * f) >> 8) << shift;
    return out;
}

// The box's pixels of the frame (fw × fh, row by row), box.w × box.h.
inline std::vector<uint32_t> scaled(const std::vector<uint32_t>& frame, int fw, int fh, const box_type& box)
{
    std::vector<uint32_t> out(static_cast<size_t>(box.w) * box.h);
    const auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * fw + x]; };
    const int k = box.w / fw;
    const bool sharp = box.w % fw == 0 && box.h % fh == 0 && k == box.h / fh;
    std::vector<tap> columns, rows;
    for (int x = 0; x < box.w; ++x)
        columns.push_back(tap_of(x, fw, box.w));
    for (int y = 0; y < box.h; ++y)
        rows.push_back(tap_of(y, fh, box.h));
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            uint32_t& p = out[static_cast<size_t>(y) * box.w + x];
            if (sharp) {
                p = at(x / k, y / k);
                continue;
            }
            const tap& cx = columns[static_cast<size_t>(x)];
            const tap& cy = rows[static_cast<size_t>(y)];
            const auto across = [&](int r) {
                return mixed(at(cx.first, r), at(std::min(cx.first + 1, fw - 1), r), cx.weight);
            };
            p = mixed(across(cy.first), across(std::min(cy.first + 1, fh - 1)), cy.weight);
        }
    return out;
}

// The whole window, w × h, with opaque black bars.
inline std::vector<uint32_t> window(const std::vector<uint32_t>& frame, int fw, int fh, int w, int h)
{
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0xFF000000u);
    const box_type box = picture_box(fw, fh, w, h);
    const std::vector<uint32_t> inside = scaled(frame, fw, fh, box);
    for (int y = 0; y < box.h; ++y)
        std::copy_n(inside.begin() + static_cast<long>(y) * box.w, box.w,
                    out.begin() + static_cast<long>(box.y + y) * w + box.x);
    return out;
}

// Whether a window of w × h shows the frame: compared a pixel at a time, block by block where the
// picture is a whole multiple, so that the plain way stays quick enough for every pass.
inline bool shows(const std::vector<uint32_t>& frame, int fw, int fh, const std::vector<uint32_t>& shown, int w, int h)
{
    if (shown.size() != static_cast<size_t>(w) * h)
        return false;
    const box_type box = picture_box(fw, fh, w, h);
    const int k = box.w / fw;
    if (!(box.w % fw == 0 && box.h % fh == 0 && k == box.h / fh))
        return shown == window(frame, fw, fh, w, h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = shown.data() + static_cast<size_t>(y) * w;
        const bool in_rows = y >= box.y && y < box.y + box.h;
        for (int x = 0; x < w; ++x) {
            const bool inside = in_rows && x >= box.x && x < box.x + box.w;
            const uint32_t want = inside ? frame[static_cast<size_t>((y - box.y) / k) * fw + (x - box.x) / k]
                                         : 0xFF000000u;
            if (row[x] != want)
                return false;
        }
    }
    return true;
}

}  // namespace window_reference
