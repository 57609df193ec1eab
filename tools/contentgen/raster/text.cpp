/*
 * Renders UTF-8 text through SDL_ttf into canvases and places them on other canvases. Fonts are
 * opened on first use and kept in a cache, which one mutex guards together with the measuring and
 * rendering calls. Both draw functions go through text_canvas, so tinting and opacity are handled
 * in one place.
 */
#include "text.h"

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

std::mutex font_lock;

const char* face_path(typeface face)
{
    switch (face) {
    // The bold faces load the same file as the regular ones; font_for adds the weight as a style.
    case typeface::arial: return LHDEMO_ARIAL_TTF;
    case typeface::tahoma: return LHDEMO_TAHOMA_TTF;
    case typeface::arial_bold: return LHDEMO_ARIAL_TTF;
    case typeface::tahoma_bold: return LHDEMO_TAHOMA_TTF;
    }
    return LHDEMO_ARIAL_TTF;
}

bool face_bold(typeface face) { return face == typeface::arial_bold || face == typeface::tahoma_bold; }

// Callers hold font_lock.
TTF_Font* font_for(typeface face, int px)
{
    static std::map<std::pair<int, int>, TTF_Font*> fonts;
    // The face is part of the key because the style is set on the handle: arial and arial_bold at
    // one size need separate handles.
    const auto key = std::make_pair(static_cast<int>(face), px);
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(face_path(face), px);
    if (!f)
        throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
    if (face_bold(face))
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // Stored only after a successful open, so a failed one is tried again on the next call.
    fonts[key] = f;
    return f;
}

}  // namespace

text_extent measure_text(typeface face, int px, const std::string& utf8)
{
    std::lock_guard<std::mutex> hold(font_lock);
    int w = 0, h = 0;
    TTF_SizeUTF8(font_for(face, px), utf8.c_str(), &w, &h);
    return {w, h};
}

canvas text_canvas(typeface face, int px, const std::string& utf8, color col)
{
    SDL_Surface* s = nullptr;
    {
        // The lock covers just the shared font; the surface belongs to this call and is converted
        // outside it.
        std::lock_guard<std::mutex> hold(font_lock);
        s = TTF_RenderUTF8_Blended(font_for(face, px), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!s)
        return make_canvas(1, 1);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    canvas c = make_canvas(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            y * argb->pitch);
        // The glyphs are drawn white, so only their alpha is used: a col.a of 0.5 at coverage 128
        // gives about 0.25.
        for (int x = 0; x < argb->w; ++x)
            set_pixel(c, x, y, with_alpha(col, col.a * ((row[x] >> 24) & 0xFF) / 255.0f));
    }
    SDL_FreeSurface(argb);
    return c;
}

void draw_text(canvas& c, typeface face, int px, const std::string& utf8, float x, float y, color col)
{
    // Positions lose their fraction, so text lands on whole pixels.
    draw_canvas(c, text_canvas(face, px, utf8, col), static_cast<int>(x), static_cast<int>(y));
}

void draw_text_centred(canvas& c, typeface face, int px, const std::string& utf8, float cx, float cy, color col)
{
    const canvas t = text_canvas(face, px, utf8, col);
    draw_canvas(c, t, static_cast<int>(cx - t.w / 2.0f), static_cast<int>(cy - t.h / 2.0f));
}
