#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace GameContents::BoardGameKit::TicTacToe {

// The presentation around the board: the icons' face-to-face entrance, their places beside the
// board with a turn cloud each, the coin toss, the paper board, and the end for a win or a tie.
// Icon positions are anchored x on the canvas, icon 1 on the left (-x), icon 2 on the right.
class GameAnimManager : public engine::Behaviour {
public:
    engine::Ref<engine::Image> paperBoard;
    engine::Ref<engine::RectTransform> icon1;
    engine::Ref<engine::RectTransform> icon2;
    engine::Ref<engine::RectTransform> iconCloud1;
    engine::Ref<engine::RectTransform> iconCloud2;
    engine::Ref<engine::Image> iconVS;
    engine::Ref<engine::SkeletonGraphic> coinAnim;
    engine::Ref<engine::SkeletonGraphic> icon1FX;
    engine::Ref<engine::SkeletonGraphic> icon2FX;
    engine::AudioClipPtr iconsFlySound;
    engine::AudioClipPtr coinsFlipSound;
    engine::AudioClipPtr cloudSound;
    engine::AudioClipPtr vsAppearSound;
    engine::AudioClipPtr boardAppearSound;
    engine::AudioClipPtr winSound;
    engine::AudioClipPtr tieVoice;
    engine::AudioClipPtr winVoice;
    engine::AudioClipPtr loseVoice;
    float beyondScreenScale = 1;
    float VSScale = 1;
    float gameScale = 1;
    float VSAnchoredPosX = 0;
    float gameAnchoredPosX = 0;
    float tieAnchoredPosX = 0;
    engine::Ref<engine::RectTransform> canvas;
    float canvasWidth = 0;
    float speed = 1440;

    bool IsCloud_1_Shown = false;
    bool IsCloud_2_Shown = false;

    template <class V>
    void Fields(V& v)
    {
        v("paperBoard", paperBoard)("icon1", icon1)("icon2", icon2)("iconCloud1", iconCloud1)("iconCloud2", iconCloud2)(
            "iconVS", iconVS)("coinAnim", coinAnim)("icon1FX", icon1FX)("icon2FX", icon2FX)("iconsFlySound", iconsFlySound)(
            "coinsFlipSound", coinsFlipSound)("cloudSound", cloudSound)("vsAppearSound", vsAppearSound)(
            "boardAppearSound", boardAppearSound)("winSound", winSound)("tieVoice", tieVoice)("winVoice", winVoice)(
            "loseVoice", loseVoice)("beyondScreenScale", beyondScreenScale)("VSScale", VSScale)("gameScale", gameScale)(
            "VSAnchoredPosX", VSAnchoredPosX)("gameAnchoredPosX", gameAnchoredPosX)("tieAnchoredPosX", tieAnchoredPosX)(
            "canvas", canvas);
    }

    engine::Routine PlayVSAnim();
    engine::Routine MoveIconsToGamePositions();
    engine::Routine MakeCoinAnim(bool isPlayer_1_First);
    engine::Routine GameOverAnimation(bool isPlayer_1_Won);
    engine::Routine GameOverAnimationForTieCase();

    void ShowBoard(bool show);
    void showCloud_1(bool show, std::function<void()> onFinished = {});
    void showCloud_2(bool show, std::function<void()> onFinished = {});
    // Shows the effect on the icon and hides it when its animation ends; its length in seconds.
    float showIconFX(engine::SkeletonGraphic* animFX, engine::RectTransform* icon);
    engine::Transform* CoinAnimTransform() const { return coinAnim ? coinAnim->GetTransform() : nullptr; }

    // The anchored x of an icon's off-screen place on its side (-1 left, +1 right).
    float OffScreenX(engine::RectTransform* icon, float side) const;
    // How long every cloud tween lasts: the cloud sound's length.
    float CloudDuration() const { return engine::ClipSeconds(cloudSound); }

protected:
    void Start() override;

private:
    void ShowCloud(engine::RectTransform* cloud, bool show, std::function<void()> onFinished);
    // Places the icon off screen at the entrance scale, punches it and flies it in.
    engine::Routine FlyIn(engine::RectTransform* icon, float side);
};

// White with the given alpha (nothing without a graphic).
void SetWhiteAlpha(engine::Graphic* g, float alpha);
// Plays a clip once through the sound manager (nothing without a clip).
void PlayOnce(const engine::AudioClipPtr& clip);

} // namespace GameContents::BoardGameKit::TicTacToe
