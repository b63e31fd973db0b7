/*
 * Turns PNG and JPEG bytes into packed RGBA pixels, picking the library by signature. Decode
 * copies the shared limits once, then hands the bytes to DecodePng or RunJpeg; both read the
 * header, pass the size through WithinLimits and only then allocate pixels. ReadSize takes the
 * same header path but stops there and applies no limits. The limits are the only state shared
 * between calls, and a mutex guards them. Decode fills its output on success alone, so a refused
 * picture leaves the caller's DecodedImage as it was.
 */
#include "engine/image/ImageDecoder.h"

#include "engine/core/Log.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <jpeglib.h>

namespace engine {
namespace {

// Guards g_limits, so a reader can't see maxSide from one setting and maxPixels from another.
std::mutex g_limitsMutex;
ImageLimits g_limits;

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Always returns false, so a caller can refuse in one statement; a null error just drops the
// message.
bool Fail(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
    return false;
}

bool WithinLimits(int width, int height, const ImageLimits& limits, std::string* error)
{
    if (width <= 0 || height <= 0) return Fail(error, "picture has no pixels");
    // Both caps are inclusive. With the defaults 8192 x 4096 is 33554432 pixels and passes, while
    // 8192 x 4097 is 33562624 and fails. The product is taken in 64 bits because two int sides can
    // overflow an int.
    if (width > limits.maxSide || height > limits.maxSide ||
        int64_t(width) * int64_t(height) > limits.maxPixels) {
        return Fail(error, "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                               " is over the limit of " + std::to_string(limits.maxSide) + " per side and " +
                               std::to_string(limits.maxPixels) + " pixels");
    }
    return true;
}

// --- PNG, through libpng's simplified reader (it keeps its own error recovery) ---

bool BeginPng(png_image& image, const void* data, size_t size, std::string* error)
{
    // libpng wants the struct zeroed and the version set before the read begins. After success the
    // caller holds libpng's read state and must release it with png_image_free.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        std::string message = std::string("broken PNG: ") + image.message;
        png_image_free(&image);
        return Fail(error, message);
    }
    return true;
}

bool DecodePng(const void* data, size_t size, const ImageLimits& limits, DecodedImage& out, std::string* error)
{
    png_image image;
    if (!BeginPng(image, data, size, error)) return false;
    // A side that doesn't fit an int becomes 0, which WithinLimits then refuses as having no
    // pixels.
    int width = int(image.width > uint32_t(INT32_MAX) ? 0 : image.width);
    int height = int(image.height > uint32_t(INT32_MAX) ? 0 : image.height);
    if (!WithinLimits(width, height, limits, error)) {
        png_image_free(&image);
        return false;
    }
    // Must be read before the next line replaces the file's own format with the requested one;
    // after that the flag would be set for every picture.
    bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    // The row stride of 0 means tightly packed rows, matching the buffer of width * height * 4
    // bytes.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::string message = std::string("broken PNG: ") + image.message;
        png_image_free(&image);
        return Fail(error, message);
    }
    png_image_free(&image);
    out.width = width;
    out.height = height;
    out.hasAlpha = hasAlpha;
    out.rgba = std::move(pixels);
    return true;
}

// --- JPEG, through libjpeg-turbo with errors turned into a jump back here ---

