#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A 2D texture whose pixels live on the processor: create, read and write pixels and blocks,
// sample, decode PNG/JPEG and encode PNG/JPEG. Writes take effect at once; Apply() marks the
// texture changed for the renderer and can drop readability like an upload would.
class Texture2D : public Texture {
public:
    // A new texture is transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
              bool linear = false);

    bool IsReadable() const { return _readable; }
    void SetReadable(bool readable) { _readable = readable; }
    int MipmapCount() const { return 1; }

    // Reads and writes need a readable texture; otherwise they log an error and read clear.
    // GetPixel applies the wrap mode to coordinates outside the texture; SetPixel ignores them.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    // A block inside the texture, row by row from its bottom row; empty when out of range.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors);
    // Fills the whole texture with one colour.
    void Fill(Color color);

    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size (and format); the content is cleared.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain = false);

    // Decodes PNG or JPEG bytes into this texture, which takes the image's size. False (and
    // the texture unchanged) when the bytes are no image this decoder reads.
    bool LoadImage(const void* data, size_t size, bool markNonReadable = false);
    bool LoadImage(const std::vector<uint8_t>& bytes, bool markNonReadable = false)
    {
        return LoadImage(bytes.data(), bytes.size(), markNonReadable);
    }
    // Empty when the texture is empty or unreadable.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies a block of the active render texture (the last rendered screen frame when none is
    // active) into this texture at (destX, destY). Parts outside either are skipped.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipmaps = true);

    // Copies the texels of `other` (sizes must match).
    bool CopyFrom(const Texture& other);

    static std::shared_ptr<Texture2D> WhiteTexture();
    static std::shared_ptr<Texture2D> BlackTexture();

private:
    bool CheckReadable(const char* what) const;
    bool _readable = true;
};

} // namespace engine
