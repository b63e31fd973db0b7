#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Refuses images whose texels would not fit a sane allocation (a crafted header can ask for
// gigabytes).
constexpr long long kMaxPixels = 64ll * 1024 * 1024;
constexpr int kMaxSide = 16384;

void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Rows top first, as image files store them.
std::vector<uint8_t> TopDownRgba(const Texture& tex, int channels)
{
    int w = tex.Width(), h = tex.Height();
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * size_t(channels));
    for (int y = 0; y < h; ++y) {
        const Color32* src = tex.Data() + size_t(h - 1 - y) * size_t(w);
        uint8_t* dst = rows.data() + size_t(y) * size_t(w) * size_t(channels);
        for (int x = 0; x < w; ++x) {
            dst[x * channels + 0] = src[x].r;
            dst[x * channels + 1] = src[x].g;
            dst[x * channels + 2] = src[x].b;
            if (channels == 4) dst[x * channels + 3] = src[x].a;
        }
    }
    return rows;
}
} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool, bool) : Texture(width, height, format)
{
    if (width <= 0 || height <= 0) Allocate(0, 0);
}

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
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[size_t(y) * size_t(_width) + size_t(x)] = Quantize(Color32(color));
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
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > _width || y + bh > _height ||
        colors.size() != size_t(bw) * size_t(bh)) {
        Log::Error("Texture2D.SetPixels: the block does not fit the texture or the colour count");
        return;
    }
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i)
            _pixels[size_t(y + j) * size_t(_width) + size_t(x + i)] =
                Quantize(Color32(colors[size_t(j) * size_t(bw) + size_t(i)]));
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    if (!CheckReadable("GetPixels32")) return {};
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
}

void Texture2D::Fill(Color color)
{
    if (!CheckReadable("Fill")) return;
    std::fill(_pixels.begin(), _pixels.end(), Quantize(Color32(color)));
}

void Texture2D::Apply(bool, bool makeNoLongerReadable)
{
    Touch();
    if (makeNoLongerReadable) _readable = false;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, _format); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool)
{
    if (width < 0 || height < 0 || (long long)width * height > kMaxPixels) return false;
    _format = format;
    _destroyed = false;
    Allocate(width, height);
    return true;
}

bool Texture2D::LoadImage(const void* data, size_t size, bool markNonReadable)
{
    if (!data || size == 0 || size > size_t(INT32_MAX)) return false;
    auto* bytes = static_cast<const stbi_uc*>(data);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, int(size), &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || (long long)w * h > kMaxPixels) {
        Log::Error("Texture2D.LoadImage: image of " + std::to_string(w) + " x " + std::to_string(h) +
                   " is too large");
        return false;
    }
    stbi_uc* decoded = stbi_load_from_memory(bytes, int(size), &w, &h, &channels, 4);
    if (!decoded) return false;
    _destroyed = false;
    _format = channels == 4 || channels == 2 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    Allocate(w, h);
    for (int y = 0; y < h; ++y) {
        const stbi_uc* row = decoded + size_t(h - 1 - y) * size_t(w) * 4;
        Color32* dst = _pixels.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) dst[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    stbi_image_free(decoded);
    _readable = !markNonReadable;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    std::vector<uint8_t> out;
    if (_width <= 0 || _height <= 0 || !CheckReadable("EncodeToPNG")) return out;
    int channels = (_format == TextureFormat::RGB24 || _format == TextureFormat::RGB565) ? 3 : 4;
    std::vector<uint8_t> rows = TopDownRgba(*this, channels);
    if (!stbi_write_png_to_func(AppendBytes, &out, _width, _height, channels, rows.data(), _width * channels))
        out.clear();
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    std::vector<uint8_t> out;
    if (_width <= 0 || _height <= 0 || !CheckReadable("EncodeToJPG")) return out;
    std::vector<uint8_t> rows = TopDownRgba(*this, 3);
    if (!stbi_write_jpg_to_func(AppendBytes, &out, _width, _height, 3, rows.data(), std::clamp(quality, 1, 100)))
        out.clear();
    return out;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool)
{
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
        if (ry < 0 || ry >= from->Height() || dy < 0 || dy >= _height) continue;
        for (int i = 0; i < sw; ++i) {
            int rx = sx + i, dx = destX + i;
            if (rx < 0 || rx >= from->Width() || dx < 0 || dx >= _width) continue;
            _pixels[size_t(dy) * size_t(_width) + size_t(dx)] = Quantize(from->Texel(rx, ry));
        }
    }
}

bool Texture2D::CopyFrom(const Texture& other)
{
    if (other.Width() != _width || other.Height() != _height) return false;
    std::memcpy(_pixels.data(), other.Data(), _pixels.size() * sizeof(Color32));
    Touch();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::WhiteTexture()
{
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
