/*
 * Compresses RGBA pixels to PNG or JPEG bytes in memory. Both entry points first check the buffer
 * against the stated size and return an empty vector if they disagree or the library fails. PNG
 * goes through libpng's simplified writer in two passes, one to measure and one to write. JPEG
 * goes through RunJpeg, which turns libjpeg errors into a jump back, while EncodeJpeg owns the
 * JpegWriter and frees its buffer.
 */
#include "engine/image/ImageEncoder.h"

#include "engine/image/ImageDecoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace engine {
namespace {

bool Valid(const DecodedImage& image)
{
    // The size must match exactly: a 5 x 3 picture needs 60 bytes. The encoders index by width and
    // height alone, so this is what keeps them inside the buffer.
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == size_t(image.width) * size_t(image.height) * 4;
}

struct EncoderJpegError {
    // First member on purpose, since the error handler casts the jpeg_error_mgr pointer back to
    // this struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void EncoderJpegErrorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<EncoderJpegError*>(cinfo->err)->jump, 1); }

struct JpegWriter {
    jpeg_compress_struct cinfo{};
    EncoderJpegError err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> row;
};

bool RunJpeg(JpegWriter& w, const DecodedImage& image, int quality)
{
    w.cinfo.err = jpeg_std_error(&w.err.base);
    w.err.base.error_exit = EncoderJpegErrorExit;
    if (setjmp(w.err.jump)) {
        jpeg_destroy_compress(&w.cinfo);
        return false;
    }
    jpeg_create_compress(&w.cinfo);
    // With a null buffer and size 0 libjpeg allocates the output with malloc; size holds the real
    // length only after jpeg_finish_compress.
    jpeg_mem_dest(&w.cinfo, &w.buffer, &w.size);
    w.cinfo.image_width = JDIMENSION(image.width);
    w.cinfo.image_height = JDIMENSION(image.height);
    w.cinfo.input_components = 4;
    w.cinfo.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so it is set first. They also reset the quality, so
    // jpeg_set_quality has to follow. A quality of 0 is raised to 1, and 150 is lowered to 100.
    jpeg_set_defaults(&w.cinfo);
    jpeg_set_quality(&w.cinfo, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&w.cinfo, TRUE);
    while (w.cinfo.next_scanline < w.cinfo.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.rgba.data() + size_t(w.cinfo.next_scanline) * size_t(image.width) * 4);
        jpeg_write_scanlines(&w.cinfo, &row, 1);
    }
    jpeg_finish_compress(&w.cinfo);
    jpeg_destroy_compress(&w.cinfo);
    return true;
}

} // namespace

std::vector<uint8_t> ImageEncoder::EncodePng(const DecodedImage& image, int channels)
{
    std::vector<uint8_t> out;
    if (!Valid(image)) return out;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgb;
    const void* source = image.rgba.data();
    // Only 3 drops alpha; any other channel count writes RGBA. Pixel 2, for example, has bytes 8
    // to 10 copied to 6 to 8.
    if (channels == 3) {
        png.format = PNG_FORMAT_RGB;
        rgb.resize(size_t(image.width) * size_t(image.height) * 3);
        for (size_t i = 0, n = size_t(image.width) * size_t(image.height); i < n; ++i)
            std::memcpy(&rgb[i * 3], &image.rgba[i * 4], 3);
        source = rgb.data();
    }
    png_alloc_size_t size = 0;
    // With no output buffer this call only reports the size needed, which the second call then
    // uses as its capacity.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, source, 0, nullptr) || size == 0) return out;
    out.resize(size_t(size));
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, source, 0, nullptr)) out.clear();
    else out.resize(size_t(size));
    png_image_free(&png);
    return out;
}

std::vector<uint8_t> ImageEncoder::EncodeJpeg(const DecodedImage& image, int quality)
{
    std::vector<uint8_t> out;
    if (!Valid(image)) return out;
    JpegWriter writer;
    if (RunJpeg(writer, image, quality) && writer.buffer) out.assign(writer.buffer, writer.buffer + writer.size);
    std::free(writer.buffer);
    return out;
}

} // namespace engine
