#pragma once
#include "engine/image/ImageDecoder.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::tools {

// The colour emoji font, through FreeType: its one bitmap strike, each picture scaled to the
// asked size with a resampling filter (premultiplied, so edges keep their colour). Safe to draw
// from several threads at once.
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
    engine::DecodedImage Draw(std::string_view name, int side);

    // The pictures kept drawn, at most this many bytes: the same emoji recurs at the same size,
    // but every size of every emoji the content paints would take a gigabyte.
    static constexpr size_t kDrawnBudget = size_t(48) << 20;

private:
    using Picture = std::shared_ptr<const engine::DecodedImage>;
    using Key = std::pair<std::string, int>;
    // The strike of the name, read once; the caller holds _mutex.
    Picture Strike(char32_t codepoint, std::string_view name);

    struct Library;
    std::unique_ptr<Library> _ft;
    std::string _path;
    std::mutex _mutex; // the face and both caches
    std::map<std::string, Picture, std::less<>> _strikes; // premultiplied
    // Drawn pictures, the last used first, and where each key stands in that list.
    std::list<std::pair<Key, Picture>> _drawn;
    std::map<Key, std::list<std::pair<Key, Picture>>::iterator> _drawnAt;
    size_t _drawnBytes = 0;
};

} // namespace velmora::tools
