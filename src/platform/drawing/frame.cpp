#include "platform/drawing/frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/context.h"
#include "platform/drawing/frame_execute.h"
#include "platform/drawing/frame_layer.h"
#include "platform/drawing/rects.h"

namespace platform {

namespace {

// Beyond this many commands on top of a known frame the back buffer is simply taken as unknown.
constexpr size_t stacked_limit = 4096;
// A frame with more dirty rectangles than this has the nearest of them drawn as one: each
// rectangle draws again every command that meets it, but drawing pays per pixel.
constexpr size_t most_dirty_rects = 4;
// A frame bottom of fewer commands than this is not worth a layer.
constexpr size_t layer_worthy = 3;
// Differences covering more of the screen than this are cheaper to draw without clipping.
constexpr long long whole_redraw_area = back_buffer_width * back_buffer_height / 2;
// Dirty rectangles this large in all are shown whole.
constexpr long long whole_show_area = back_buffer_width * back_buffer_height * 17 / 20;

// Lives from start to stop of the platform.
struct frame_state_type {
    std::vector<draw_command> pending;  // recorded since the last flush or present
    bool pending_covered = false;       // pending starts with a command that covers everything
    // Commands that, drawn on a cleared back buffer in order, give what it holds now. Sources
    // are compared by version, so a command here stands for the pixels it drew then.
    std::vector<draw_command> held;
    bool held_known = false;
    bool display_stale = true;  // the back buffer changed since the display last showed it
    bool repaint = false;
    // Where the back buffer changed since the display last showed it (dirty rectangles), unless anywhere.
    std::vector<SDL_Rect> dirty;
    bool dirty_anywhere = true;
    size_t last_head = 0;  // how many commands the last two frames drawn started with alike
};

frame_state_type frame;

const SDL_Rect whole_screen{0, 0, back_buffer_width, back_buffer_height};

bool integral(float v) { return std::floor(v) == v; }

bool covers_screen(const draw_command& c)
{
    switch (c.kind) {
    case command_kind::clear: return true;
    case command_kind::fill:
        return c.blend == SDL_BLENDMODE_NONE && c.shape.x <= 0 && c.shape.y <= 0 &&
               c.shape.x + c.shape.w >= back_buffer_width && c.shape.y + c.shape.h >= back_buffer_height;
    case command_kind::copy: {
        const SDL_FRect& d = c.dst;
        return c.blend == SDL_BLENDMODE_NONE && c.flip == SDL_FLIP_NONE && integral(d.x) && integral(d.y) &&
               integral(d.w) && integral(d.h) && d.x <= 0 && d.y <= 0 && d.x + d.w >= back_buffer_width &&
               d.y + d.h >= back_buffer_height;
    }
    default: return false;
    }
}

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Adds a dirty rectangle, keeping few by merging the pair that grows least. One inside another
// is left out: a picture that changes in place dirties the same rectangle twice, and each would
// be drawn again.
void add_dirty_rect(std::vector<SDL_Rect>& dirty, SDL_Rect r)
{
    if (!SDL_IntersectRect(&r, &whole_screen, &r))
        return;
    for (const SDL_Rect& d : dirty)
        if (contains(d, r))
            return;
    std::erase_if(dirty, [&r](const SDL_Rect& d) { return contains(r, d); });
    dirty.push_back(r);
    while (dirty.size() > most_dirty_rects) {
        size_t best_a = 0, best_b = 1;
        long long best_growth = -1;
        for (size_t a = 0; a < dirty.size(); ++a)
            for (size_t b = a + 1; b < dirty.size(); ++b) {
                const long long growth = area(united(dirty[a], dirty[b])) - area(dirty[a]) - area(dirty[b]);
                if (best_growth < 0 || growth < best_growth) {
                    best_growth = growth;
                    best_a = a;
                    best_b = b;
                }
            }
        dirty[best_a] = united(dirty[best_a], dirty[best_b]);
        dirty.erase(dirty.begin() + static_cast<long>(best_b));
    }
}

// Where two self-contained frames differ: every pixel outside the dirty rectangles is drawn by the same
// commands in the same order in both. Empty when they are the same frame. `head` is how many
// commands they start with alike.
std::vector<SDL_Rect> dirty_rects_between(const std::vector<draw_command>& was, const std::vector<draw_command>& now,
                                          size_t& head)
{
    head = 0;
    while (head < was.size() && head < now.size() && same_drawing(was[head], now[head]))
        ++head;
    size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           same_drawing(was[was.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;
    std::vector<SDL_Rect> dirty;
    if (head == was.size() && head == now.size())
        return dirty;
    if (head == 0)
        return {whole_screen};
    for (size_t i = head; i < was.size() - tail; ++i)
        add_dirty_rect(dirty, command_bounds(was[i]));
    for (size_t i = head; i < now.size() - tail; ++i)
        add_dirty_rect(dirty, command_bounds(now[i]));
    return dirty;
}

void execute_whole(const std::vector<draw_command>& list) { execute_commands(list, context.frame_pixels, nullptr); }

// A self-contained frame, starting from the layer where it holds the frame's first commands:
// whole, or inside each of the dirty rectangles in turn.
void execute_from_layer(const std::vector<draw_command>& list, const std::vector<SDL_Rect>* areas)
{
    const size_t held = context.shortcuts_allowed ? layer_prefix(list) : 0;
    const std::span<const draw_command> rest = std::span(list).subspan(held);
    if (!areas) {
        if (held > 0)
            draw_layer(nullptr);
        execute_commands(rest, context.frame_pixels, nullptr);
        return;
    }
    execute_commands_in(rest, context.frame_pixels, *areas, held > 0 ? draw_layer : nullptr);
}

// The rectangles made not to overlap: each loses what earlier ones cover, in up to four parts.
std::vector<SDL_Rect> without_overlaps(const std::vector<SDL_Rect>& rects)
{
    std::vector<SDL_Rect> out, parts, rest;
    for (const SDL_Rect& r : rects) {
        parts.assign(1, r);
        for (const SDL_Rect& earlier : out) {
            rest.clear();
            for (const SDL_Rect& p : parts) {
                SDL_Rect m;
                if (!meet(p, earlier, m)) {
                    rest.push_back(p);
                    continue;
                }
                const int right = p.x + p.w, bottom = p.y + p.h;
                if (m.y > p.y)
                    rest.push_back({p.x, p.y, p.w, m.y - p.y});
                if (m.y + m.h < bottom)
                    rest.push_back({p.x, m.y + m.h, p.w, bottom - m.y - m.h});
                if (m.x > p.x)
                    rest.push_back({p.x, m.y, m.x - p.x, m.h});
                if (m.x + m.w < right)
                    rest.push_back({m.x + m.w, m.y, right - m.x - m.w, m.h});
            }
            std::swap(parts, rest);
        }
        out.insert(out.end(), parts.begin(), parts.end());
    }
    return out;
}

// Draws the new self-contained frame over the one the back buffer holds, where they differ.
void redraw_changes(const std::vector<draw_command>& now)
{
    size_t head = 0;
    std::vector<SDL_Rect> dirty = dirty_rects_between(frame.held, now, head);
    if (dirty.empty())
        return;
    // A bottom that stayed the same twice running is likely to stay: it becomes the layer.
    if (context.shortcuts_allowed && head >= layer_worthy && head == frame.last_head && layer_prefix(now) < head)
        build_layer(now, head);
    frame.last_head = head;
    // Drawn, each dirty rectangle costs its whole area and a pass over the commands that meet it,
    // however it overlaps the others; shown, only what they cover together is copied or scaled.
    long long total = 0;
    for (const SDL_Rect& p : dirty)
        total += area(p);
    if (total >= whole_redraw_area)
        execute_from_layer(now, nullptr);
    else
        execute_from_layer(now, &dirty);
    const std::vector<SDL_Rect> shown = without_overlaps(dirty);
    long long covered = 0;
    for (const SDL_Rect& p : shown)
        covered += area(p);
    // Shown only where they changed unless that is most of the frame.
    if (covered >= whole_show_area)
        frame.dirty_anywhere = true;
    else
        frame.dirty.insert(frame.dirty.end(), shown.begin(), shown.end());
    frame.display_stale = true;
}

// Whether every pixel the command draws gets a value that does not depend on what was there:
// drawing such commands again over their own result changes nothing.
bool overwrites(const draw_command& c)
{
    switch (c.kind) {
    case command_kind::clear: return true;
    case command_kind::fill: return c.blend == SDL_BLENDMODE_NONE;
    case command_kind::copy:
        return c.blend == SDL_BLENDMODE_NONE || (c.blend == SDL_BLENDMODE_BLEND && c.binary_alpha && c.color.r == 255 &&
                                                 c.color.g == 255 && c.color.b == 255 && c.color.a == 255);
    default: return false;
    }
}

// The pending commands were the last drawn on top of the back buffer too, and drawing them
// again would change nothing.
bool pending_already_drawn()
{
    const std::vector<draw_command>& p = frame.pending;
    const std::vector<draw_command>& h = frame.held;
    if (!frame.held_known || p.size() > h.size())
        return false;
    const size_t offset = h.size() - p.size();
    for (size_t i = 0; i < p.size(); ++i)
        if (!overwrites(p[i]) || !same_drawing(p[i], h[offset + i]))
            return false;
    return true;
}

// The pending commands have been drawn on top of what the back buffer held.
void stack_pending()
{
    if (frame.pending_covered) {
        frame.held = std::move(frame.pending);
        frame.held_known = true;
    } else if (frame.held_known && frame.held.size() + frame.pending.size() <= stacked_limit) {
        for (draw_command& c : frame.pending)
            frame.held.push_back(std::move(c));
    } else {
        frame.held.clear();
        frame.held_known = false;
    }
    frame.pending.clear();
    frame.pending_covered = false;
}

}  // namespace

void record(draw_command&& c)
{
    if (covers_screen(c)) {
        // Nothing drawn before it in this frame can show.
        frame.pending.clear();
        frame.pending_covered = true;
    }
    frame.pending.push_back(std::move(c));
}

bool draw_into_surface(const void* source, long version, long next_version, SDL_Surface* target, int x, int y)
{
    std::vector<draw_command>& p = frame.pending;
    if (!context.started || !context.shortcuts_allowed)
        return false;
    const int w = target->w, h = target->h;
    const SDL_Rect area{x, y, w, h};
    size_t base = p.size();
    while (base-- > 0) {
        const draw_command& c = p[base];
        if (c.kind == command_kind::copy && c.source == source && c.version == version)
            break;
        if (!contains(area, command_bounds(c)))
            return false;
    }
    if (base >= p.size())
        return false;
    draw_command& drawn = p[base];
    const SDL_FRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    if (drawn.blend != SDL_BLENDMODE_NONE || drawn.flip != SDL_FLIP_NONE || drawn.dst.x != at.x ||
        drawn.dst.y != at.y || drawn.dst.w != at.w || drawn.dst.h != at.h || drawn.src.x != 0 || drawn.src.y != 0 ||
        drawn.src.w != w || drawn.src.h != h)
        return false;

    for (size_t i = base + 1; i < p.size(); ++i) {
        draw_command moved = p[i];
        moved.dst.x -= static_cast<float>(x);
        moved.dst.y -= static_cast<float>(y);
        if (moved.kind == command_kind::fill || moved.kind == command_kind::line) {
            moved.shape.x -= x;
            moved.shape.y -= y;
        }
        if (moved.kind == command_kind::line) {
            moved.shape.w -= x;
            moved.shape.h -= y;
        }
        execute_command(moved, target, nullptr);
    }
    p.resize(base + 1);
    drawn.version = next_version;
    return true;
}

void flush_frame()
{
    if (frame.pending.empty() || !context.started)
        return;
    execute_whole(frame.pending);
    frame.display_stale = true;
    frame.dirty_anywhere = true;
    stack_pending();
}

bool finish_frame()
{
    if (!frame.pending.empty()) {
        if (frame.pending_covered && frame.held_known) {
            redraw_changes(frame.pending);
        } else if (frame.pending_covered) {
            execute_from_layer(frame.pending, nullptr);
            frame.display_stale = true;
            frame.dirty_anywhere = true;
        } else if (pending_already_drawn()) {
            frame.pending.clear();
        } else {
            execute_whole(frame.pending);
            frame.display_stale = true;
            frame.dirty_anywhere = true;
        }
        stack_pending();
    }
    return frame.display_stale || frame.repaint;
}

void frame_shown()
{
    frame.display_stale = false;
    frame.repaint = false;
    frame.dirty.clear();
    frame.dirty_anywhere = false;
}

bool dirty_since_shown(std::vector<SDL_Rect>& dirty)
{
    dirty = frame.dirty;
    return frame.dirty_anywhere || frame.repaint;
}

void request_repaint() { frame.repaint = true; }

void invalidate_back_buffer()
{
    frame.held.clear();
    frame.held_known = false;
    frame.repaint = true;
}

void reset_frames()
{
    drop_layer();
    frame = frame_state_type{};
}

SDL_Rect read_back_buffer_into(SDL_Surface* dest, int x, int y, int w, int h, int dx, int dy)
{
    // Clip the source to the back buffer, moving the destination along with it.
    if (x < 0) {
        dx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        dy -= y;
        h += y;
        y = 0;
    }
    if (dx < 0) {
        x -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        y -= dy;
        h += dy;
        dy = 0;
    }
    w = std::min({w, back_buffer_width - x, dest->w - dx});
    h = std::min({h, back_buffer_height - y, dest->h - dy});
    if (w <= 0 || h <= 0 || !context.started)
        return SDL_Rect{0, 0, 0, 0};

    // What is recorded but not yet drawn belongs in what is read.
    flush_frame();
    const SDL_Surface* pixels = context.frame_pixels;
    for (int j = 0; j < h; ++j) {
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dest->pixels) + (dy + j) * dest->pitch) + dx;
        const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                             (y + j) * pixels->pitch) +
                             x;
        for (int i = 0; i < w; ++i)
            to[i] = from[i] | 0xFF000000u;
    }
    return SDL_Rect{dx, dy, w, h};
}

}  // namespace platform
