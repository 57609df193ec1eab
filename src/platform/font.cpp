#include "platform/font.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/context.h"
#include "platform/pixels.h"

namespace platform {

// A face at one size. The TTF font belongs to the font library of one start of the platform;
// after a restart it is opened again from the file.
struct font_data {
    TTF_Font* face = nullptr;
    std::string path;
    int size = 0;
    long id = 0;
    // The start of the platform that face was opened in; face_of compares it with the context's
    // before handing the face out.
    long generation = 0;

    font_data() = default;
    font_data(const font_data&) = delete;
    font_data& operator=(const font_data&) = delete;
    ~font_data()
    {
        if (face && context.started && generation == context.generation) TTF_CloseFont(face);
    }
};

namespace {

// A rasterised string: white, with the glyphs' coverage as alpha, and its thresholded twin.
struct text_entry_type {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Texture* thresholded = nullptr;
    alpha_kind kind = alpha_kind::partial;
};

// Cleared whole when full: the strings of a screen come back within a pass or two.
constexpr size_t text_cache_limit = 1000;

// The selected font lives until changed; the cache until full or the platform stops.
struct font_state_type {
    Font current;
    long next_id = 1;
    std::unordered_map<std::string, text_entry_type> cache;  // by font id and text
    long rasterisations = 0;
};

font_state_type font_state;

TTF_Font* face_of(font_data& font)
{
    if (!context.started) return nullptr;
    if (font.generation != context.generation) {
        font.face = TTF_OpenFont(font.path.c_str(), font.size);
        font.generation = context.generation;
    }
    return font.face;
}

SDL_Texture* make_texture(SDL_Surface* s)
{
    SDL_Texture* t = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       s->w, s->h);
    if (t) SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
    return t;
}

void free_entry(text_entry_type& e)
{
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.thresholded) SDL_DestroyTexture(e.thresholded);
    SDL_FreeSurface(e.pixels);
    e = text_entry_type{};
}

text_entry_type* rasterised(font_data& font, TTF_Font* face, const std::string& text)
{
    std::string key = std::to_string(font.id);
    key.push_back('\n');
    key += text;
    if (auto found = font_state.cache.find(key); found != font_state.cache.end()) return &found->second;

    if (font_state.cache.size() >= text_cache_limit) clear_text_cache();
    SDL_Surface* rendered = TTF_RenderText_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    ++font_state.rasterisations;
    text_entry_type entry;
    entry.pixels = to_argb(rendered);
    SDL_FreeSurface(rendered);
    if (!entry.pixels) return nullptr;
    entry.kind = classify_alpha(entry.pixels);
    entry.texture = make_texture(entry.pixels);
    if (!entry.texture) {
        free_entry(entry);
        return nullptr;
    }
    return &font_state.cache.emplace(key, entry).first->second;
}

} // namespace

void clear_text_cache()
{
    for (auto& [key, entry] : font_state.cache) free_entry(entry);
    font_state.cache.clear();
}

long text_rasterisations()
{
    return font_state.rasterisations;
}

Font load_font(const std::string& path, int pixel_size)
{
    if (!context.started || pixel_size <= 0) return nullptr;
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixel_size);
    if (!face) return nullptr;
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

void set_font(const Font& font)
{
    font_state.current = font;
}

Font current_font()
{
    return font_state.current;
}

int text_width(const std::string& text)
{
    if (!font_state.current) return 0;
    TTF_Font* face = face_of(*font_state.current);
    int w = 0, h = 0;
    if (!face || TTF_SizeText(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int text_height(const std::string&)
{
    if (!font_state.current) return 0;
    TTF_Font* face = face_of(*font_state.current);
    return face ? TTF_FontHeight(face) : 0;
}

void draw_text(const std::string& text, int x, int y)
{
    if (!font_state.current || text.empty() || !context.started || !context.drawing) return;
    font_data& font = *font_state.current;
    TTF_Font* face = face_of(font);
    if (!face) return;
    text_entry_type* entry = rasterised(font, face, text);
    if (!entry) return;
    SDL_Texture* texture = entry->texture;
    alpha_kind kind = entry->kind;
    if (wants_thresholded(entry->kind)) {
        if (!entry->thresholded) {
            SDL_Surface* twin = thresholded_copy(entry->pixels);
            if (twin) entry->thresholded = make_texture(twin);
            SDL_FreeSurface(twin);
        }
        if (!entry->thresholded) return;
        texture = entry->thresholded;
        kind = alpha_kind::binary;
    }
    apply_texture_state(texture, kind);
    SDL_Rect target{x, y, entry->pixels->w, entry->pixels->h};
    SDL_RenderCopy(context.renderer, texture, nullptr, &target);
}

} // namespace platform
