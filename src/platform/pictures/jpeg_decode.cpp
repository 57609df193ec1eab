/*
 * Decodes a JPEG with libjpeg, writing each row directly into a surface from the picture pool.
 * libjpeg pulls its input through the callbacks here, which refill a fixed buffer from the SDL
 * file. Fatal errors leave the library by a long jump back into decode_jpeg_argb, which releases
 * the decoder and the surface. A four-channel picture is recognised after its header and handed
 * back with the file rewound.
 */
#include "platform/pictures/jpeg_decode.h"

#include <SDL_image.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include "platform/pictures/picture_pool.h"

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces are needed to decode into ARGB8888"
#endif

namespace platform {

namespace {

// ARGB8888 as it lies in memory.
constexpr J_COLOR_SPACE argb_in_memory = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

constexpr size_t read_chunk = 16384;

// libjpeg reads through SDL_RWops; past the end it is given an end marker, so a file cut short
// decodes as far as it goes (as SDL_image's reader does).
struct rw_source {
    // Must stay the first member: libjpeg only knows this part, and fill_input_buffer casts its
    // address back to the whole rw_source.
    jpeg_source_mgr pub;
    SDL_RWops* file;
    JOCTET buffer[read_chunk];
};

// Nothing to prepare, as the buffer starts out empty and the first read calls fill_input_buffer.
void init_source(j_decompress_ptr) {}
void term_source(j_decompress_ptr) {}

boolean fill_input_buffer(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<rw_source*>(cinfo->src);
    size_t got = SDL_RWread(src->file, src->buffer, 1, read_chunk);
    if (got == 0) {
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        got = 2;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = got;
    return TRUE;
}

void skip_input_data(j_decompress_ptr cinfo, long bytes)
{
    jpeg_source_mgr& src = *cinfo->src;
    // A skip may reach past the buffer: with 5000 bytes left, skipping 20000 uses those up,
    // refills 16384 and moves on 15000. At the end of the file each refill still yields two bytes,
    // so the loop ends.
    while (bytes > static_cast<long>(src.bytes_in_buffer)) {
        bytes -= static_cast<long>(src.bytes_in_buffer);
        fill_input_buffer(cinfo);
    }
    if (bytes > 0) {
        src.next_input_byte += bytes;
        src.bytes_in_buffer -= static_cast<size_t>(bytes);
    }
}

// An error jumps back out of the decoder; messages (warnings included) are not printed.
struct jumping_errors {
    // First member for the same reason as in rw_source: error_exit casts back from it.
    jpeg_error_mgr pub;
    std::jmp_buf back;
};

[[noreturn]] void error_exit(j_common_ptr cinfo)
{
    // libjpeg does not allow this callback to return. The jump is valid only while
    // decode_jpeg_argb is still running.
    std::longjmp(reinterpret_cast<jumping_errors*>(cinfo->err)->back, 1);
}

void no_message(j_common_ptr) {}

}  // namespace

jpeg_decoded decode_jpeg_argb(SDL_RWops* file)
{
    if (!IMG_isJPG(file))
        return {};
    const Sint64 start = SDL_RWtell(file);
    // Only plain C objects live in this frame: the error jump skips no destructor.
    jpeg_decompress_struct cinfo;
    jumping_errors errors;
    rw_source source;
    // Volatile because it is set after setjmp and read after the jump; otherwise its value there
    // would be indeterminate.
    SDL_Surface* volatile pixels = nullptr;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = error_exit;
    errors.pub.output_message = no_message;
    // Reached a second time, with 1, after an error. The surface may still be null then, which
    // give_surface accepts; `taken` stays true to say that the file was a JPEG but failed.
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&cinfo);
        give_surface(pixels);
        return {true, nullptr};
    }
    jpeg_create_decompress(&cinfo);
    source.pub.next_input_byte = nullptr;
    source.pub.bytes_in_buffer = 0;
    source.pub.init_source = init_source;
    source.pub.fill_input_buffer = fill_input_buffer;
    source.pub.skip_input_data = skip_input_data;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = term_source;
    source.file = file;
    cinfo.src = &source.pub;
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.num_components == 4) {
        jpeg_destroy_decompress(&cinfo);
        // Reading the header has already consumed at least one chunk, so the position is put back
        // for the next decoder.
        SDL_RWseek(file, start, RW_SEEK_SET);
        return {};
    }
    // Set after jpeg_read_header, which fills in defaults for the output settings and would
    // overwrite this one.
    cinfo.out_color_space = argb_in_memory;
    cinfo.quantize_colors = FALSE;
    // Gives the output size before decompression starts, so a failed surface ends the work early.
    jpeg_calc_output_dimensions(&cinfo);
    pixels = take_surface(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    if (!pixels) {
        jpeg_destroy_decompress(&cinfo);
        return {true, nullptr};
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        // The row address uses the surface's pitch, which may be larger than four bytes times the
        // width.
        JSAMPROW row = static_cast<JSAMPROW>(pixels->pixels) +
                       static_cast<size_t>(cinfo.output_scanline) * pixels->pitch;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return {true, pixels};
}

}  // namespace platform
