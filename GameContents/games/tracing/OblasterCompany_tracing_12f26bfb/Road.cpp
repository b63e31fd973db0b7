/*
 * Holds the pieces the road game's controller drives: its sounds and their loader, the hopping
 * character, the tiles, the hint and the tiles' pointer reader. Pointer events go from Item to the
 * controller, which answers by calling the tile and the character. These act through tweens and
 * animations and report back by callbacks, such as the end of a jump or OnJoy. Many of those
 * callbacks capture the raw object, so destructors stop the tweens first.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/Road.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/GameController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace GameContents::OblasterCompany_tracing_12f26bfb {

namespace {
engine::Image* TileImage(engine::SceneObject* o) { return o ? o->GetComponent<engine::Image>() : nullptr; }
} // namespace

float RoadGameData::RATIO()
{
    // Computed at the first call and kept, so a later change of screen height has no effect. A
    // height of 2160 gives 2.
    static const float ratio = float(engine::Screen::Height()) / 1080.0f;
    return ratio;
}

// An unknown name gives null after a warning, so callers test the clip before playing it.
engine::AudioClipPtr RoadGameData::Sound(const std::string& name) const
{
    auto found = _sounds.find(name);
    if (found != _sounds.end()) return found->second;
    engine::Log::Warning("[MiniGameData] no voice \"" + name + "\"; it is left silent");
    return nullptr;
}

void RoadGameData::Destroy()
{
    _sounds.clear();
    _item.reset();
    _item2.reset();
}

Loader::Loader(const GameTemplateData& templateData)
    : KeyedLoader(
          templateData, {},
          [](const std::string&, const MiniGameConfig& config) {
              return std::make_shared<RoadGameData>(config._item, config._item2);
          },
          false,
          [localPath = templateData.id](const RoadGameData& data) {
              std::vector<std::string> keys;
              // Five clips are requested for each game: an id of "abc" gives "abc/Audio/tap.mp3"
              // and so on. The second joy clip is added below when the config has a second item,
              // which is the second road's.
              for (const char* name : {"tap", "intro", "end", "task", "happy"}) keys.push_back(localPath + "/Audio/" + name + ".mp3");
              if (data.Item2()) keys.push_back(localPath + "/Audio/happy_2.mp3");
              return keys;
          })
{
}

Character::Character(engine::SceneObject* view, engine::AudioClipPtr move, engine::AudioClipPtr joy)
    : Entity(view, Motion{0.4f, engine::Ease::Linear}), _joy(std::move(joy)), _move(std::move(move))
{
    if (view) view->SetActive(true);
}

Character::~Character()
{
    // The sequence's callbacks hold this character, so it must not outlive it.
    if (_jump.IsActive()) _jump.Kill();
}

engine::SkeletonGraphic* Character::Graphic() const
{
    auto* view = View();
    return view ? view->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

void Character::Idle()
{
    if (auto* g = Graphic())
        if (auto* state = g->GetAnimationState()) state->SetAnimation(0, "idle", true);
}

// Turns to the target, waits 0.2 s, plays the move sound and travels for 0.5 s, so the callback
// comes about 0.7 s after the call. Without a view nothing happens and the callback is not run.
void Character::Jump(engine::Vector3 position, std::function<void()> callback)
{
    auto* t = ViewTransform();
    if (!t) return;
    // Mirrors the figure for a target on its left; an equal x, as on a vertical stretch, faces
    // right.
    t->SetLocalScale(position.x >= t->Position().x ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
    _isActing = true;
    if (auto* g = Graphic())
        if (auto* state = g->GetAnimationState())
            if (auto entry = state->SetAnimation(0, "move", false)) {
                // Shared through a pointer so that copies of the handler see the same flag and
                // Idle starts once for this animation.
                auto once = std::make_shared<bool>(false);
                entry->OnComplete().Add([this, once](engine::TrackEntry*) {
                    if (*once) return;
                    *once = true;
                    Idle();
                });
            }
    // A new jump can be requested from inside the previous jump's callback, as OnJump does, so the
    // old sequence is ended before the field is replaced.
    if (_jump.IsActive()) _jump.Kill();
    _jump = engine::Sequence::Create();
    _jump.AppendInterval(0.2f).AppendCallback([this] {
        if (_move) engine::SoundManager::PlaySound(_move);
    });
    _jump.Append(engine::DOMove(t, position, 0.5f).SetEase(engine::Ease::InOutQuad));
    _jump.AppendCallback([this, callback = std::move(callback)] { MoveToHandler(callback); });
    _jump.SetLink(View());
}

// Plays the joy in a loop and raises OnJoy after the first pass. With no such animation OnJoy is
// raised immediately, inside this call, so listeners have to be in place beforehand.
void Character::Enjoy()
{
    _isActing = true;
    auto* g = Graphic();
    auto* state = g ? g->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, "joy", true) : nullptr;
    if (!entry) {
        OnJoy.Raise();
        return;
    }
    auto done = std::make_shared<bool>(false);
    entry->OnEvent().Add([this, done](engine::TrackEntry*, const engine::SkeletonEvent& e) {
        if (*done || !e.data) return;
        // The voice is timed by the animation's own events: one whose name contains "happy" plays
        // the clip, if there is one, until the first pass is over.
        if (e.data->name.find("happy") != std::string::npos && _joy) engine::SoundManager::PlaySound(_joy);
    });
    entry->OnComplete().Add([this, done](engine::TrackEntry*) {
        if (*done) return;
        *done = true;
        // The flag is set before raising, since the loop would complete again and listeners may
        // start another animation on this track.
        OnJoy.Raise();
    });
}

// Changes the animation alone: a jump under way keeps moving, and the acting flag stays as it was,
// so a correct tap can still start a jump.
void Character::WrongMove()
{
    auto* g = Graphic();
    auto* state = g ? g->GetAnimationState() : nullptr;
    if (!state) return;
    if (auto entry = state->SetAnimation(0, "wrong", false)) {
        auto once = std::make_shared<bool>(false);
        entry->OnComplete().Add([this, once](engine::TrackEntry*) {
            if (*once) return;
            *once = true;
            Idle();
        });
    }
}

void Character::Vanish()
{
    auto* t = ViewTransform();
    if (!t) return;
    // The figure may be a skeleton or a plain image; whichever is present fades while the view
    // shrinks to nothing in 0.3 s.
    if (auto* g = Graphic()) engine::DOColor(g, engine::Color{1, 1, 1, 0}, 0.3f).SetEase(engine::Ease::OutCubic);
    if (auto* image = TileImage(View())) engine::DOColor(image, engine::Color{1, 1, 1, 0}, 0.3f).SetEase(engine::Ease::OutCubic);
    engine::DOScale(t, 0.0f, 0.3f).SetEase(engine::Ease::OutCubic);
}

void Character::Destroy()
{
    if (_jump.IsActive()) _jump.Kill();
    _joy.reset();
    _move.reset();
    Entity::Destroy();
}

// Makes a hidden copy of the tile as its child, to carry the right and wrong pictures over the
// untouched original. This has to come before AddContent, which uses that stripped copy as the
// pattern for the item.
Tile::Tile(engine::SceneObject* view, std::shared_ptr<CommonData> data) : Entity(view), _data(std::move(data))
{
    if (!view) return;
    view->SetActive(true);
    auto* overlay = engine::Instantiate(view, view->GetTransform());
    overlay->SetName(view->Name() + "_active");
    // Runs from the last child to the first because DestroyImmediate shortens the list at once,
    // which would shift the indices still to come.
    for (int i = overlay->GetTransform()->ChildCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(overlay->GetTransform()->GetChild(i)->GetSceneObject());
    // The copy must not read presses, nor catch the pointer in front of the tile, hence also the
    // raycast switch below.
    if (auto* item = overlay->GetComponent<Item>()) engine::Object::DestroyImmediate(item);
    overlay->GetTransform()->SetLocalPosition({0, 0, 0});
    overlay->GetTransform()->SetRotation(view->GetTransform()->Rotation());
    if (auto* image = TileImage(overlay)) image->SetRaycastTarget(false);
    overlay->SetActive(false);
    _activeView = overlay;
}

Tile::~Tile()
{
    if (_currentTween.IsActive()) _currentTween.Kill();
    // The item's pop and collection call back into this tile.
    if (auto* content = _item.Get()) engine::Tweens::KillTarget(content->GetTransform());
}

bool Tile::IsCorner() const
{
    auto* image = TileImage(View());
    // Judged by the sprite's name on the tile itself. ChangeView swaps sprites on the overlay, so
    // the answer does not change after a tap.
    return image && image->GetSprite() && image->GetSprite()->Name().find("corner") != std::string::npos;
}

void Tile::AddContent(const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* view = View();
    if (!view) return;
    auto* content = engine::Instantiate(_activeView ? _activeView.Get() : view, view->GetTransform());
    content->SetName(view->Name() + "_item");
    // The overlay used as the pattern is inactive, and so would its copy be.
    content->SetActive(true);
    auto* t = content->GetTransform();
    t->SetLocalPosition({0, 0, 0});
    // Rotation is set in world terms, which keeps the item upright on a turned tile.
    t->SetRotation(engine::Quaternion::Identity());
    if (auto* image = TileImage(content)) {
        image->SetSprite(sprite);
        image->SetNativeSize();
        image->SetRaycastTarget(false);
        image->SetColor({1, 1, 1, 1});
    }
    _item = content;
    _isActing = true;
    t->SetLocalScale({0, 0, 0});
    // Pops from zero with a slight overshoot in 0.2 s; the tile counts as acting until then.
    engine::DOScale(t, engine::Vector3{1, 1, 0}, 0.2f).SetEase(engine::Ease::OutBack).OnComplete([this] { StopAct(); });
}

void Tile::ChangeView(const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* overlay = _activeView.Get();
    if (!overlay) return;
    overlay->SetActive(true);
    if (auto* image = TileImage(overlay)) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void Tile::Tap()
{
    if (onTaped) return;
    // Stays set from here on and turns later wrong taps on this tile into no-ops. With its raycast
    // off, the tile also stops receiving the pointer.
    _isActive = true;
    if (auto* image = TileImage(View())) image->SetRaycastTarget(false);
    ChangeView(IsCorner() ? _data->_tapCornerTile : _data->_tapTile);
    auto* image = TileImage(_activeView.Get());
    if (!image) return;
    image->SetColor({1, 1, 1, 0});
    if (_currentTween.IsActive()) _currentTween.Kill();
    _currentTween = engine::DOColor(image, engine::Color{1, 1, 1, 1}, 0.2f).SetEase(engine::Ease::OutCubic);
}

// Raises onTaped for the whole flash, 0.7 s in and 0.4 s out, about 1.1 s in total. The controller
// refuses presses on both roads during that time.
void Tile::WrongTap()
{
    if (_isActive) return;
    onTaped = true;
    ChangeView(IsCorner() ? _data->_tapWrongCornerTile : _data->_tapWrongTile);
    auto* image = TileImage(_activeView.Get());
    if (!image) {
        // Without an image no tween will run to clear the flag, so it is cleared here; otherwise
        // the controller would go on refusing presses.
        onTaped = false;
        return;
    }
    image->SetColor({1, 1, 1, 0});
    if (_currentTween.IsActive()) _currentTween.Kill();
    _currentTween = engine::DOColor(image, engine::Color{1, 1, 1, 1}, 0.7f).SetEase(engine::Ease::OutBounce);
    _currentTween.OnComplete([this] { WrongTapEnd(); });
}

void Tile::WrongTapEnd()
{
    if (_isActive) return;
    auto* image = TileImage(_activeView.Get());
    if (!image) {
        onTaped = false;
        return;
    }
    // Second half of the flash; the flag drops when the fade is complete, not when it starts.
    _currentTween = engine::DOColor(image, engine::Color{1, 1, 1, 0}, 0.4f);
    _currentTween.OnComplete([this] { onTaped = false; });
}

void Tile::Collect()
{
    auto* content = _item.Get();
    if (!content) return;
    // This tween is not kept in a field, so the destructor stops it by its target, the item's
    // transform.
    engine::DOScale(content->GetTransform(), 0.0f, 0.2f).SetEase(engine::Ease::OutCubic).OnComplete([this] {
        if (auto* c = _item.Get()) c->SetActive(false);
    });
}

// Removes the overlay and the item from the scene. The controller's teardown does not call this;
// it drops the wrappers alone, which leaves the pictures standing.
void Tile::Destroy()
{
    if (_currentTween.IsActive()) _currentTween.Kill();
    if (auto* overlay = _activeView.Get()) engine::Object::Destroy(overlay);
    if (auto* content = _item.Get()) engine::Object::Destroy(content);
    Entity::Destroy();
}

void Hint::Show(engine::Vector3 position)
{
    Show(position.x, position.y, position.z);
    if (_sequence.IsActive()) _sequence.Kill();
    // Noted now so that the timer hides the cursor after 0.8 s only if this same showing is still
    // current.
    const int showing = Showing();
    _sequence = engine::Sequence::Create();
    _sequence.AppendInterval(0.8f).AppendCallback([this, showing] {
        if (Current(showing)) Hide();
    });
    if (auto* cursor = Cursor()) _sequence.SetLink(cursor->GetSceneObject());
}

GameController* Item::controller() const { return engine::SceneObject::FindObjectOfType<GameController>(); }

void Item::OnPointerDown(engine::PointerEventData&)
{
    auto* game = controller();
    // A press before the start does not set StartHold either, so a finger put down during the
    // intro cannot begin a slide.
    if (!game || !game->Started()) return;
    game->Tap(this);
    game->StartHold = true;
}

void Item::OnPointerMove(engine::PointerEventData&)
{
    auto* game = controller();
    // StartHold lives on the controller and is shared by the tiles, so a press begun on one tile
    // lets the finger take the next ones by moving over them.
    if (game && game->Started() && game->StartHold) game->Drag(this);
}

void Item::OnPointerUp(engine::PointerEventData&)
{
    auto* game = controller();
    if (game && game->Started() && game->StartHold) game->StartHold = false;
}

} // namespace GameContents::OblasterCompany_tracing_12f26bfb
