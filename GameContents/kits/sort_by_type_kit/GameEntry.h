#pragma once
// The entry of a sort-by-type game as its scene names it: the game's content (a data asset) and
// its stage.
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::SortByTypeKit {

template <class SettingsT, class StageT>
class GameEntry : public Toolkit::ToolkitBehaviour {
public:
    std::shared_ptr<SettingsT> settings;
    engine::Ref<StageT> second;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("second", second);
    }

protected:
    // The stage to start, or null, with the line that says so, when the scene gave no content or
    // no stage.
    StageT* StageToStart() const
    {
        StageT* stage = second.Get();
        if (!settings || !stage) {
            engine::Log::Warning("[Root] no settings or stage: the game does not start");
            return nullptr;
        }
        return stage;
    }

    // Starts the content's music, looping, when it names one.
    void PlayMusic() const
    {
        if (settings && settings->music) engine::SoundManager::PlayMusic(settings->music, 1.0f, true, false);
    }
};

// An entry that also holds the scene's background image.
template <class SettingsT, class StageT>
class GameEntryWithBackground : public GameEntry<SettingsT, StageT> {
public:
    engine::Ref<engine::Image> bg;

    template <class V>
    void Fields(V& v)
    {
        GameEntry<SettingsT, StageT>::Fields(v);
        v("bg", bg);
    }
};

} // namespace GameContents::SortByTypeKit
