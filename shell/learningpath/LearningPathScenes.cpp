/*
 * Builds the map scene and the room host scene in code and registers both together with the
 * components they use. Each builder creates the scene context first, then the canvas, the objects
 * and the references between them, and calls the context's Run last. The map gets one tile per
 * room record found in the project container. The room host gets the next-game tile, the loading
 * overlay, the game list and, through a helper, the reward pop-ups, on canvases sorted 10, 20 and
 * 30.
 */
#include "shell/learningpath/LearningPathScenes.h"

#include "shell/catalogue/RoomLearningData.h"
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathMapController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIEndlessRoomItem.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/learningpath/UIRoomMap.h"
#include "shell/rewards/UIBoxReward.h"
#include "shell/rewards/UIEndPopUp.h"
#include "shell/scenes/SceneBuild.h"

#include "apptoolkit/uikit/UiNodes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Velmora {

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// From one room's tile to the next on the map: the fifth tile stands cut by the view's edge.
constexpr float RoomTileStep = 280;

} // namespace

void LearningPathScenes::Register(engine::Registry& registry)
{
    // A scene already registered under either name stays as it is, so calling this again does not
    // replace it. The component registrations below are made without such a check.
    if (!registry.HasScene(Map)) registry.RegisterScene(Map, &LearningPathScenes::BuildMap);
    if (!registry.HasScene(RoomHost)) registry.RegisterScene(RoomHost, &LearningPathScenes::BuildRoomHost);
    VELMORA_REGISTER_COMPONENTS(registry, LearningPathMapController, UIRoomMap, LearningPathController,
        LearningPathRoomController, UIObjectLearningPath, UIClickPlayRigboneAnimation, HideSlotRigbone);
    registry.RegisterComponent<engine::TweenAnimation>("TweenAnimation");
    registry.RegisterComponent<UIGameListPopUp>("UIGameListPopUp");
    registry.RegisterComponent<UIEndlessRoomItem>("UIEndlessRoomItem");
}

engine::TweenAnimation* LearningPathScenes::AddOpenCloseScale(engine::SceneObject* target)
{
    auto* anim = target->AddComponent<engine::TweenAnimation>();
    engine::TweenAnimation::Entry in;
    // The pop-up restarts its animations by these ids, so the cover, the window and the close
    // button must all use the same two.
    in.id = "IN";
    in.kind = engine::TweenAnimation::Kind::Scale;
    in.endValue = {1, 1, 1};
    // Both entries carry a start value as well as an end, so a replay does not depend on the scale
    // the object happens to have. OutBack overshoots full size before it settles; InBack swells a
    // little above it before shrinking.
    in.isFrom = true;
    in.fromValue = {0, 0, 0};
    in.duration = 0.5f;
    in.ease = engine::Ease::OutBack;
    // The copy keeps the scale kind, the half second and the from flag; the id, both end points
    // and the ease are replaced.
    engine::TweenAnimation::Entry out = in;
    out.id = "OUT";
    out.endValue = {0, 0, 0};
    out.fromValue = {1, 1, 1};
    out.ease = engine::Ease::InBack;
    anim->tweens = {in, out};
    return anim;
}

