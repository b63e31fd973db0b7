#include "apptoolkit/more_apps/ShelfPicture.h"

#include "apptoolkit/storage/AppStorage.h"
#include "apptoolkit/uikit/ActionsUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace PelloMi::MoreApps {

std::shared_ptr<engine::Sprite> LoadShelfPicture(const std::string& fileName)
{
    if (!AppStorage::IsSafeFileName(fileName)) {
        engine::Log::Warning("Shelf picture refused: \"" + fileName + "\" is no plain file name");
        return nullptr;
    }
    auto texture = ActionsUtils::LoadPNG((engine::Application::PersistentDataPath() / "shelf" / fileName).string());
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                  {0.5f, 0.5f}, 100.0f);
}

} // namespace PelloMi::MoreApps
