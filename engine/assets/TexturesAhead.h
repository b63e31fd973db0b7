#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AssetBundle;
class WorkerPool;

// The textures a scene's document names, made from their pictures on the workers before the
// scene is built. A game's scene names tens of pictures; decoded in the frame that builds it,
// they held that one frame for a tenth of a second and more. The load's build waits for Done,
// then Lend hands the textures to their bundles, where the build's own loads take them.
class TexturesAhead {
public:
    struct Picture {
        std::shared_ptr<AssetBundle> bundle;
        std::string entry;
    };

    // Reads and decodes each picture on `pool`, through a reader of its bundle's own (the
    // bundle's archive is the frame thread's). A picture that cannot be read or decoded is left
    // out: the build then loads it itself and says what is wrong with it.
    static std::shared_ptr<TexturesAhead> Start(const std::vector<Picture>& pictures, WorkerPool& pool);

    // Every decode has ended, made or not.
    bool Done() const { return _pending.load() == 0; }
    size_t Count() const { return _pictures.size(); }

    // For the build's time: the bundles hold the textures made, and drop any the build did
    // not take when it ends (by a failure too).
    class Lend {
    public:
        explicit Lend(TexturesAhead* ahead);
        ~Lend();
        Lend(const Lend&) = delete;
        Lend& operator=(const Lend&) = delete;

    private:
        TexturesAhead* _ahead;
    };

private:
    std::vector<Picture> _pictures;
    std::mutex _mutex;
    // One per picture: its bytes, then also its texture once made (null when it failed).
    struct Made {
        std::vector<uint8_t> bytes;
        std::shared_ptr<void> texture;
    };
    std::vector<Made> _made;
    std::atomic<int> _pending{0};
};

} // namespace engine