void LearningPathScenes::BuildMap(engine::Scene&)
{
    auto* context = SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.78f, 0.9f, 0.98f));
    auto* map = SceneObject::Create("LearningPathMapController")->AddComponent<LearningPathMapController>();

    // The row of tiles in a horizontal scroll view on the left. The view clips its row, so the
    // rooms past its right edge stay out of the side panel; the step between tiles leaves the
    // next room cut at that edge, which shows the row scrolls on.
    auto* viewRect = SceneBuild::Rect("Scroll View", canvas, {1200, 420}, {-300, 0});
    viewRect->GetSceneObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = viewRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
    auto* content = SceneBuild::Rect("Content", viewRect, {100, 420});
    // Anchor and pivot sit at the middle of the left edge, so the content extends to the right
    // when its width is set after the loop, and tile positions measured from that edge hold for
    // any number of rooms.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    scroll->SetContent(content);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    map->scrollRect = scroll;

    std::shared_ptr<RoomsDatabase> rooms = engine::di::ProjectContext::Get().GetContainer().TryResolve<RoomsDatabase>();
    // The centre of the next tile, measured from the content's left edge: 150, 430, 710, 990 and
    // 1270 for the first five. A tile is 240 wide, so the fifth spans 1150 to 1390 and the
    // 1200-wide view shows its first 50 units.
    float x = 150;
    // Without a rooms database the scene is still built, with an empty row and a content width of
    // 150.
    if (rooms)
        for (auto& room : rooms->roomsLearning) {
            auto* bg = SceneBuild::Image(room->roomId, content, {240, 240}, engine::Color(1, 1, 1), {x, 0});
            bg->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
            auto* tile = bg->GetSceneObject()->AddComponent<UIRoomMap>();
            tile->roomLearningData = room;
            tile->availableBgColor = engine::Color(0.98f, 0.93f, 0.75f);
            tile->_background.push_back(bg);
            tile->selectImage = SceneBuild::Image("Select", bg->GetTransform(), {260, 260}, engine::Color(1, 0.8f, 0.2f));
            // The images laid over the background take no raycasts, so a tap on them reaches the
            // tile's own background.
            tile->selectImage->SetRaycastTarget(false);
            // The room's picture over its progress, which shows as a band growing round it; the
            // room's number or progress under the picture.
            auto* ring = SceneBuild::Image("ProgressRing", bg->GetTransform(), {184, 184}, engine::Color(0.3f, 0.75f, 0.4f), {0, 22});
            // The ring is 184 across and the picture 160, both centred at (0, 22), so a band 12
            // units wide stays visible round the picture. The radial fill starts at 0, which shows
            // no band until progress is set.
            ring->SetType(engine::Image::Type::Filled);
            ring->SetFillMethod(engine::Image::FillMethod::Radial360);
            ring->SetFillAmount(0);
            ring->SetRaycastTarget(false);
            tile->progressImage = ring;
            auto* picture = SceneBuild::Image("Picture", bg->GetTransform(), {160, 160}, engine::Color(1, 1, 1), {0, 22});
            picture->SetSprite(room->icon);
            picture->SetPreserveAspect(true);
            picture->SetRaycastTarget(false);
            // An image without a sprite is drawn as a plain rectangle, here a white square over
            // the ring, so a room without an icon has its picture switched off.
            if (!room->icon) picture->SetEnabled(false);
            tile->progress = SceneBuild::Label("Progress", bg->GetTransform(), {200, 48}, 40, {0, -90});
            tile->newImage = SceneBuild::Image("New", bg->GetTransform(), {84, 36}, engine::Color(0.8f, 0.18f, 0.16f), {68, 96});
            tile->newImage->SetRaycastTarget(false);
            auto* word = SceneBuild::Label("Label", tile->newImage->GetTransform(), {84, 36}, 24);
            word->SetColor(engine::Color(1, 1, 1));
            word->SetText(NewMarkText);
            // The tiles are kept in database order. The map depends on it when it looks for the
            // next room after the current one and when it picks a tile by the stored story number.
            map->rooms.push_back(tile);
            x += RoomTileStep;
        }
    // x now stands one step past the last centre. With five rooms it is 150 + 5 * 280 = 1550 while
    // the last tile ends at 1390, which leaves 160 units free at the end of the scroll.
    content->SetSizeDelta({x, 420});

    // The side panel with the selected room.
    auto* panel = SceneBuild::Image("RightPanel", canvas, {560, 900}, engine::Color(1, 1, 1, 0.9f), {620, 0});
    // The panel is centred at 620 and 560 wide, so it runs from 340 to 900. The scroll view ends
    // at 300, which leaves a gap of 40 between them.
    map->rightPanelIcon = SceneBuild::Image("Icon", panel->GetTransform(), {360, 240}, engine::Color(1, 1, 1), {0, 250});
    map->rightPanelTitle = SceneBuild::Label("Title", panel->GetTransform(), {520, 80}, 44, {0, 80});
    map->rightPanelTopics = SceneBuild::Label("Topics", panel->GetTransform(), {480, 260}, 30, {0, -120});
    map->rightPanelTopics->SetAlignment(engine::TextAnchor::UpperLeft);
    map->_buttonPlay = SceneBuild::Button(PlayButton, panel->GetTransform(), {320, 110}, {0, -360},
                                  engine::Color(0.35f, 0.8f, 0.35f), "Play");
    map->_backButton = SceneBuild::BackButton(canvas);

    // The pin with the child's avatar; the map puts it on the current room.
    auto* pin = SceneBuild::Rect("Pin", canvas, {110, 110});
    // As built, the pin is a child of the canvas and not of the scrolled content, so the view's
    // mask does not clip it and scrolling the row does not carry it along.
    map->pinUser = pin;
    map->userAvatartPin = SceneBuild::Image("Avatar", pin, {100, 100}, engine::Color(1, 1, 1));
    map->userAvatartPin->SetRaycastTarget(false);

    // Run comes after the map's references and its tile list are filled, so whatever it sets going
    // finds them complete.
    context->Run();
}

