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
    std::vector<std::pair<size_t, std::vector<uint8_t>>> work;
    for (auto& picture : pictures) {
        if (!picture.bundle) continue;
        auto bytes = picture.bundle->ReadBytes(picture.entry);
        if (!bytes) continue;
        work.emplace_back(ahead->_pictures.size(), std::move(*bytes));
        ahead->_pictures.push_back(picture);
    }
    ahead->_made.resize(ahead->_pictures.size());
    ahead->_pending = int(work.size());
    for (auto& [index, bytes] : work) {
        // Each picture its own job, so the workers share them out.
        pool.Enqueue([ahead, index = index, entry = ahead->_pictures[index].entry, bytes = std::move(bytes)] {
            std::string why;
            auto texture = AssetDecoders::Decode(typeid(Texture2D), bytes, AssetSource{entry, {}}, why);
            {
                std::lock_guard lock(ahead->_mutex);
                ahead->_made[index] = std::move(texture);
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
        if (_ahead->_made[i]) _ahead->_pictures[i].bundle->KeepTextureAhead(_ahead->_pictures[i].entry, _ahead->_made[i]);
}

TexturesAhead::Lend::~Lend()
{
    if (!_ahead) return;
    std::lock_guard lock(_ahead->_mutex);
    for (auto& picture : _ahead->_pictures) picture.bundle->DropTexturesAhead();
    // Made for this build only: what it did not take is not kept.
    for (auto& made : _ahead->_made) made.reset();
}

} // namespace engine
