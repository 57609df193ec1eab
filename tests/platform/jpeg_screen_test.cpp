// JPEG pictures as the game shows them hold the pixels libjpeg decodes for SDL_image (RGB at its
// default settings), whatever way the platform takes to get them there; damaged files still give
// no picture.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/fixtures.h"
#include "platform/pictures/image.h"

namespace {

// Laid out like the result of read_back_buffer, so the two can be compared element by element.
struct rgb_picture {
    int w = 0, h = 0;
    std::vector<unsigned> argb;  // row by row, alpha 255
};

// pub has to stay the first member: libjpeg is given only its address, and the error handler casts
// that address back to the whole struct to reach the jump buffer.
struct jumping_errors {
    jpeg_error_mgr pub;
    std::jmp_buf back;
};

void init_errors(jpeg_error_mgr& pub)
{
    // libjpeg does not expect error_exit to return, and its default ends the process. Jumping back
    // turns a refused file into an ordinary result, and the empty output_message keeps warnings
    // about cut-off data off the console.
    pub.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<jumping_errors*>(c->err)->back, 1); };
    pub.output_message = [](j_common_ptr) {};
}

// libjpeg's own decode of the bytes to RGB, as SDL_image asks for it; none on an error.
std::optional<rgb_picture> reference_decode(const std::string& bytes)
{
    jpeg_decompress_struct cinfo;
    jumping_errors errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    init_errors(errors.pub);
    // C++ leaves a longjmp that skips a non-trivial destructor undefined, so this vector is built
    // before setjmp, and the picture p only after the last libjpeg call.
    std::vector<unsigned char> rows;
    // Zero on the first pass; the handler's longjmp comes back here with 1.
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    // The source reads straight from the string's memory, so bytes must stay alive and unchanged
    // until the decode ends.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header picks a default output colour space, so the override belongs after it and
    // before the decode starts. Grey files then also give three bytes a pixel, as the sizes below
    // assume.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    rows.resize(static_cast<size_t>(w) * h * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines moves output_scanline on by the rows it delivered, which both ends
        // the loop and places the next row.
        JSAMPROW row = rows.data() + static_cast<size_t>(cinfo.output_scanline) * w * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    rgb_picture p{w, h, {}};
    for (size_t i = 0; i < rows.size(); i += 3)
        p.argb.push_back(0xFF000000u | (unsigned{rows[i]} << 16) | (unsigned{rows[i + 1]} << 8) | rows[i + 2]);
    return p;
}

// colour_420 is what the encoder's defaults give; the other kinds each change one thing from
// there.
enum class jpeg_kind { colour_420, colour_444, grey, progressive };