void LearningPathScenes::BuildRoomHost(engine::Scene&)
{
    auto* context = SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.95f, 0.92f, 0.85f));
    // The lowest of the three canvases: the game list at 20 and the rewards at 30 are drawn over
    // the back, map and next-game buttons.
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(10);
    auto* controller = SceneObject::Create("LearningPathController")->AddComponent<LearningPathController>();
    controller->_backButton =
        SceneBuild::BackButton(canvas);
    controller->_mapButton = SceneBuild::PictureButton("MapButton", canvas, {140, 110}, {-700, 440}, "UI/map",
                                                     engine::Color(0.5f, 0.7f, 0.95f), "Map");
    // The next path game's tile; its button also marks the game as path progress.
    auto* nextHolder = SceneBuild::Rect("PlayNextGame", canvas, {240, 240}, {760, -360});
    auto* nextTile = GameItemTemplate::Build(nextHolder, {240, 240}, nullptr);
    controller->_uiItemGameNext = nextTile;
    controller->_playNextGame = nextTile->button;
    // The completed game's icon waits beside the tile before it flies to the character.
    auto* prevIcon = SceneBuild::Rect("PrevIconGame", nextHolder, {160, 160})->GetSceneObject()->AddComponent<engine::RawImage>();
    prevIcon->SetRaycastTarget(false);
    // No texture is set yet, and an opaque raw image without one would show as a white square, so
    // the icon starts fully transparent.
    prevIcon->SetColor(engine::Color(1, 1, 1, 0));
    controller->_prevIconGame = prevIcon;
    controller->_prevIconGameAudioClip = engine::Resources::Load<engine::AudioClip>(IconFlightSound);

    // The loading overlay each play object gets: a dimmed panel with a ring.
    auto* overlay = SceneBuild::Image("LoadingEndlessGame", canvas, {200, 200}, engine::Color(0, 0, 0, 0.35f));
    overlay->SetRaycastTarget(false);
    overlay->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* frame = SceneBuild::Rect("Frame", overlay->GetTransform(), {120, 120});
    auto* arc = SceneBuild::Rect("Arc", frame, {120, 120})->GetSceneObject()->AddComponent<engine::ArcShape>();
    arc->SetRaycastTarget(false);
    // This object is the pattern for the overlays, so it stays inactive itself. With raycasts off
    // on its image and its arc, an overlay does not take the taps meant for the play object under
    // it.
    overlay->GetSceneObject()->SetActive(false);
    controller->templateLoadingEndlessGame = overlay->GetSceneObject();

    // The room's game list: a dimming cover, a window with the list, a close button.
    auto* listCanvasObj = SceneObject::CreateWith<RectTransform>("GameListCanvas");
    listCanvasObj->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    listCanvasObj->AddComponent<engine::GraphicRaycaster>();
    auto* popupImage = SceneBuild::Image("UIGameListPopUp", listCanvasObj->GetTransform(), {1920, 1080}, engine::Color(0, 0, 0, 0.5f));
    // The pop-up object stays active while closed, so its full-size cover must not catch taps yet.
    // The pop-up turns raycasts on after its opening delay and off again on closing.
    popupImage->SetRaycastTarget(false);
    auto* group = popupImage->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    auto* popup = popupImage->GetSceneObject()->AddComponent<UIGameListPopUp>();
    auto* window = SceneBuild::Image("Window", popupImage->GetTransform(), {900, 900}, engine::Color(1, 1, 1));
    auto* list = window->GetSceneObject()->AddComponent<engine::RecycledScrollList>();
    list->SetVertical(true);
    list->SetHorizontal(false);
    list->SetCellSize({820, 200});
    // A row takes 200 + 20 = 220 units, so the 900-high window has room for four whole rows, the
    // fourth ending at 860.
    list->SetSpacing(20);
    auto* listContent = SceneBuild::Rect("Content", window->GetTransform(), {860, 0});
    // With anchor and pivot at the top centre, any height given to the content extends downward
    // from the window's top edge.
    listContent->SetAnchors({0.5f, 1}, {0.5f, 1});
    listContent->SetPivot({0.5f, 1});
    list->SetContent(listContent);
    // The list makes its cells through this function. The row must match the cell size set above,
    // while the game tile inside it stays a 200 square. It captures nothing, so it remains valid
    // after this builder returns.
    list->SetCellFactory([](RectTransform* parent) {
        auto* cell = SceneBuild::Rect("GameCell", parent, {820, 200});
        GameItemTemplate::Build(cell, {200, 200}, nullptr);
        return cell->GetSceneObject();
    });
    popup->rotalist = list;
    popup->windowAnimations = AddOpenCloseScale(window->GetSceneObject());
    // The shell's round close picture; the red "X" key where it is missing.
    auto* close = SceneBuild::PictureButton("CloseButton", popupImage->GetTransform(), {110, 110}, {480, 480},
                                            PelloMi::UiNodes::ClosePicture, engine::Color(0.95f, 0.4f, 0.4f), "X");
    // Centred at (480, 480), the button straddles the window's corner at (450, 450). It is a child
    // of the cover and not of the window, so it does not inherit the window's scale and needs an
    // animation of its own.
    close->OnClick().AddListener(popup, &UIGameListPopUp::Close);
    popup->buttonCloseAnimations = AddOpenCloseScale(close->GetSceneObject());
    // Closed until shown: the opening grows them from nothing.
    window->GetTransform()->SetLocalScale({0, 0, 0});
    close->GetTransform()->SetLocalScale({0, 0, 0});
    auto* cover = popupImage->GetSceneObject()->AddComponent<engine::TweenAnimation>();
    engine::TweenAnimation::Entry coverIn;
    // The cover's entries leave kind, ease and start value at their defaults and differ in the id
    // and the first component of the end value, 1 for open and 0 for closed. At 0.3 seconds the
    // cover finishes before the window and the button, which take 0.5.
    coverIn.id = "IN";
    coverIn.endValue = {1, 0, 0};
    coverIn.duration = 0.3f;
    engine::TweenAnimation::Entry coverOut = coverIn;
    coverOut.id = "OUT";
    coverOut.endValue = {0, 0, 0};
    cover->tweens = {coverIn, coverOut};
    popup->coverAnimations = cover;
    controller->_uiIGameListPopUp = popup;
    // Built before Run, so the controller's reward references are also set by then.
    BuildRoomRewards(controller);
    context->Run();
}

