/*
 * Loads fonts, measures strings in the selected font and turns drawn strings into copy commands
 * for the frame. Drawing gets the font's face, finds or makes the string's white picture, and
 * records a command that gives it its colour, so nothing reaches the back buffer here. Widths have
 * a larger cache of their own, and both caches take their ages from one use counter. A font must
 * be selected and the platform started first; otherwise drawing does nothing and an unmeasured
 * string has width 0.
 */
#include "platform/drawing/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/context.h"
#include "platform/drawing/band_plan.h"
#include "platform/drawing/cached_copies.h"
#include "platform/drawing/frame.h"
#include "platform/pictures/pixels.h"

namespace platform {

// A face at one size. The TTF font belongs to the font library of one start of the platform;
// after a restart it is opened again from the file.
struct font_data {
    TTF_Font* face = nullptr;
    std::string path;
    int size = 0;
    // Never handed out twice, so entries left by a dropped font cannot match a later one; loading
    // the same file twice gives two ids and separate entries.
    long id = 0;
    long generation = 0;

    font_data() = default;
    // The destructor closes the face, so a copy would close it twice.
    font_data(const font_data&) = delete;
    font_data& operator=(const font_data&) = delete;
    ~font_data()
    {
        if (face && context.started && generation == context.generation)
            TTF_CloseFont(face);
    }
};

namespace {

// A rasterised string: white, with the glyphs' coverage as alpha, and its thresholded copy.
// Shared with the frames that draw it, so dropping it from the cache never pulls it from under
// a frame still to be drawn.
struct text_entry_type {
    SDL_Surface* pixels = nullptr;
    // Null until a draw first needs it.
    SDL_Surface* thresholded = nullptr;
    alpha_kind kind = alpha_kind::partial;
    // Indexed by the command's variant: 0 for the smooth pixels, 1 for the thresholded ones.
    band_plan plans[2];
    bool planned[2] = {false, false};
    copy_cache cache;
    long last_used = 0;