// A w × h JPEG of colour gradients and a pure black block (for the mask), of the kind asked.
std::string encode(int w, int h, jpeg_kind kind)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // Null and zero make jpeg_mem_dest allocate its own buffer and enlarge it as needed. The
    // caller has to free it.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    const bool grey = kind == jpeg_kind::grey;
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Derives the file's colour space and sampling from in_color_space, which must be set first.
    // Quality, sampling and progression come after, or the defaults would overwrite them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 80, TRUE);
    // Component 0 is brightness, sampled 2 × 2 by default against 1 × 1 for the two colour
    // components. Lowering it to 1 × 1 gives all three the same resolution.
    if (kind == jpeg_kind::colour_444)
        cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    if (kind == jpeg_kind::progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * cinfo.input_components);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < w; ++x) {
            // 32 is a multiple of the 16-pixel units used with halved chroma, so no compressed
            // unit mixes the black with the gradients.
            const bool black = x < 32 && y < 32;
            const unsigned char r = black ? 0 : static_cast<unsigned char>(x * 255 / w);
            const unsigned char g = black ? 0 : static_cast<unsigned char>(y * 255 / h);
            const unsigned char b = black ? 0 : static_cast<unsigned char>((x * y) % 251);
            if (grey) {
                row[static_cast<size_t>(x)] = static_cast<unsigned char>((r + g + b) / 3);
            } else {
                row[static_cast<size_t>(x) * 3] = r;
                row[static_cast<size_t>(x) * 3 + 1] = g;
                row[static_cast<size_t>(x) * 3 + 2] = b;
            }
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    // Flushes the last data and sets the final out and size, so both are read only after this
    // call.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

// The SOF0's first component made to use quantization table 3, which the file never defines: the
// header check passes, the decoder refuses.
std::string with_undefined_quant_table(std::string bytes)
{
    // Finds the baseline frame header. A progressive file carries a different marker there, so
    // only baseline bytes may be passed in.
    const size_t sof = bytes.find("\xFF\xC0");
    // Marker, length, precision, height, width, component count, then id, sampling, table.
    bytes[sof + 2 + 2 + 1 + 2 + 2 + 1 + 2] = 3;
    return bytes;
}

// How many pixels differ, and the first of them, rather than two pictures' worth of numbers.
testing::AssertionResult same_pixels(const std::vector<unsigned>& got, const std::vector<unsigned>& want, int w)
{
    if (got.size() != want.size())
        return testing::AssertionFailure() << got.size() << " pixels, not " << want.size();
    size_t differing = 0, first = 0;
    // Runs backwards, so the last difference it records is the one nearest the start.
    for (size_t i = got.size(); i-- > 0;)
        if (got[i] != want[i]) {
            ++differing;
            first = i;
        }
    if (differing == 0)
        return testing::AssertionSuccess();
    std::ostringstream what;
    // With a width of 203, index 205 is reported as (2, 1). Switching to hex after the position
    // keeps the coordinates decimal and the pixels in hex.
    what << differing << " pixels differ, the first at (" << first % w << ", " << first / w << "): " << std::hex
         << got[first] << " for " << want[first];
    return testing::AssertionFailure() << what.str();
}

struct jpeg_case {
    const char* what;
    std::string bytes;
    int flags;
};

class jpeg_pictures : public fixtures::on_each_renderer {
protected:
    fixtures::temp_folder folder;

    std::string file_of(const std::string& bytes)
    {
        // Static, so numbering goes on across tests and renderers within one process, though the
        // folder belongs to one test.
        static int count = 0;
        const std::string path = folder.file(std::to_string(count++) + ".jpg");
        fixtures::write_bytes(path, bytes);
        return path;
    }

    // What drawing the picture at the top left over a green ground shows there.
    static std::vector<unsigned> shown(const platform::Image& img, int w, int h)
    {
        // The ground is painted solid first, so a transparent pixel shows it afterwards. White and
        // mask blending are then set for the picture itself.
        platform::set_blend(platform::blend_solid);
        platform::set_color(10, 200, 30);
        platform::fill_rect(0, 0, w, h);
        platform::set_color(255, 255, 255);
        platform::set_blend(platform::blend_mask);
        platform::draw_image(img, 0, 0);
        return platform::read_back_buffer(0, 0, w, h);
    }
};

TEST_P(jpeg_pictures, show_the_pixels_libjpeg_decodes_and_their_mask)
{
    // The colour shown() paints, 10, 200, 30, as 0A, C8, 1E. The two must change together.
    constexpr unsigned ground = 0xFF0AC81Eu;
    // Neither 203 nor 77 is a multiple of 16, so the right and bottom edges end in partly filled
    // units.
    const std::string colour = encode(203, 77, jpeg_kind::colour_420);
    const jpeg_case cases[] = {
        {"a scene of the content", fixtures::read_bytes(LHDEMO_GAME_DIR "/scene/34.jpg"), 0},
        {"colour, chroma halved both ways", colour, 0},
        {"colour, full chroma", encode(64, 41, jpeg_kind::colour_444), 0},
        {"grey", encode(99, 50, jpeg_kind::grey), 0},
        {"progressive", encode(130, 70, jpeg_kind::progressive), 0},
        {"cut off halfway (decoded as far as it goes, the rest grey)", colour.substr(0, colour.size() / 2), 0},
        {"masked: its pure black becomes transparent", colour, platform::image_masked},
    };
    for (const jpeg_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<rgb_picture> want = reference_decode(c.bytes);
        ASSERT_TRUE(want);
        const platform::Image img = platform::load_image(file_of(c.bytes), c.flags);
        ASSERT_TRUE(img);
        ASSERT_EQ(platform::image_width(img), want->w);
        ASSERT_EQ(platform::image_height(img), want->h);
        std::vector<unsigned> expected = want->argb;
        // The expected mask comes from the decoded pixels, not from the block drawn by encode,
        // because compression may shift which pixels are exactly black.
        if (c.flags & platform::image_masked) {
            int black = 0;
            for (unsigned& p : expected)
                if (p == 0xFF000000u) {
                    p = ground;
                    ++black;
                }
            // Without a black pixel the masked case would pass even if the flag did nothing.
            ASSERT_GT(black, 0) << "the picture has no pure black for the mask to take";
        }
        EXPECT_TRUE(same_pixels(shown(img, want->w, want->h), expected, want->w));
    }
}

TEST_P(jpeg_pictures, a_file_the_decoder_refuses_gives_no_picture)
{
    const std::string damaged = with_undefined_quant_table(encode(64, 48, jpeg_kind::colour_420));
    // Makes sure the change really stops libjpeg, so the platform's refusal below is compared with
    // a true one.
    ASSERT_FALSE(reference_decode(damaged));
    EXPECT_FALSE(platform::load_image(file_of(damaged), 0));
    // Two bytes hold just the start-of-image marker, with no frame to decode.
    EXPECT_FALSE(platform::load_image(file_of(damaged.substr(0, 2)), 0));
}

INSTANTIATE_TEST_SUITE_P(renderers, jpeg_pictures, testing::Values("dummy", "offscreen"), fixtures::renderer_case_name);

}  // namespace