void LearningPathScenes::BuildRoomRewards(LearningPathController* controller)
{
    auto* rewardsCanvasObj = SceneObject::CreateWith<RectTransform>("RewardsCanvas");
    rewardsCanvasObj->AddComponent<engine::Canvas>()->SetSortingOrder(30);
    rewardsCanvasObj->AddComponent<engine::GraphicRaycaster>();
    auto* rewards = rewardsCanvasObj->GetTransform();

    // The gift box: a tap opens it and the copy of the earned object flies to its place.
    auto* boxBg = SceneBuild::Image("UIBoxReward", rewards, {1920, 1080}, engine::Color(0, 0, 0, 0));
    auto* box = boxBg->GetSceneObject()->AddComponent<Rewards::UIBoxReward>();
    box->bg = boxBg;
    box->boxButton = SceneBuild::Button("BoxButton", boxBg->GetTransform(), {300, 300}, {0, -80},
                                engine::Color(0.9f, 0.45f, 0.6f), "?");
    auto* holder = SceneBuild::Rect("RewardHolder", boxBg->GetTransform(), {300, 300}, {0, 120});
    // The holder is switched off separately from the box, so activating the box shows its button
    // but not yet the place of the reward.
    holder->GetSceneObject()->SetActive(false);
    box->rootObject = holder->GetSceneObject();
    boxBg->GetSceneObject()->SetActive(false);
    controller->uiBoxReward = box;

    // The room's end: its banner and text, and continue into the next room.
    auto* endBg = SceneBuild::Image("UIEndPopUp", rewards, {1920, 1080}, engine::Color(0, 0, 0, 0.6f));
    auto* end = endBg->GetSceneObject()->AddComponent<Rewards::UIEndPopUp>();
    auto* window = SceneBuild::Image("Window", endBg->GetTransform(), {900, 700}, engine::Color(1, 1, 1));
    // The parts stack without overlap in the window, which reaches from 350 to -350: the banner
    // from 300 to 0, the text from 0 to -120 and the button from -195 to -305.
    end->imageBanner = SceneBuild::Image("Banner", window->GetTransform(), {600, 300}, engine::Color(1, 1, 1), {0, 150});
    end->textEnd = SceneBuild::Label("Text", window->GetTransform(), {800, 120}, 40, {0, -60});
    end->buttonContinue = SceneBuild::Button(ContinueButton, window->GetTransform(), {320, 110}, {0, -250},
                                     engine::Color(0.35f, 0.8f, 0.35f), "Continue");
    // The tap goes straight to the room controller, which owns the step to the next room; the
    // pop-up only supplies the button.
    end->buttonContinue->OnClick().AddListener(controller, &LearningPathController::OnEndRoom);
    endBg->GetSceneObject()->SetActive(false);
    controller->uiEndPopUp = end;
}

} // namespace Velmora