struct JpegError {
    // Has to stay the first member: JpegErrorExit gets a pointer to base and casts it back to the
    // whole JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo)
{
    // libjpeg's error_exit must not return, and the stock one ends the process. The text is
    // formatted before the jump, while cinfo still holds the details of the error.
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void JpegQuiet(j_common_ptr) {}

// Everything that needs cleaning up after a jump lives outside the function that calls setjmp.
struct JpegReader {
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

bool RunJpeg(JpegReader& r, const void* data, size_t size, const ImageLimits* limits, std::string* error)
{
    // jpeg_std_error fills the whole table, so the two overrides come after it, and setjmp comes
    // before the first call that can raise an error.
    r.cinfo.err = jpeg_std_error(&r.err.base);
    r.err.base.error_exit = JpegErrorExit;
    r.err.base.output_message = JpegQuiet;
    if (setjmp(r.err.jump)) {
        jpeg_destroy_decompress(&r.cinfo);
        return Fail(error, std::string("broken JPEG: ") + r.err.message);
    }
    jpeg_create_decompress(&r.cinfo);
    jpeg_mem_src(&r.cinfo, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&r.cinfo, TRUE);
    r.width = int(r.cinfo.image_width);
    r.height = int(r.cinfo.image_height);
    // Null limits mean the caller wants the size only, so pixels stays empty.
    if (!limits) {
        jpeg_destroy_decompress(&r.cinfo);
        return r.width > 0 && r.height > 0;
    }
    if (!WithinLimits(r.width, r.height, *limits, error)) {
        jpeg_destroy_decompress(&r.cinfo);
        return false;
    }
    // Progressive pictures keep coefficients in memory; that stays proportional to the capped size.
    r.cinfo.mem->max_memory_to_use = long(limits->maxPixels) * 16;
    r.cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&r.cinfo);
    // The row offsets below are computed from r.width and four bytes per pixel, so any other
    // output layout has to stop here.
    if (int(r.cinfo.output_width) != r.width || int(r.cinfo.output_height) != r.height ||
        r.cinfo.output_components != 4) {
        jpeg_destroy_decompress(&r.cinfo);
        return Fail(error, "broken JPEG: unexpected output layout");
    }
    r.pixels.assign(size_t(r.width) * size_t(r.height) * 4, 0);
    while (r.cinfo.output_scanline < r.cinfo.output_height) {
        // output_scanline moves on with each row read. In a picture 16 wide, row 2 starts at byte
        // 2 * 16 * 4 = 128.
        JSAMPROW row = r.pixels.data() + size_t(r.cinfo.output_scanline) * size_t(r.width) * 4;
        if (jpeg_read_scanlines(&r.cinfo, &row, 1) != 1) break;
    }
    jpeg_finish_decompress(&r.cinfo);
    jpeg_destroy_decompress(&r.cinfo);
    return true;
}

} // namespace

ImageLimits ImageDecoder::GetLimits()
{
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    return g_limits;
}

void ImageDecoder::SetLimits(const ImageLimits& limits)
{
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    g_limits = limits;
}

ImageFormat ImageDecoder::Detect(const void* data, size_t size)
{
    auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes) return ImageFormat::Unknown;
    // The size is checked before the bytes are compared, so short or empty input ends up as
    // Unknown.
    if (size >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0)
        return ImageFormat::Png;
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

bool ImageDecoder::ReadSize(const void* data, size_t size, int& width, int& height)
{
    switch (Detect(data, size)) {
    case ImageFormat::Png: {
        png_image image;
        if (!BeginPng(image, data, size, nullptr)) return false;
        bool ok = image.width > 0 && image.height > 0 && image.width <= uint32_t(INT32_MAX) &&
                  image.height <= uint32_t(INT32_MAX);
        width = int(image.width);
        height = int(image.height);
        png_image_free(&image);
        return ok;
    }
    case ImageFormat::Jpeg: {
        JpegReader reader;
        if (!RunJpeg(reader, data, size, nullptr, nullptr)) return false;
        width = reader.width;
        height = reader.height;
        return true;
    }
    case ImageFormat::Unknown: break;
    }
    return false;
}

bool ImageDecoder::Decode(const void* data, size_t size, DecodedImage& out, std::string* error)
{
    // One snapshot serves the whole call; a SetLimits from another thread affects later decodes
    // only.
    ImageLimits limits = GetLimits();
    switch (Detect(data, size)) {
    case ImageFormat::Png: return DecodePng(data, size, limits, out, error);
    case ImageFormat::Jpeg: {
        JpegReader reader;
        if (!RunJpeg(reader, data, size, &limits, error)) return false;
        out.width = reader.width;
        out.height = reader.height;
        // JPEG carries no alpha; JCS_EXT_RGBA has libjpeg-turbo fill the fourth byte with 255.
        out.hasAlpha = false;
        out.rgba = std::move(reader.pixels);
        return true;
    }
    case ImageFormat::Unknown: break;
    }
    return Fail(error, "not a PNG or JPEG picture");
}

} // namespace engine
