// Pictures are checked before they are decoded: a header declaring more than the game can use,
// or more data than its file can hold, gives no picture, and no decoder runs for it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/fixtures.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"

namespace {

using namespace std::string_literals;

// A BMP of zero pixels: file header, 40-byte info header, then `pixel_bytes` bytes.
std::string bmp(int32_t w, int32_t h, int bits, uint32_t compression, size_t pixel_bytes)
{
    std::string out = "BM";
    // The sizes written here and below follow pixel_bytes, not w and h, so a test can declare any
    // dimensions over a small amount of data.
    fixtures::put_le(out, static_cast<uint32_t>(14 + 40 + pixel_bytes), 4);
    fixtures::put_le(out, 0, 4);
    fixtures::put_le(out, 14 + 40, 4);
    fixtures::put_le(out, 40, 4);
    fixtures::put_le(out, static_cast<uint32_t>(w), 4);
    // The cast keeps the bit pattern of a negative height, which in a BMP means rows stored from
    // the top down.
    fixtures::put_le(out, static_cast<uint32_t>(h), 4);
    fixtures::put_le(out, 1, 2);
    fixtures::put_le(out, static_cast<uint32_t>(bits), 2);
    fixtures::put_le(out, compression, 4);
    fixtures::put_le(out, static_cast<uint32_t>(pixel_bytes), 4);
    for (int i = 0; i < 4; ++i)
        fixtures::put_le(out, 0, 4);
    out.append(pixel_bytes, '\0');
    return out;
}

// The bytes with a big-endian 16- or 32-bit field at `at` replaced.
std::string with_be(std::string bytes, size_t at, uint32_t value, int width)
{
    // The highest byte goes first: 9000 is 0x2328, so a width of 2 writes 23, then 28. The field
    // must lie inside the string.
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xFF);
    return bytes;
}

// Where a JPEG's frame header (SOF0 to SOF15, not DHT, JPG or DAC) starts.
size_t frame_header_at(const std::string& jpeg)
{
    // Starts after the two-byte start marker, which leaves 0 free to mean that no frame header was
    // found.
    for (size_t i = 2; i + 1 < jpeg.size(); ++i) {
        const unsigned m = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 &&
            m != 0xCC)
            return i;
    }
    return 0;
}

struct picture_case {
    const char* what;
    std::string bytes;
    // A width above 0 also says that the picture must load.
    int w = 0, h = 0;  // 0 when the picture is refused
    std::string why = "";
};

// Reasons are compared whole, so these must match the platform's wording exactly.
const char* const too_little = "holds less than its header declares";
const char* const damaged = "has a damaged header";

class picture_check : public fixtures::simulated_platform {
protected:
    fixtures::temp_folder folder;

