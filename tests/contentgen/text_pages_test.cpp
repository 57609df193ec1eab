// Checks the generated text pages as files, and the drawings they name the way the game loads
// them: through SDL_image, with pure black turned see-through.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path game_dir = LHDEMO_GAME_DIR;

constexpr size_t page_store_lines = 39;
constexpr int column_width = 414;
// The whole line as it stands in a page; substr(1) drops the mark and leaves the path below the
// game's folder.
const std::string notice_panel_line = "%images/book/notice.png";

const char* const demo_pages[] = {"text/demo0.txt", "text/demo1.txt", "text/demo2.txt", "text/demo3.txt"};
const char* const intro_pages[] = {"text/intro1.txt", "text/intro2.txt", "text/intro3.txt", "text/intro4.txt"};
const char* const book_pages[] = {"text/how_to_play/mancala.txt", "text/how_to_win/mancala.txt",
                                  "text/puzzle_notes/hexagon2.txt"};

std::vector<std::string> all_pages()
{
    std::vector<std::string> out;
    // These two arrays have the same length and so the same type, which lets one list hold
    // pointers to both. The book pages number three, a different type, and are added on their own.
    for (const auto* group : {&demo_pages, &intro_pages})
        out.insert(out.end(), std::begin(*group), std::end(*group));
    out.insert(out.end(), std::begin(book_pages), std::end(book_pages));
    return out;
}

// Binary mode keeps each CR LF as it is on disk. A file that cannot be opened gives an empty
// string, which lines_of reports as a failure.
std::string bytes_of(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a page file, each checked for its CR LF ending.
std::vector<std::string> lines_of(const std::string& rel)
{
    const std::string bytes = bytes_of(game_dir / rel);
    EXPECT_FALSE(bytes.empty()) << rel;
    EXPECT_TRUE(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0) << rel << ": no CR LF at the end";
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        // Blank lines are kept and the last CR LF adds no empty line: "1\r\n\r\n2\r\n" gives "1",
        // "" and "2".
        const size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << rel << ": a line without CR LF";
            // What remains has no ending to step over, so the split stops here and returns the
            // lines found so far.
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// A picture line is a mark followed by a path. "%%" and "%%%" begin with the same character but
// are marks of their own, so they are ruled out by name.
bool picture_line(const std::string& l)
{
    return !l.empty() && (l[0] == '#' || l[0] == '%') && l != "%%" && l != "%%%";
}

TEST(text_pages, every_page_is_plain_lines_of_printable_text_within_the_store)
{
    for (const std::string& rel : all_pages()) {
        const std::vector<std::string> lines = lines_of(rel);
        EXPECT_LE(lines.size(), page_store_lines) << rel;
        int words = 0;
        for (const std::string& l : lines) {
            // The range also catches tabs and a lone CR or LF that the split left inside a line.
            // Bytes above 126 fail whether char is signed or not.
            EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](char c) { return c >= 32 && c <= 126; }))
                << rel << ": \"" << l << "\"";
            EXPECT_TRUE(l.empty() || (l.front() != ' ' && l.back() != ' ')) << rel << ": \"" << l << "\"";
            // Counts the lines that are neither blank, a picture nor a mark, so a page made only
            // of pictures fails below.
            words += !l.empty() && !picture_line(l) && l != "%%" && l != "%%%";
        }
        EXPECT_GT(words, 0) << rel << " says nothing";
    }
}

TEST(text_pages, the_welcome_and_the_book_pages_use_their_mark_up)
{
    bool name = false, icon = false;
    for (const char* rel : intro_pages) {
        const std::vector<std::string> lines = lines_of(rel);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "%%"), 1) << rel << ": two columns";
        // The name and the icon are gathered over all the intro pages, as one page showing each is
        // enough, while the two columns are asked of every page.
        name = name || std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find('@') != l.npos; });
        icon = icon || std::count(lines.begin(), lines.end(), "%%%") > 0;
    }
    EXPECT_TRUE(name) << "the welcome never names the player";
    EXPECT_TRUE(icon) << "the welcome never shows the player's icon";
    for (const char* rel : book_pages) {
        const std::vector<std::string> lines = lines_of(rel);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return !l.empty() && l[0] == '#'; }))
            << rel << " hides no picture";
        // picture_line keeps a bare "%%" from passing as a shown picture.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return picture_line(l) && l[0] == '%'; }))
            << rel << " shows no picture";
    }
    // The notices over the title and the scenes are words only; those over the books are written
    // on their panel, drawn first and then gone back over from the page's top.
    for (const char* rel : demo_pages) {
        const std::vector<std::string> lines = lines_of(rel);
        const bool over_a_book = rel == std::string("text/demo2.txt") || rel == std::string("text/demo3.txt");
        std::vector<std::string> pictures;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(pictures), picture_line);
        // Comparing whole lists catches a missing panel, a second one and any other picture at
        // once.
        EXPECT_EQ(pictures, over_a_book ? std::vector<std::string>{notice_panel_line} : std::vector<std::string>{})
            << rel;
        if (over_a_book) {
            const auto panel = std::find(lines.begin(), lines.end(), notice_panel_line);
            // The order of the tests matters: the panel must be found and have a line after it
            // before panel[1] may be read. That next line has to be the "%%" mark itself.
            EXPECT_TRUE(panel != lines.end() && panel + 1 != lines.end() && panel[1] == "%%") << rel;
        }
    }
}

