#pragma once
#include "engine/image/ImageDecoder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::tools {

// The colour emoji font, through FreeType: its one bitmap strike, each picture scaled to the
// asked size with a resampling filter (premultiplied, so edges keep their colour).
class EmojiFont {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    // The font at the default path, loaded once. Throws std::runtime_error when it is missing.
    static EmojiFont& Shared();

    explicit EmojiFont(const std::string& path);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The named picture fitted into a side x side square (aspect kept, centred, the rest
    // clear): straight RGBA, rows top first. Throws std::runtime_error for an unknown name.
    const engine::DecodedImage& Draw(std::string_view name, int side);

private:
    engine::DecodedImage Strike(char32_t codepoint, std::string_view name);

    struct Library;
    std::unique_ptr<Library> _ft;
    std::string _path;
    std::map<std::string, engine::DecodedImage, std::less<>> _strikes;                // premultiplied
    std::map<std::pair<std::string, int>, engine::DecodedImage> _drawn;
};

} // namespace velmora::tools