    // Built while the test runs, because the PNG is a screenshot that needs a running platform and
    // the folder.
    std::vector<picture_case> cases()
    {
        // BMP rows are padded to 4 bytes: 3 pixels × 3 bytes = 9 becomes 12, and three rows make
        // 36.
        const std::string rows_3x3 = bmp(3, 3, 24, 0, 36);  // the shape of the game's white.bmp
        // A PNG the platform writes itself, and a real JPEG photograph of the content.
        platform::present();
        const std::string shot = folder.file("frame.png");
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(platform::save_screenshot(shot));
        const std::string png = fixtures::read_bytes(shot);
        const std::string jpeg = fixtures::read_bytes(LHDEMO_GAME_DIR "/scene/6.jpg");
        const size_t sof = frame_header_at(jpeg);
        EXPECT_GT(sof, 0u);
        // PNG width sits at byte 16, after an 8-byte signature and the 4-byte length and type of
        // the first chunk, with height at 20. In a JPEG frame header, height is at 5 and width at
        // 7, past marker, length and precision. A side of 4096 is accepted and 4097 refused, even
        // when all the rows are there. INT32_MIN is the height whose magnitude, 2147483648, does
        // not fit back into 32 signed bits. A side that is too large is reported before missing
        // data, as the 16384 case shows.
        return {
            {"a 3 by 3 BMP holding its rows", rows_3x3, 3, 3},
            {"that BMP one byte short", rows_3x3.substr(0, rows_3x3.size() - 1), 0, 0, "cannot be decoded"},
            {"that BMP claiming a height of 436,207,619", bmp(3, 436207619, 24, 0, 36), 0, 0,
             "3 × 436207619 is larger than the game reads"},
            {"top-down rows, as many", bmp(3, -436207619, 24, 0, 36), 0, 0,
             "3 × 436207619 is larger than the game reads"},
            {"the lowest height there is", bmp(3, INT32_MIN, 24, 0, 36), 0, 0,
             "3 × 2147483648 is larger than the game reads"},
            {"a BMP 4096 wide, the widest a screen could show", bmp(4096, 1, 24, 0, 4096 * 3), 4096, 1},
            {"a BMP 4097 wide, rows and all", bmp(4097, 1, 24, 0, 4100 * 3), 0, 0,
             "4097 × 1 is larger than the game reads"},
            {"a run-length BMP claiming 4000 by 4000 in 60 bytes", bmp(4000, 4000, 8, 1, 60), 0, 0, too_little},
            {"a PNG", png, 1024, 768},
            {"that PNG declaring 16384 by 16384", with_be(with_be(png, 16, 16384, 4), 20, 16384, 4), 0, 0,
             "16384 × 16384 is larger than the game reads"},
            {"that PNG declaring 4096 by 4096, more than deflate can fit in it",
             with_be(with_be(png, 16, 4096, 4), 20, 4096, 4), 0, 0, too_little},
            {"that PNG with no pixels at all", with_be(png, 16, 0, 4), 0, 0, damaged},
            {"that PNG's data cut away", png.substr(0, 200), 0, 0, too_little},
            {"a JPEG", jpeg, 1024, 768},
            {"that JPEG 9000 wide", with_be(jpeg, sof + 7, 9000, 2), 0, 0, "9000 × 768 is larger than the game reads"},
            {"its first 10000 bytes declaring 4096 by 4096",
             with_be(with_be(jpeg, sof + 5, 4096, 2), sof + 7, 4096, 2).substr(0, 10000), 0, 0, too_little},
            {"a JPEG whose scan comes before any frame", jpeg.substr(0, 2) + "\xFF\xDA\x00\x08"s + jpeg.substr(2), 0, 0,
             damaged},
            {"another format", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"s, 0, 0, "is no PNG, JPEG or BMP picture"},
            {"an empty file", "", 0, 0, "is no PNG, JPEG or BMP picture"},
        };
    }
};

TEST_F(picture_check, a_missing_picture_is_no_refusal)
{
    std::string why;
    EXPECT_FALSE(platform::load_image(folder.file("not-there.png"), 0, &why));
    // An empty reason is how a caller tells a missing file from one that was refused.
    EXPECT_EQ(why, "");
}

TEST_F(picture_check, only_headers_the_game_can_use_are_decoded)
{
    int n = 0;
    for (const picture_case& c : cases()) {
        SCOPED_TRACE(c.what);
        // The names have no extension, so the format can be told only from the bytes.
        const std::string path = folder.file("picture" + std::to_string(n++));
        fixtures::write_bytes(path, c.bytes);
        std::string why;
        const platform::Image img = platform::load_image(path, 0, &why);
        EXPECT_EQ(img != nullptr, c.w > 0);
        // A refused picture is null and measures 0 × 0, which matches the zeros in its case, so no
        // separate branch is needed.
        EXPECT_EQ(platform::image_width(img), c.w);
        EXPECT_EQ(platform::image_height(img), c.h);
        EXPECT_EQ(why, c.why);
        // Pixmaps are read the same way.
        EXPECT_EQ(platform::pixmap_width(platform::load_pixmap(path)), c.w);
    }
}

}  // namespace
