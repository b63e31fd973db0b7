#include "apptoolkit/more_apps/ShelfPicture.h"

#include "apptoolkit/more_apps/ShelfData.h"

#include "apptoolkit/storage/AppStorage.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace PelloMi::MoreApps {

namespace {

std::int64_t DecodedBytes(const engine::Texture2D& texture)
{
    return std::int64_t(texture.Width()) * std::int64_t(texture.Height()) * 4;
}

// What the badge kept for the run takes of every screen.
std::int64_t BadgeBytes()
{
    const auto& badge = ShelfData::badgeSprite;
    return badge && badge->GetTexture() ? DecodedBytes(*badge->GetTexture()) : 0;
}

} // namespace

std::int64_t ShelfPictureBudget::Left() const { return std::max<std::int64_t>(0, _left - BadgeBytes()); }

bool ShelfPictureBudget::Take(const std::string& fileName, int width, int height)
{
    const std::int64_t bytes = std::int64_t(width) * std::int64_t(height) * 4;
    const std::int64_t left = Left();
    if (bytes > left) {
        engine::Log::Warning("Shelf picture refused: \"" + fileName + "\" (" + std::to_string(width) + " x " +
                             std::to_string(height) + ") would take the screen's pictures past " +
                             std::to_string(_total >> 20) + " MB (" + std::to_string(left >> 20) + " MB left)");
        return false;
    }
    _left -= bytes;
    return true;
}

namespace {

std::filesystem::path ShelfFile(const std::string& fileName)
{
    return engine::Application::PersistentDataPath() / "shelf" / fileName;
}

bool PlainName(const std::string& fileName)
{
    if (AppStorage::IsSafeFileName(fileName)) return true;
    engine::Log::Warning("Shelf picture refused: \"" + fileName + "\" is no plain file name");
    return false;
}

// The file's bytes, weighed against the budget by their header; null when absent or refused.
std::optional<std::string> Admitted(const std::string& fileName, ShelfPictureBudget& budget)
{
    // A file larger than a whole screen's pictures once decoded holds none the screen can show.
    auto stored = engine::Files::ReadStored(ShelfFile(fileName), std::size_t(ShelfPictureBudget::kScreenBytes), "Shelf");
    if (!stored.IsRead()) return std::nullopt;
    int width = 0, height = 0;
    if (engine::ImageDecoder::ReadSize(stored.text.data(), stored.text.size(), width, height) &&
        !budget.Take(fileName, width, height))
        return std::nullopt;
    return std::move(stored.text);
}

} // namespace

bool AdmitShelfPicture(const std::string& fileName, ShelfPictureBudget& budget)
{
    return PlainName(fileName) && Admitted(fileName, budget).has_value();
}

std::shared_ptr<engine::Sprite> LoadShelfPicture(const std::string& fileName, ShelfPictureBudget& budget)
{
    if (!PlainName(fileName)) return nullptr;
    auto bytes = Admitted(fileName, budget);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->SetName(fileName.substr(0, fileName.find('.')));
    // Bytes that are no picture give no texture (a 2 x 2 placeholder would pass for an icon).
    if (!texture->LoadImage(bytes->data(), bytes->size())) {
        engine::Log::Warning("Shelf picture refused: " + ShelfFile(fileName).string() + " holds no picture");
        return nullptr;
    }
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                  {0.5f, 0.5f}, 100.0f);
}

std::shared_ptr<engine::Sprite> LoadShelfBadge(const std::string& fileName)
{
    // The badge it replaces is gone first: it takes no share of the new one's budget.
    ShelfData::badgeSprite = nullptr;
    ShelfPictureBudget screen;
    return LoadShelfPicture(fileName, screen);
}

} // namespace PelloMi::MoreApps
