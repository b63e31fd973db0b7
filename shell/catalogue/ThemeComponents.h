#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
class Text;
}

namespace Velmora {

class IThemesService;
class RoomEndlessData;

// Plays the theme's menu music when its scene starts.
class BackgrounMusicChristmas : public engine::Behaviour, public engine::di::IInjectable {
public:
    void Inject(engine::di::Container& container) override;
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void Start() override;

private:
    std::shared_ptr<IThemesService> _themesService;
};

// Shows a game list's translated title in a label.
class TextTranslateFromRoomData : public engine::Behaviour {
public:
    std::shared_ptr<RoomEndlessData> roomEndlessData;
    engine::Ref<engine::Text> text;

    template <class V>
    void Fields(V& v)
    {
        v("roomEndlessData", roomEndlessData)("text", text);
    }

protected:
    void Start() override;
};

// Plays its fanfare each time it is enabled.
class EndGameFanfars : public engine::Behaviour {
public:
    engine::AudioClipPtr fanfarsGameAudioClip;

    template <class V>
    void Fields(V& v)
    {
        v("fanfarsGameAudioClip", fanfarsGameAudioClip);
    }

protected:
    void OnEnable() override;
};

} // namespace Velmora
