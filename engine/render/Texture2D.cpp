/*
 * Gives callers checked access to a texture's pixels and moves them to and from image files and
 * rendered frames. The pixel setters, Fill and ReadPixels pass values through Quantize, so the
 * store holds what the format can keep, and then call Touch once so caches see the change. Pixel
 * rows run from the bottom while image files run from the top, so LoadImage and the encoders flip
 * them. The _readable flag guards the pixel getters, setters and encoders, but the pixels stay in
 * memory when it is off.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/render/RenderTexture.h"


#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Refuses images whose texels would not fit a sane allocation (a crafted header can ask for
// gigabytes).
constexpr long long kMaxPixels = 64ll * 1024 * 1024;
constexpr int kMaxSide = 16384;

// Rows top first, as image files store them.
DecodedImage TopDownRgba(const Texture& tex)
{
    DecodedImage image;
    int w = tex.Width(), h = tex.Height();
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Row y of the image comes from row h - 1 - y of the texture: with h = 3, image row 0 is
        // texture row 2. Since tex is const, this picks the const Data(), which leaves the version
        // alone.
        const Color32* src = tex.Data() + size_t(h - 1 - y) * size_t(w);
        uint8_t* dst = image.rgba.data() + size_t(y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = src[x].r;
            dst[x * 4 + 1] = src[x].g;
            dst[x * 4 + 2] = src[x].b;
            dst[x * 4 + 3] = src[x].a;
        }
    }
    return image;
}
} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool, bool) : Texture(width, height, format)
{
    // The base class clamps each side by itself, so -1 x 5 would become 0 x 5. This makes both
    // sides 0.
    if (width <= 0 || height <= 0) Allocate(0, 0);
}

// Logs on failure, so callers only need to return their own empty result. The text in what names
// the refused operation.
bool Texture2D::CheckReadable(const char* what) const
{
    if (_readable) return true;
    Log::Error(std::string("Texture '") + _name + "' is not readable: " + what + " needs a readable texture.");
    return false;
}

Color Texture2D::GetPixel(int x, int y) const
{
    if (!CheckReadable("GetPixel")) return Color::Clear();
    return TexelWrapped(x, y);
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    if (!CheckReadable("SetPixel")) return;
    // Checked before the index is formed: in a texture 4 wide, x = 4, y = 0 would otherwise land
    // on texel (0, 1).
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[size_t(y) * size_t(_width) + size_t(x)] = Quantize(Color32(color));
    Touch();
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    if (!CheckReadable("GetPixelBilinear")) return Color::Clear();
    return SampleBilinear(u, v);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, _width, _height); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const
{
    if (!CheckReadable("GetPixels")) return {};
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > _width || y + bh > _height) {
        Log::Error("Texture2D.GetPixels: the block lies outside the texture");
        return {};
    }
    // From here the block is known to lie inside the texture, so Texel can be used without
    // wrapping. A block with no width or height gives an empty vector and no error.
    std::vector<Color> out;
    out.reserve(size_t(bw) * size_t(bh));
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) out.push_back(Texel(x + i, y + j));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, _width, _height, colors); }

void Texture2D::SetPixels(int x, int y, int bw, int bh, const std::vector<Color>& colors)
{
    if (!CheckReadable("SetPixels")) return;
    // The colour count must match the block exactly, and the test precedes the first write, so a
    // refused call changes no texel.
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > _width || y + bh > _height ||
        colors.size() != size_t(bw) * size_t(bh)) {
        Log::Error("Texture2D.SetPixels: the block does not fit the texture or the colour count");
        return;
    }
    // Colours are packed by block width, texels by texture width. For a 3-wide block at (2, 1) in
    // a texture 8 wide, i = 1, j = 2 reads colour 7 and writes texel 27.
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i)
            _pixels[size_t(y + j) * size_t(_width) + size_t(x + i)] =
                Quantize(Color32(colors[size_t(j) * size_t(bw) + size_t(i)]));
    Touch();
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    if (!CheckReadable("GetPixels32")) return {};
    // Returns a copy, so changing the result does not change the texture.
    return _pixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) { SetPixels32(0, 0, _width, _height, colors); }

void Texture2D::SetPixels32(int x, int y, int bw, int bh, const std::vector<Color32>& colors)
{
    if (!CheckReadable("SetPixels32")) return;
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > _width || y + bh > _height ||
        colors.size() != size_t(bw) * size_t(bh)) {
        Log::Error("Texture2D.SetPixels32: the block does not fit the texture or the colour count");
        return;
    }
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i)
            _pixels[size_t(y + j) * size_t(_width) + size_t(x + i)] =
                Quantize(colors[size_t(j) * size_t(bw) + size_t(i)]);
    Touch();
}

void Texture2D::Fill(Color color)
{
    if (!CheckReadable("Fill")) return;
    // The colour is quantized once and then repeated, as it is the same for the whole texture.
    std::fill(_pixels.begin(), _pixels.end(), Quantize(Color32(color)));
    Touch();
}

void Texture2D::Apply(bool, bool makeNoLongerReadable)
{
    Touch();
    // Passing false does not restore readability; SetReadable(true) or a LoadImage without
    // markNonReadable does.
    if (makeNoLongerReadable) _readable = false;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, _format); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool)
{
    // The cast widens the product before it is compared: 65536 x 65536 would overflow an int. 8192
    // x 8192 equals the limit and passes, as does a side of 0. A refusal leaves the texture as it
    // was.
    if (width < 0 || height < 0 || (long long)width * height > kMaxPixels) return false;
    _format = format;
    // A destroyed texture comes back into use here; Allocate does not reset this flag.
    _destroyed = false;
    Allocate(width, height);
    return true;
}

bool Texture2D::LoadImage(const void* data, size_t size, bool markNonReadable)
{
    DecodedImage image;
    std::string error;
    // Decodes into a local image first, so a failure returns before any member is changed.
    if (!ImageDecoder::Decode(data, size, image, &error)) {
        Log::Error("Texture2D.LoadImage: " + error);
        return false;
    }
    _destroyed = false;
    // The format follows the image, replacing the earlier one, and later decides how many channels
    // EncodeToPNG writes.
    _format = image.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    Allocate(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.rgba.data() + size_t(image.height - 1 - y) * size_t(image.width) * 4;
        Color32* dst = _pixels.data() + size_t(y) * size_t(image.width);
        for (int x = 0; x < image.width; ++x) dst[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    // Set either way, so loading also makes a previously unreadable texture readable unless
    // markNonReadable is given.
    _readable = !markNonReadable;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    std::vector<uint8_t> out;
    // Size is tested first, so an empty texture returns no bytes without logging a readability
    // error.
    if (_width <= 0 || _height <= 0 || !CheckReadable("EncodeToPNG")) return out;
    // Quantize forces alpha to 255 for these two formats, so a fourth channel would carry nothing.
    // Alpha8 needs all four.
    int channels = (_format == TextureFormat::RGB24 || _format == TextureFormat::RGB565) ? 3 : 4;
    return ImageEncoder::EncodePng(TopDownRgba(*this), channels);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    std::vector<uint8_t> out;
    if (_width <= 0 || _height <= 0 || !CheckReadable("EncodeToJPG")) return out;
    return ImageEncoder::EncodeJpeg(TopDownRgba(*this), quality);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool)
{
    // Holding the shared pointer keeps the source alive for the whole copy.
    std::shared_ptr<RenderTexture> from = RenderTexture::Active();
    if (!from) from = RenderTexture::ScreenBuffer();
    if (!from || from->Width() == 0) {
        Log::Error("Texture2D.ReadPixels: nothing has been rendered to read from");
        return;
    }
    int sx = int(std::floor(source.x)), sy = int(std::floor(source.y));
    int sw = int(std::floor(source.width)), sh = int(std::floor(source.height));
    for (int j = 0; j < sh; ++j) {
        int ry = sy + j, dy = destY + j;
        // Clipping skips texels without shifting the rest: with sy = -2 and destY = 0, rows 0 and
        // 1 of the destination stay as they were and source row 0 lands on row 2. Both sides count
        // rows from the bottom, so nothing is flipped.
        if (ry < 0 || ry >= from->Height() || dy < 0 || dy >= _height) continue;
        for (int i = 0; i < sw; ++i) {
            int rx = sx + i, dx = destX + i;
            if (rx < 0 || rx >= from->Width() || dx < 0 || dx >= _width) continue;
            _pixels[size_t(dy) * size_t(_width) + size_t(dx)] = Quantize(from->Texel(rx, ry));
        }
    }
    Touch();
}

bool Texture2D::CopyFrom(const Texture& other)
{
    // Equal sizes also mean equal texel counts, which keeps the memcpy below within both buffers.
    if (other.Width() != _width || other.Height() != _height) return false;
    std::memcpy(_pixels.data(), other.Data(), _pixels.size() * sizeof(Color32));
    Touch();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::WhiteTexture()
{
    // Built on the first call and shared by every later one, so a write through the returned
    // pointer shows wherever the texture is used.
    static std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->Fill(Color::White());
        t->SetName("WhiteTexture");
        return t;
    }();
    return white;
}

std::shared_ptr<Texture2D> Texture2D::BlackTexture()
{
    static std::shared_ptr<Texture2D> black = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->Fill(Color::Black());
        t->SetName("BlackTexture");
        return t;
    }();
    return black;
}

} // namespace engine