    text_entry_type() = default;
    text_entry_type(const text_entry_type&) = delete;
    text_entry_type& operator=(const text_entry_type&) = delete;
    ~text_entry_type()
    {
        drop_cached_copies(cache);
        SDL_FreeSurface(thresholded);
        SDL_FreeSurface(pixels);
    }
};

// A string in one font: the key of both caches.
struct text_key {
    long font = 0;
    std::string text;
};
// Lets a lookup run on the caller's string without copying it into a key.
struct text_key_view {
    long font = 0;
    std::string_view text;
};
struct text_key_hash {
    using is_transparent = void;
    size_t operator()(const text_key_view& k) const
    {
        return std::hash<std::string_view>{}(k.text) ^ (static_cast<size_t>(k.font) * 0x9E3779B97F4A7C15ull);
    }
    // Goes through the view's hash: a stored key and a view of the same string must hash alike, or
    // lookups would miss.
    size_t operator()(const text_key& k) const { return (*this)(text_key_view{k.font, k.text}); }
};
struct text_key_equal {
    using is_transparent = void;
    static text_key_view view(const text_key& k) { return {k.font, k.text}; }
    static text_key_view view(const text_key_view& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const
    {
        return view(a).font == view(b).font && view(a).text == view(b).text;
    }
};

template <typename T>
using text_map = std::unordered_map<text_key, T, text_key_hash, text_key_equal>;

// When full, the caches drop the half used least lately: the strings of a screen come back
// pass after pass, and a screen's worth stays well within the limit.
constexpr size_t text_cache_limit = 1000;
constexpr size_t width_cache_limit = 8000;

struct width_entry {
    int width = 0;
    long last_used = 0;
};

// The selected font lives until changed; the caches until the platform stops.
struct font_state_type {
    Font current;
    long next_id = 1;
    text_map<std::shared_ptr<text_entry_type>> cache;
    text_map<width_entry> widths;
    long uses = 0;
    long rasterisations = 0;
};

font_state_type font_state;

long last_used_of(const std::shared_ptr<text_entry_type>& e) { return e->last_used; }
long last_used_of(const width_entry& e) { return e.last_used; }

// The map must not be empty, as the middle age is read. Each use takes a new count, so ages do not
// tie: with ages 5, 9, 2 and 7 the cut is 7, and 2 and 5 go.
template <typename Map>
void drop_least_used_half(Map& map)
{
    std::vector<long> ages;
    ages.reserve(map.size());
    for (const auto& [key, entry] : map)
        ages.push_back(last_used_of(entry));
    std::nth_element(ages.begin(), ages.begin() + static_cast<long>(ages.size() / 2), ages.end());
    const long cut = ages[ages.size() / 2];
    std::erase_if(map, [cut](const auto& item) { return last_used_of(item.second) < cut; });
}

TTF_Font* face_of(font_data& font)
{
    if (!context.started)
        return nullptr;
    if (font.generation != context.generation) {
        font.face = TTF_OpenFont(font.path.c_str(), font.size);
        // Set even when opening failed, so a missing file is tried once per start and the face
        // stays null until the next.
        font.generation = context.generation;
    }
    return font.face;
}

// Null when rendering or conversion fails; nothing is cached then, so the next draw tries again.
std::shared_ptr<text_entry_type> rasterised(font_data& font, TTF_Font* face, const std::string& text)
{
    if (auto found = font_state.cache.find(text_key_view{font.id, text}); found != font_state.cache.end()) {
        found->second->last_used = ++font_state.uses;
        return found->second;
    }

    // Room is made before the new entry goes in, so it cannot be among those dropped.
    if (font_state.cache.size() >= text_cache_limit)
        drop_least_used_half(font_state.cache);
    // White takes on whatever tint the command carries, so one entry serves all colours.
    SDL_Surface* rendered = TTF_RenderText_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return nullptr;
    ++font_state.rasterisations;
    auto entry = std::make_shared<text_entry_type>();
    entry->pixels = to_argb(rendered);
    SDL_FreeSurface(rendered);
    if (!entry->pixels)
        return nullptr;
    entry->kind = classify_alpha(entry->pixels);
    entry->last_used = ++font_state.uses;
    font_state.cache.emplace(text_key{font.id, text}, entry);
    return entry;
}

// Made at the first blended draw of each variant. The pointer leads into the entry, so it is good
// only while the entry lives.
const band_plan* plan_of(text_entry_type& e, int variant)
{
    if (!e.planned[variant]) {
        e.plans[variant] = make_band_plan(e.pixels, SDL_Rect{0, 0, e.pixels->w, e.pixels->h}, variant == 1);
        e.planned[variant] = true;
    }
    return &e.plans[variant];
}

}  // namespace

// The use count, the font ids and the rasterisation count run on.
void clear_text_cache()
{
    font_state.cache.clear();
    font_state.widths.clear();
}

long text_rasterisations() { return font_state.rasterisations; }

Font load_font(const std::string& path, int pixel_size)
{
    if (!context.started || pixel_size <= 0)
        return nullptr;
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixel_size);
    if (!face)
        return nullptr;
    // A font's pixel size is the height of its lines, as the layouts count it: shrink the face
    // until a line is no taller than asked.
    int size = pixel_size;
    while (size > 1 && TTF_FontHeight(face) > pixel_size && TTF_SetFontSize(face, size - 1) == 0)
        --size;
    auto font = std::make_shared<font_data>();
    font->face = face;
    font->path = path;
    font->size = size;
    font->id = font_state.next_id++;
    font->generation = context.generation;
    return font;
}

void set_font(const Font& font) { font_state.current = font; }

Font current_font() { return font_state.current; }

int text_width(const std::string& text)
{
    if (!font_state.current)
        return 0;
    font_data& font = *font_state.current;
    // Looked up before the face is asked for, so a known width needs no open font.
    if (auto found = font_state.widths.find(text_key_view{font.id, text}); found != font_state.widths.end()) {
        found->second.last_used = ++font_state.uses;
        return found->second.width;
    }
    TTF_Font* face = face_of(font);
    int w = 0, h = 0;
    if (!face || TTF_SizeText(face, text.c_str(), &w, &h) != 0)
        return 0;
    if (font_state.widths.size() >= width_cache_limit)
        drop_least_used_half(font_state.widths);
    font_state.widths.emplace(text_key{font.id, text}, width_entry{w, ++font_state.uses});
    return w;
}

int text_height(const std::string&)
{
    if (!font_state.current)
        return 0;
    TTF_Font* face = face_of(*font_state.current);
    return face ? TTF_FontHeight(face) : 0;
}

void draw_text(const std::string& text, int x, int y)
{
    if (!font_state.current || text.empty() || !context.started || !context.drawing)
        return;
    font_data& font = *font_state.current;
    TTF_Font* face = face_of(font);
    if (!face)
        return;
    std::shared_ptr<text_entry_type> entry = rasterised(font, face, text);
    if (!entry)
        return;
    const SDL_Surface* pixels = entry->pixels;
    alpha_kind kind = entry->kind;
    const bool thresholded = wants_thresholded(entry->kind);
    if (thresholded) {
        if (!entry->thresholded)
            entry->thresholded = thresholded_copy(entry->pixels);
        if (!entry->thresholded)
            return;
        pixels = entry->thresholded;
        // Thresholding leaves no half see-through pixels; marking the command so lets the frame
        // recognise an untinted, opaque repeat as changing nothing.
        kind = alpha_kind::binary;
    }
    draw_command c;
    c.kind = command_kind::copy;
    set_copy_look(c, kind);
    // The entry's address and the variant identify the drawing when frames are compared. The
    // version can stay 0, as an entry's pixels do not change once made, and the commands the frame
    // holds keep the entry alive, so its address is not reused while it may still be compared.
    c.source = entry.get();
    c.variant = thresholded ? 1 : 0;
    c.pixels = pixels;
    c.binary_alpha = kind != alpha_kind::partial;
    if (c.blend != SDL_BLENDMODE_NONE) {
        c.plan = plan_of(*entry, c.variant);
        // Without a cache, the compositor makes no shadow, tinted or stretched copies for
        // thresholded text.
        if (!thresholded)
            c.cache = &entry->cache;
    }
    c.src = SDL_Rect{0, 0, entry->pixels->w, entry->pixels->h};
    // The same size as the source, so the text is drawn unscaled.
    c.dst = SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(entry->pixels->w),
                      static_cast<float>(entry->pixels->h)};
    // Moved last, since the lines above still read the entry; from here the command keeps its raw
    // pointers valid.
    c.keep = std::move(entry);
    record(std::move(c));
}

}  // namespace platform