TEST(text_pages, the_notice_panel_is_dark_and_lets_the_book_show_through)
{
    SDL_Surface* raw = IMG_Load((game_dir / notice_panel_line.substr(1)).string().c_str());
    // Must stop the test, since the conversion below needs a surface.
    ASSERT_TRUE(raw);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    long solid = 0, covered = 0, brightness = 0, black = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = row + 4 * x;
            solid += p[3] == 255;
            // An alpha of 200 is about 78 percent opaque. Only pixels at least that strong count
            // towards the cover and the brightness, so a faint rim does not change the average.
            covered += p[3] >= 200;
            brightness += p[3] >= 200 ? p[0] + p[1] + p[2] : 0;
            black += p[3] > 0 && p[0] == 0 && p[1] == 0 && p[2] == 0;
        }
    }
    EXPECT_EQ(solid, 0) << "the panel would hide the book";
    EXPECT_GT(covered, static_cast<long>(s->w) * s->h / 2) << "the panel is too faint to write on";
    // The check above only records a failure and goes on, so this one stops the test before a
    // division by zero.
    ASSERT_GT(covered, 0);
    // The brightness adds up three channels, so 3 * 40 is an average of 40 out of 255 in each.
    EXPECT_LT(brightness / covered, 3 * 40) << "the panel is not dark";
    EXPECT_EQ(black, 0) << "the game loads it masked: pure black would vanish";
    SDL_FreeSurface(s);
}

TEST(text_pages, every_picture_a_page_names_fits_a_column_and_lets_the_page_show_through)
{
    for (const std::string& rel : all_pages())
        for (const std::string& l : lines_of(rel)) {
            // The notice panel has its own test and could not pass this one: it may not have a
            // single opaque pixel, while more than a tenth is asked for here.
            if (!picture_line(l) || l == notice_panel_line)
                continue;
            const std::string picture = l.substr(1);
            SDL_Surface* raw = IMG_Load((game_dir / picture).string().c_str());
            ASSERT_TRUE(raw) << rel << " names " << picture;
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            // Asked of the surface as loaded, before it is freed; the converted one has an alpha
            // channel whatever the file held.
            const bool has_alpha = SDL_ISPIXELFORMAT_ALPHA(raw->format->format);
            SDL_FreeSurface(raw);
            EXPECT_TRUE(has_alpha) << picture;
            EXPECT_LE(s->w, column_width) << picture;
            // Pixels that are partly see-through count as neither opaque nor clear, so smooth
            // edges help neither total.
            long opaque = 0, clear = 0, black = 0;
            for (int y = 0; y < s->h; ++y) {
                const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                for (int x = 0; x < s->w; ++x) {
                    const uint8_t* p = row + 4 * x;
                    opaque += p[3] == 255;
                    clear += p[3] == 0;
                    // The game loads these masked: pure black would vanish.
                    black += p[3] > 0 && p[0] == 0 && p[1] == 0 && p[2] == 0;
                }
            }
            const long all = static_cast<long>(s->w) * s->h;
            EXPECT_EQ(black, 0) << picture;
            // Both shares are measured against the whole picture: at 400 by 300, more than 12000
            // pixels have to be opaque and more than 12000 fully clear.
            EXPECT_GT(opaque, all / 10) << picture << " is nearly empty";
            EXPECT_GT(clear, all / 10) << picture << " hides the page behind it";
            SDL_FreeSurface(s);
        }
}

}  // namespace
