#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Velmora {

class IUserProfilesService;
class RoomLearningData;
class SaveUserData;

// One room's tile on the learning-path map: its number, its progress ring, its "new" mark and
// a highlight while selected. It reacts on press.
class UIRoomMap : public engine::Behaviour, public engine::di::IInjectable, public engine::IPointerDownHandler {
public:
    static constexpr float SelectSeconds = 0.5f;
    static constexpr float PunchScale = 0.3f;

    engine::Event<UIRoomMap*> onClick;
    std::shared_ptr<RoomLearningData> roomLearningData;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Image> newImage;
    std::string idNewLableKey;
    engine::Color availableBgColor = engine::Color::White();
    std::vector<engine::Ref<engine::Image>> _background;

    void Inject(engine::di::Container& container) override;

    void SetProgress(float normalizeProgress);
    void SetProgressForImageOnly(float normalizeProgress);
    void Select();
    void Deselect();
    void OnPointerClick();
    void OnPointerDown(engine::PointerEventData&) override { OnPointerClick(); }

    float NormalizeProgress() const { return _normalizeProgress; }
    // The room's completed share of its path games; 0 for a room without any.
    float RoomProgress() const;
    // The number of the room's path games the child has completed, and their number.
    int CompletedGames() const;
    int PathGames() const;
    // "{0}%" with the share times 100 rounded to the nearest integer, halves to even.
    static std::string PercentText(float normalizeProgress);
    // Runs once, from the tile's own start or the map's, whichever comes first.
    void InitTile();

    template <class V>
    void Fields(V& v)
    {
        v("roomLearningData", roomLearningData)("selectImage", selectImage)("progress", progress)(
            "progressImage", progressImage)("newImage", newImage)("idNewLableKey", idNewLableKey)(
            "availableBgColor", availableBgColor)("_background", _background);
    }

protected:
    void Start() override { InitTile(); }

private:
    void WriteRoomNumber();
    void PunchProgress();

    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    float _normalizeProgress = 0;
    bool _initialized = false;
};

} // namespace Velmora
