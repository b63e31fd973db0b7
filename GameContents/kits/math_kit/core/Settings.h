#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/drag/InteractableMovableSettings.h"
#include "GameContents/kits/math_kit/counting/CountingSettings.h"
#include "GameContents/kits/math_kit/numbers/NumberSettings.h"
#include "GameContents/kits/math_kit/row/ColorSettings.h"

#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::MathKit {

// The lesson's settings assets, reached through `Settings::Inst()`. A module derives its own
// `Settings` that adds its `GameSettings` as `Game`; a scene fills the fields its lesson reads
// (the word-problem and podium lessons the appear, fade, sign and group ones).
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<NumberStillSettings> NS;
    std::shared_ptr<NumberMovableSettings> Nm;
    std::shared_ptr<ColorSettings> Colors;
    std::shared_ptr<LessonTemplate::InteractableMovableSettings> InMo;
    std::shared_ptr<SignSettings> Sign;
    std::shared_ptr<SingleObjectSettings> SingleObject;
    std::shared_ptr<GroupSettings> Group;
    float _commonAppearTime = 0;
    engine::Ease _commonAppearEase = engine::Ease::Unset;
    float _singleObjectFadeTime = 0;
    float _singleObjectMinFade = 0;

    template <class V>
    void Fields(V& v)
    {
        v("NS", NS)("Nm", Nm)("Colors", Colors)("InMo", InMo)("Sign", Sign)("SingleObject", SingleObject)("Group", Group)("_commonAppearTime", _commonAppearTime)(
            "_commonAppearEase", _commonAppearEase)("_singleObjectFadeTime", _singleObjectFadeTime)(
            "_singleObjectMinFade", _singleObjectMinFade);
    }

    float CommonAppearTime() const { return _commonAppearTime; }
    void SetCommonAppearTime(float v) { _commonAppearTime = v; }
    engine::Ease CommonAppearEase() const { return _commonAppearEase; }
    void SetCommonAppearEase(engine::Ease v) { _commonAppearEase = v; }
    float SingleObjectFadeTime() const { return _singleObjectFadeTime; }
    void SetSingleObjectFadeTime(float v) { _singleObjectFadeTime = v; }
    float SingleObjectMinFade() const { return _singleObjectMinFade; }
    void SetSingleObjectMinFade(float v) { _singleObjectMinFade = v; }
};

// A module's own settings singleton: the kit's fields and the lesson's `GameSettings`.
template <class GameSettingsT>
class SettingsWithGame : public Settings {
public:
    std::shared_ptr<GameSettingsT> Game;

    template <class V>
    void Fields(V& v)
    {
        Settings::Fields(v);
        v("Game", Game);
    }

    // The registered instance when it is this module's, else null.
    static SettingsWithGame* Inst() { return dynamic_cast<SettingsWithGame*>(Settings::Inst()); }
};

} // namespace GameContents::MathKit
