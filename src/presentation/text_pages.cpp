#include "presentation/text_pages.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/state.h"
#include "layout/pages.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/system/textfile.h"

text_page_state text_pages;

namespace {

// Pages drawn pass after pass: a screen shows at most two at once.
constexpr size_t laid_out_pages_kept = 4;

// The fixed stores of laid-out lines; text beyond them is not laid out.
constexpr size_t text_block_store = 10;
constexpr size_t message_box_store = 20;

// The demo notices, in pale ink.
constexpr platform::rgb_color demo_color{255, 255, 192};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s)
{
    size_t first = 0, last = s.size();
    while (first < last && is_blank(s[first]))
        ++first;
    while (last > first && is_blank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

// The line height of a layout: the font's height of "M".
int line_height() { return platform::text_height("M"); }

std::string with_player_name(const std::string& line)
{
    std::string out;
    for (char c : line) {
        if (c == '@')
            out += app.player_icon.name;
        else
            out.push_back(c);
    }
    return out;
}

// A picture line's picture, through the one-picture cache. A picture that cannot be loaded is
// remembered as missing, so it is not looked for again on every frame.
// A picture name is a path below the content folder; one that climbs out of it (an absolute path,
// a ".." part) names nothing a page may show.
bool below_content_folder(const std::string& name)
{
    if (name.empty() || name[0] == '/')
        return false;
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

platform::Image inline_picture_named(const std::string& name)
{
    if (name != text_pages.inline_picture_name) {
        text_pages.inline_picture = below_content_folder(name)
                                        ? platform::load_image(app.data_dir + name, platform::image_default)
                                        : nullptr;
        text_pages.inline_picture_name = name;
    }
    return text_pages.inline_picture;
}

// Places a picture centred in the column at the pen and moves the pen below it. A missing picture
// takes no space.
void place_picture(page_layout_type& page, const platform::Image& img, int column_x, int width)
{
    if (!img)
        return;
    page_item_type item;
    item.picture = img;
    item.column_x = column_x;
    item.w = platform::image_width(img);
    item.h = platform::image_height(img);
    item.x = column_x + (width - item.w) / 2;
    item.y = page.pen_y;
    page.items.push_back(item);
    page.pen_y += item.h;
}

// Lays the strings out from y 0 down, one line_type per produced line, at most `store` lines;
// x_of gives a line's left edge from its width. Returns the height used, half lines included.
template <typename X_of>
int lay_out_lines(const std::vector<std::string>& lines, int width, size_t store, X_of x_of,
                  std::vector<line_type>& out)
{
    const int m = line_height();
    int py = 0;
    for (const std::string& s : lines) {
        if (s.empty()) {
            py += m / 2;
            continue;
        }
        for (const std::string& piece : break_text_line(s, width)) {
            if (out.size() == store)
                return py;
            out.push_back({piece, x_of(platform::text_width(piece)), py});
            py += m;
        }
    }
    return py;
}

// The page's layout, from the pages laid out last when it is one of them.
const page_layout_type& laid_out_page(const std::string& path, int x, int top, int width, int bottom, int x2,
                                      const platform::Image& picture, int centred)
{
    page_key_type key{path,
                      x,
                      top,
                      width,
                      bottom,
                      x2,
                      centred,
                      picture.get(),
                      platform::current_font().get(),
                      text_pages.reveal_pictures,
                      app.player_icon.name,
                      app.player_icon.img.get()};
    std::vector<laid_out_page_type>& kept = text_pages.laid_out;
    for (const laid_out_page_type& p : kept)
        if (p.key == key)
            return p.page;
    if (kept.size() >= laid_out_pages_kept)
        kept.erase(kept.begin());
    kept.push_back({std::move(key), lay_out_page(path, x, top, width, bottom, x2, picture, centred)});
    return kept.back().page;
}

void draw_lines(const std::vector<line_type>& lines, int dy)
{
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    for (const line_type& line : lines)
        if (!line.l.empty())
            platform::draw_text(line.l, line.x, line.y + dy);
    platform::set_blend(saved_blend);
}

}  // namespace

int read_page(const std::string& path)
{
    if (path == text_pages.page_path)
        return text_pages.page_line_count;
    for (std::string& line : text_pages.page_lines)
        line.clear();
    platform::text_file file;
    if (!platform::open_for_reading(file, path))
        fatal_error("Can't read " + path);
    // Lines beyond the store are left unread.
    int count = 0;
    while (count < page_store_lines && !platform::end_of_file(file))
        text_pages.page_lines[++count] = platform::read_line(file);
    platform::close_file(file);
    text_pages.page_line_count = count;
    text_pages.page_path = path;
    return count;
}

std::vector<std::string> break_text_line(const std::string& line, int width)
{
    std::string s = line + "  ";
    std::string t = trimmed(s);
    if (platform::text_width(t) <= width)
        return {t};

    // Greedy: the widest run of whole words, measured untrimmed, ending before a space. The
    // first word of a run is taken whole however wide it is.
    std::vector<std::string> out;
    size_t p = s.find(' ');
    for (;;) {
        for (;;) {
            const size_t q = s.find(' ', p + 1);
            if (q == std::string::npos || platform::text_width(s.substr(0, q)) > width)
                break;
            p = q;
        }
        out.push_back(s.substr(0, p));
        s = s.substr(p + 1);
        t = trimmed(s);
        if (t.empty())
            break;
        if (platform::text_width(t) <= width) {
            out.push_back(t);
            break;
        }
        // The rest always ends in the appended spaces, so it holds a space.
        p = s.find(' ');
    }
    return out;
}

page_layout_type lay_out_page(const std::string& path, int x, int top, int width, int bottom, int x2,
                              const platform::Image& picture, int centred)
{
    page_layout_type page;
    const int m = line_height();
    page.pen_x = x;
    page.pen_y = top;
    if (picture) {
        place_picture(page, picture, x, width);
        page.pen_y = top + platform::image_height(picture) + m;
    }
    const int count = read_page(path);
    for (int k = 1; k <= count; ++k) {
        const std::string line = text_pages.page_lines[k];
        // Only between file lines: a paragraph that runs past the bottom is finished where it is.
        if (page.pen_y > bottom) {
            page.pen_x = x2;
            page.pen_y = top;
        }
        if (line.empty()) {
            page.pen_y += m / 2;
        } else if (line == "%%") {
            page.pen_x = x2;
            page.pen_y = top;
        } else if (line == "%%%") {
            place_picture(page, app.player_icon.img, page.pen_x, width);
        } else if (line[0] == '#') {
            if (text_pages.reveal_pictures)
                place_picture(page, inline_picture_named(line.substr(1)), page.pen_x, width);
        } else if (line[0] == '%') {
            place_picture(page, inline_picture_named(line.substr(1)), page.pen_x, width);
        } else {
            for (const std::string& piece : break_text_line(with_player_name(line), width)) {
                page_item_type item;
                item.text = piece;
                item.column_x = page.pen_x;
                item.w = platform::text_width(piece);
                item.h = m;
                item.x = page.pen_x + (centred ? (width - item.w) / 2 : 0);
                item.y = page.pen_y;
                page.items.push_back(item);
                page.pen_y += m;
            }
        }
    }
    return page;
}

void draw_page(const std::string& path, int x, int top, int width, int bottom, int x2, const platform::Image& picture,
               int r, int g, int b, int centred)
{
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    const page_layout_type& page = laid_out_page(path, x, top, width, bottom, x2, picture, centred);
    for (const page_item_type& item : page.items) {
        if (item.picture) {
            platform::set_color(255, 255, 255);
            platform::draw_image(item.picture, static_cast<float>(item.x), static_cast<float>(item.y));
        } else if (!item.text.empty()) {
            platform::set_color(r, g, b);
            platform::draw_text(item.text, item.x, item.y);
        }
    }
    platform::set_blend(saved_blend);
    platform::set_color(255, 255, 255);
}

std::vector<line_type> lay_out_text_block(const std::vector<std::string>& lines, int x, int y, int width)
{
    std::vector<line_type> out;
    lay_out_lines(
        lines, width, text_block_store, [x, width](int w) { return x + (width - w) / 2; }, out);
    for (line_type& line : out)
        line.y += y;
    return out;
}

void draw_text_block(const std::vector<std::string>& lines, int x, int y, int width)
{
    draw_lines(lay_out_text_block(lines, x, y, width), 0);
}

int lay_out_message_box(const std::vector<std::string>& lines, int cx, int width, std::vector<line_type>& out)
{
    out.clear();
    return lay_out_lines(
        lines, width, message_box_store, [cx](int w) { return cx - w / 2; }, out);
}

void draw_message_box(const std::vector<std::string>& lines, int cx, int cy, int width, int r, int g, int b)
{
    std::vector<line_type> laid;
    const int h = lay_out_message_box(lines, cx, width, laid);
    const platform::rgb_color frame = platform::get_color();
    platform::fill_rect(cx - width / 2 - 11, cy - h / 2 - 6, width + 22, h + 17);
    platform::set_color(r, g, b);
    platform::fill_rect(cx - width / 2 - 10, cy - h / 2 - 5, width + 20, h + 15);
    platform::set_color(frame.r, frame.g, frame.b);
    draw_lines(laid, cy - h / 2);
}

void draw_demo_page(int n)
{
    platform::set_font(app.font_tahoma40);
    draw_page(app.data_dir + "text/demo" + std::to_string(n) + ".txt", 0, demo_page_top, demo_page_width,
              demo_page_bottom, 0, nullptr, demo_color.r, demo_color.g, demo_color.b, 1);
}
