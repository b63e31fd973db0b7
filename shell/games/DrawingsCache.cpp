/*
 * Finds the child's own picture for a drawing or colouring page and returns its file bytes. The
 * table of page ids decides whether a game is such a page at all and names the old location of its
 * picture. TryToLoadTexture looks in the current place, has MoveOldDrawingCache copy an old
 * picture there if needed, and then reads the file on a worker.
 */
#include "shell/games/DrawingsCache.h"

#include "engine/async/Delay.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace Velmora::Core {

namespace fs = std::filesystem;

namespace {

// One run of consecutively numbered pages. The position of a word decides its page number, so
// reordering the words would tie pages to other pages' old pictures.
struct DrawingsGroup {
    const char* idPrefix;
    int firstNumber;
    const char* oldPrefix;
    std::array<const char*, 15> words;
};

// Eight groups of fifteen pages; the n-th page of a group takes the n-th word.
const std::array<DrawingsGroup, 8> s_drawingsGroups{{
    {"endless_drawing_page_", 1, "/drawing_pack_8_image_ed_81_",
     {"bear", "boat", "cactus", "cap", "cat", "cloudy", "comet", "dino", "garlik", "house", "pancakes", "pyramid",
      "shell", "soap", "strawberry"}},
    {"endless_drawing_page_", 16, "/drawing_pack_0_image_",
     {"image0", "image1", "image2", "image3", "image4", "image5", "image6", "image7", "image8", "image9", "image10",
      "image11", "image12", "image13", "image14"}},
    {"endless_coloring_page_", 1, "/coloringpack_0_image_",
     {"drum", "duck", "food", "hen", "house", "kite", "morning", "night", "number_1", "plants", "police", "train",
      "turtle", "tyrannosaurus", "weather"}},
    {"endless_coloring_page_", 16, "/coloringpack_1_image_",
     {"aircraft", "astro", "bus", "christmas", "colors", "doll", "fire_department", "hospital", "ocean", "park",
      "pretodactyl", "rocket", "store", "tree", "triceratops"}},
    {"endless_coloring_page_", 31, "/coloringpack_2_image_",
     {"body", "clown", "colors2", "corn", "cubes", "cucumber", "jungle", "orange", "parrot", "peach", "pinata",
      "plants", "pyramid", "space", "strawberry"}},
    {"endless_coloring_page_", 46, "/coloringpack_3_image_ed_64_",
     {"clock", "dress", "ecology", "hamster", "hand", "house", "icecream", "jacket", "library", "loonar", "picture",
      "pillow", "seahorse", "shampoo", "turkey"}},
    {"endless_coloring_page_", 61, "/coloringpack_4_image_ed_76_",
     {"archeology", "body", "castle", "crocodile", "detective", "dinosaur", "flower", "friuts", "globe", "gnome",
      "hygiene", "icecream", "ringstacker", "teddybear", "vegetables"}},
    {"endless_coloring_page_", 76, "/coloringpack_5_image_ed_89_",
     {"calendar", "ecology", "fruits", "hygiene", "octopus", "penguin", "plants", "rocket", "shapes", "shattle",
      "singer", "toys", "transport", "vegetables", "volcano"}},
}};

// Folder and file both carry the id: endless_drawing_page_3/endless_drawing_page_3_icon.png under
// the data folder.
fs::path DrawingsPicture(const std::string& gameId)
{
    return engine::Application::PersistentDataPath() / gameId / (gameId + "_icon.png");
}

} // namespace

const std::map<std::string, std::string>& DrawingsCache::s_iconsDataBase()
{
    // Built on first use and shared from then on; the initialization of a local static is
    // thread-safe. The number ranges of groups with the same id prefix do not overlap, so no row
    // replaces another. In the second group n = 2 gives endless_drawing_page_18, with the old path
    // /drawing_pack_0_image_image2_icon.png.
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> rows;
        for (const auto& group : s_drawingsGroups)
            for (size_t n = 0; n < group.words.size(); ++n)
                rows[group.idPrefix + std::to_string(group.firstNumber + int(n))] =
                    std::string(group.oldPrefix) + group.words[n] + "_icon.png";
        return rows;
    }();
    return table;
}

engine::Task<std::optional<std::vector<uint8_t>>> DrawingsCache::TryToLoadTexture(std::string gameId,
                                                                                  engine::CancellationToken token)
{
    const auto& table = s_iconsDataBase();
    auto row = table.find(gameId);
    // Other games end here, before any file is looked at.
    if (row == table.end()) co_return std::nullopt;
    const fs::path picture = DrawingsPicture(gameId);
    if (!engine::Files::IsFile(picture)) {
        const std::string oldPath = row->second;
        // MoveOldDrawingCache returns true on every path, so the wait is over the first time the
        // condition is checked, even if the copy failed. The strings are captured by value because
        // the condition may run after this coroutine has suspended.
        auto moved = engine::Tasks::WaitUntil([gameId, oldPath] { return MoveOldDrawingCache(gameId, oldPath); }, token);
        co_await moved;
    }
    // Checked again, because there may have been no old picture or its copy may have failed.
    if (!engine::Files::IsFile(picture)) co_return std::nullopt;
    engine::Log::Info("Exists");
    // Owns its copy of the path, since it runs on a worker thread.
    auto read = [picture]() -> std::optional<std::vector<uint8_t>> {
        // A painted page is one screen-sized picture.
        auto stored = engine::Files::ReadStored(picture, engine::Files::StoredPictureCap, "DrawingsCache");
        // A file that cannot be read gives the same empty result as a missing picture.
        if (!stored.IsRead()) return std::nullopt;
        return std::vector<uint8_t>(stored.text.begin(), stored.text.end());
    };
    co_return co_await engine::Engine::Current().Service<engine::WorkerPool>().Run(std::move(read));
}

bool DrawingsCache::MoveOldDrawingCache(const std::string& gameNameId, const std::string& oldPath)
{
    const fs::path data = engine::Application::PersistentDataPath();
    // The stored paths begin with "/", and joining such a path directly would discard the data
    // folder; relative_path drops the leading slash first.
    const fs::path source = data / fs::path(oldPath).relative_path();
    if (!engine::Files::IsFile(source)) return true;
    std::error_code ec;
    engine::Files::MakeFolders(data / gameNameId, ec);
    const fs::path picture = DrawingsPicture(gameNameId);
    // Anything already at the new place wins, so an old picture never replaces a newer one.
    if (!engine::Files::Exists(picture)) {
        // Through the one writer: the copy is the user's alone and never written through a link.
        auto old = engine::Files::ReadStored(source, engine::Files::StoredPictureCap, "DrawingsCache", engine::Files::Refusal::Leave);
        // A failure is only logged. The old file is not deleted here, so the next load finds no
        // picture in place and tries the copy again.
        if (!old.IsRead() || !engine::Files::WriteAtomic(picture, old.text))
            engine::Log::Error("The old drawing " + source.string() + " could not be copied");
    }
    return true;
}

} // namespace Velmora::Core
