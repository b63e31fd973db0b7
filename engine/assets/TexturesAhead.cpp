#include "engine/assets/TexturesAhead.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/AssetDecoders.h"
#include "engine/net/AssetBundle.h"
#include "engine/render/Texture2D.h"

#include <typeinfo>

namespace engine {

std::shared_ptr<TexturesAhead> TexturesAhead::Start(const std::vector<Picture>& pictures, WorkerPool& pool)
{
    auto ahead = std::make_shared<TexturesAhead>();
    std::vector<AssetBundle::WorkerReader> readers;
    for (auto& picture : pictures) {
        if (!picture.bundle) continue;
        auto reader = picture.bundle->ReaderForWorkers();
        if (!reader) continue;
        ahead->_pictures.push_back(picture);
        ahead->_made.emplace_back();
        readers.push_back(std::move(*reader));
    }
    ahead->_pending = int(ahead->_pictures.size());
    for (size_t index = 0; index < ahead->_pictures.size(); ++index) {
        // Each picture its own job, so the workers share them out, from its reading (a game's
        // pictures unpacked on the frame thread held its scene's opening frame) to its texture.
        // The bytes are kept until the texture is in and go to the bundle with it, so the build
        // reads none again.
        pool.Enqueue([ahead, index, reader = std::move(readers[index]), entry = ahead->_pictures[index].entry] {
            std::shared_ptr<void> texture;
            auto bytes = reader.ReadBytes(entry);
            if (bytes) {
                std::string why;
                texture = AssetDecoders::Decode(typeid(Texture2D), *bytes, AssetSource{entry, {}}, why);
            }
            {
                std::lock_guard lock(ahead->_mutex);
                if (bytes) ahead->_made[index].bytes = std::move(*bytes);
                ahead->_made[index].texture = std::move(texture);
            }
            --ahead->_pending;
        });
    }
    return ahead;
}

TexturesAhead::Lend::Lend(TexturesAhead* ahead) : _ahead(ahead)
{
    if (!_ahead) return;
    std::lock_guard lock(_ahead->_mutex);
    for (size_t i = 0; i < _ahead->_pictures.size(); ++i)
        if (auto& made = _ahead->_made[i]; made.texture)
            _ahead->_pictures[i].bundle->KeepTextureAhead(_ahead->_pictures[i].entry, std::move(made.bytes),
                                                          std::move(made.texture));
}

TexturesAhead::Lend::~Lend()
{
    if (!_ahead) return;
    std::lock_guard lock(_ahead->_mutex);
    for (auto& picture : _ahead->_pictures) picture.bundle->DropTexturesAhead();
    // Made for this build only: what it did not take is not kept.
    _ahead->_made.clear();
}

} // namespace engine
