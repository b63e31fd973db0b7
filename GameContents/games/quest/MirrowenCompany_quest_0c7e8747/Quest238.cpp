/*
 * Runs three stations: a cannon shooting coloured balls at targets, gear numbers dragged into
 * holes, and cards turned over to find pairs. The stations do not call each other but work through
 * the events of Events236: a start event opens a station after a short wait, and the end of the
 * cannon task also brings up the number board. Within a station the pieces report to a controller
 * that counts them and sends the help and sound events. Delayed steps are called by name, so a
 * name given to Invoke must match the one registered in the constructor.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using Quests::Listen;
using Quests::PlayOnce;
using E = Events236;

// The folder is cut before the ending: in "v1.2/green" a cut at the last dot first would leave
// "v1". A plain "balls/green.png" gives "green", and a null sprite an empty name.
std::string PictureName(const SpritePtr& sprite)
{
    if (!sprite) return {};
    std::string name = sprite->Name();
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

namespace {
int ColourOfName(const std::string& name)
{
    // Any other name, an empty one included, counts as 0, the blue ball. These numbers index the
    // blueprints in TakeBall and are compared with a target's type, so the three places must
    // agree.
    if (name == "green") return 1;
    if (name == "pink") return 2;
    return 0;
}
} // namespace

// --- colour cannon

Quest_1_238_Controller::Quest_1_238_Controller() { RegisterMethod("MoveUpTime", [this] { MoveUpTime(); }); }

void Quest_1_238_Controller::Start()
{
    bullets.clear();
    // The shuffled copy is the order of colours to shoot; index moves through it one step for each
    // counted hit.
    randomSprites = colorBall;
    OrderByRandomKey(randomSprites);
    NextColor();
    E::OnTask_1_Start236.AddListener(this, &Quest_1_238_Controller::Activate);
}

void Quest_1_238_Controller::OnDestroy()
{
    E::OnTask_1_Start236.RemoveListener(this, &Quest_1_238_Controller::CanShoot);
    E::OnTask_1_Start236.RemoveListener(this, &Quest_1_238_Controller::Activate);
}

void Quest_1_238_Controller::Activate()
{
    // The listener stays on during the wait in ActivateLater, so a second start event can still
    // arrive; the flag lets the first one alone start the routine.
    if (_activating) return;
    _activating = true;
    StartRoutine(ActivateLater());
}

engine::Routine Quest_1_238_Controller::ActivateLater()
{
    co_await engine::WaitForSeconds{kActivate};
    E::OnTask_1_Start236.RemoveListener(this, &Quest_1_238_Controller::Activate);
    isActive = true;
}

int Quest_1_238_Controller::CurrentColour() const
{
    // An index outside the pictures gives 0, so TakeBall gets a number it can index its three
    // blueprints with.
    if (index < 0 || index >= int(randomSprites.size())) return 0;
    return ColourOfName(PictureName(randomSprites[size_t(index)]));
}

void Quest_1_238_Controller::NextColor()
{
    if (index < 0 || index >= int(randomSprites.size())) {
        engine::Log::Warning("Quest_1_238_Controller: no ammunition picture " + std::to_string(index));
        return;
    }
    if (auto* image = ammo.Get()) image->SetSprite(randomSprites[size_t(index)]);
    E::OnHelp238Task_1_color.Invoke(CurrentColour());
}

void Quest_1_238_Controller::Update()
{
    if (!isActive || finish) return;
    auto* cannon = gan.Get();
    if (engine::Input::GetMouseButton(0)) {
        E::OnHelp236Restart.Invoke();
        auto* eye = camera ? camera.Get() : engine::Camera::Main();
        if (cannon && eye) {
            const auto mouse = engine::Input::MousePosition();
            // The depth is the camera's distance to the plane z = 0: with the camera at z -10 it
            // is 10, which puts the point on that plane when the camera looks straight along z.
            const auto p = eye->ScreenToWorldPoint({mouse.x, mouse.y, -eye->GetTransform()->Position().z});
            const auto g = cannon->Position();
            // The direction from the cannon to the pointer, in degrees from the x axis: a pointer
            // equally far right and up gives 45, to which offset is added.
            const float angle = std::atan2(p.y - g.y, p.x - g.x) * 180.0f / 3.14159265358979f + offset;
            cannon->SetRotation(engine::Quaternion::Euler({0, 0, angle}));
        }
    }
    // The shot goes off on release, in the direction last set while the button was held. It stands
    // before the clock, so a canShoot set in this frame counts from the next one.
    if (engine::Input::GetMouseButtonUp(0) && canShoot) Shoot();
    // The reload clock runs freely: a shot never restarts it.
    if (speedShoot > 0) {
        speedShoot -= engine::Time::DeltaTime();
    } else {
        // When the count runs out, one shot is allowed and a new count of one second begins. A
        // shot fired 0.9 s into a count can be followed by another after about 0.1 s, one fired at
        // its start after about 1 s.
        canShoot = true;
        speedShoot = 1;
    }
}

void Quest_1_238_Controller::Shoot()
{
    // Spent before the checks below, so a try that finds no ball also has to wait for the clock.
    canShoot = false;
    E::OnHelp236Task_1.Invoke();
    auto* cannon = gan.Get();
    if (!cannon || cannon->ChildCount() == 0) return;
    // The ball flies along the line from the cannon to its first child. The vector is not
    // normalised, so the child's distance adds to the force: a child at (2, 1) from the cannon
    // with speedBullet 3 gives an impulse of (6, 3).
    const auto m = cannon->GetChild(0)->Position();
    const auto g = cannon->Position();
    auto* ball = TakeBall();
    if (!ball) return;
    auto* t = ball->GetTransform();
    t->SetParent(papa.Get(), true);
    t->SetLocalScale({1, 1, 0});
    if (auto* body = ball->GetSceneObject()->GetComponent<engine::Rigidbody2D>()) {
        // A ball from the pool keeps nothing of its last flight.
        body->SetVelocity({0, 0});
        body->AddForce({(m.x - g.x) * speedBullet, (m.y - g.y) * speedBullet}, engine::ForceMode2D::Impulse);
    }
    PlayOnce(audioSource, shoot);
    // The countdown is shared, so a new shot gives the balls already in flight the full time
    // again.
    current = time;
    StartRoutine(Return(ball));
}

ColorBall_q1* Quest_1_238_Controller::TakeBall()
{
    const int colour = CurrentColour();
    // An inactive ball is a free one, and it is taken only if its colour fits. When none does, a
    // new ball is made and joins the pool, so the pool grows to what was needed at one time.
    for (auto& ball : bullets)
        if (ball && !ball->GetSceneObject()->ActiveSelf() && ball->typeBall == colour) {
            ball->GetSceneObject()->SetActive(true);
            return ball.Get();
        }
    engine::SceneObject* blueprints[] = {blueBall.Get(), greenBall.Get(), pinkBall.Get()};
    auto* blueprint = blueprints[colour];
    auto* cannon = gan.Get();
    if (!blueprint || !cannon) {
        engine::Log::Warning("Quest_1_238_Controller: no ball of colour " + std::to_string(colour));
        return nullptr;
    }
    auto* copy = engine::Instantiate(blueprint, cannon->Position(), cannon->Rotation());
    copy->SetActive(true);
    auto* ball = copy->GetComponent<ColorBall_q1>();
    // A blueprint without the component gets it here. The colour is written on the copy because
    // both the pool search and the targets go by typeBall.
    if (!ball) ball = copy->AddComponent<ColorBall_q1>();
    ball->typeBall = colour;
    bullets.emplace_back(ball);
    return ball;
}

// Every waiting ball takes the frame's time off the one shared countdown.
engine::Routine Quest_1_238_Controller::Return(engine::Ref<ColorBall_q1> ball)
{
    while (true) {
        co_await engine::NextFrame{};
        // With time at 4 and two balls waiting, each frame is taken off twice, so the countdown
        // ends after about 2 s. Setting finish ends the wait too, which clears the flying balls
        // when the station closes.
        current -= engine::Time::DeltaTime();
        if (current <= 0 || finish) break;
    }
    // Looked up after the wait, since the ball's object may be gone by then.
    auto* b = ball.Get();
    auto* cannon = gan.Get();
    if (!b) co_return;
    b->GetSceneObject()->SetActive(false);
    if (cannon) b->GetTransform()->SetPosition(cannon->Position());
}

// Takes a ball that hit its target out of play without waiting for the countdown. It is moved to
// the cannon here because TakeBall does not place a ball it reuses.
void Quest_1_238_Controller::ReturnToPoolNow(ColorBall_q1* ball)
{
    PlayOnce(audioSource, yep);
    if (!ball) return;
    if (auto* cannon = gan.Get()) ball->GetTransform()->SetPosition(cannon->Position());
    ball->GetSceneObject()->SetActive(false);
}

void Quest_1_238_Controller::Hit()
{
    // A hit at index 0 or 1 moves on to the next colour; a hit at index 2 closes the station, so
    // three ammunition pictures are needed.
    if (index > 1) {
        MoveUp();
        return;
    }
    ++index;
    NextColor();
}

void Quest_1_238_Controller::MoveUp()
{
    if (finish) return;
    // Stops the whole station: Update no longer aims or shoots, targets ignore balls and the
    // Return routines end. It also keeps a second call from sending the events below again.
    finish = true;
    // Quest_2_238_Controller listens to this event as well and shows its board on it, before the
    // cannon has left.
    E::OnHelp236Task_1_finish.Invoke();
    E::OnStopSound236.Invoke();
    E::OnHelp236Stop.Invoke();
    Invoke("MoveUpTime", kMoveUpDelay);
}

void Quest_1_238_Controller::MoveUpTime()
{
    const engine::Color gone{1, 1, 1, 0};
    for (auto* image : {ganMaterial.Get(), baseMaterial.Get(), ballMaterial.Get()})
        if (image) engine::DOColor(image, gone, kFade);
    auto* part = column.Get();
    // Without a column there is no flight whose end could report, so the finish event goes out at
    // once and the game can go on.
    if (!part) {
        PlayOnce(audioSource, cool);
        E::OnTask_1_Finish236.Invoke();
        return;
    }
    engine::DOMoveY(part, kGoneY, kColumnFlight).SetLink(GetSceneObject()).OnComplete([this] {
        PlayOnce(audioSource, cool);
        E::OnTask_1_Finish236.Invoke();
    });
}

// A target counts balls of its colour; a task that is closing counts no more.
void Target238_Quest_1::OnTriggerEnter2D(engine::Collider2D* other)
{
    auto* cannon = controller.Get();
    if (!other || !cannon || cannon->finish) return;
    auto* ball = other->GetSceneObject()->GetComponent<ColorBall_q1>();
    // A ball of another colour is not touched: it makes no sound here and flies on until the
    // countdown takes it.
    if (!ball || ball->typeBall != type) return;
    cannon->ReturnToPoolNow(ball);
    if (auto* shown = hold.Get()) shown->SetActive(true);
    cannon->Hit();
}

// --- gear numbers

Quest_2_238_Controller::Quest_2_238_Controller() { RegisterMethod("Finish", [this] { Finish(); }); }

void Quest_2_238_Controller::Wire(bool on)
{
    // One list serves for both adding and removing, so an event added here is also taken off by
    // the Wire(false) in OnDestroy.
    Listen(&E::OnQuest_2_Home, this, &Quest_2_238_Controller::NestItem, on);
    Listen(&E::OnHelp236Task_1_finish, this, &Quest_2_238_Controller::Ready, on);
    Listen(&E::OnTask_2_Start236, this, &Quest_2_238_Controller::ReadyHelp, on);
}

void Quest_2_238_Controller::Start()
{
    for (auto& item : items) {
        if (!item) continue;
        item->SetEnabled(false);
        item->GetSceneObject()->SetActive(false);
    }
    // The shuffled copy sets the order in which NestItem brings the hidden numbers out; items
    // keeps the scene's order.
    randomList = items;
    OrderByRandomKey(randomList);
    if (auto* b = board.Get()) b->SetActive(false);
    // Either of the two start events opens the station; ActivateLater then takes both listeners
    // off.
    E::OnTask_2_Start236.AddListener(this, &Quest_2_238_Controller::ActivateButtons);
    E::OnTask_3_Start236.AddListener(this, &Quest_2_238_Controller::ActivateButtons);
}

void Quest_2_238_Controller::OnDestroy()
{
    Wire(false);
    E::OnTask_2_Start236.RemoveListener(this, &Quest_2_238_Controller::ActivateButtons);
    E::OnTask_3_Start236.RemoveListener(this, &Quest_2_238_Controller::ActivateButtons);
}

void Quest_2_238_Controller::Ready()
{
    if (auto* b = board.Get()) b->SetActive(true);
}

void Quest_2_238_Controller::ActivateButtons() { StartRoutine(ActivateLater()); }

engine::Routine Quest_2_238_Controller::ActivateLater()
{
    co_await engine::WaitForSeconds{kDraggable};
    E::OnTask_2_Start236.RemoveListener(this, &Quest_2_238_Controller::ActivateButtons);
    E::OnTask_3_Start236.RemoveListener(this, &Quest_2_238_Controller::ActivateButtons);
    // Hidden numbers are made draggable here too, so NestItem later has only to show them.
    for (auto& item : items) {
        if (!item) continue;
        item->SetEnabled(true);
        item->isActive = true;
    }
}

void Quest_2_238_Controller::NestItem()
{
    // Each call brings out one number. Were kNumbers 3, the calls at index 0, 1 and 2 would show
    // one each and the call at index 3 would close the station. A missing number still uses up its
    // turn.
    if (index < kNumbers) {
        if (index >= int(randomList.size()) || !randomList[size_t(index)]) {
            engine::Log::Warning("Quest_2_238_Controller: no number " + std::to_string(index) + " to show");
            ++index;
            return;
        }
        auto* number = randomList[size_t(index)].Get();
        auto* obj = number->GetSceneObject();
        obj->SetActive(true);
        // The size must be read before the scale is set to zero, as it is what the pop grows to.
        const auto size = obj->GetTransform()->LocalScale();
        obj->GetTransform()->SetLocalScale({0, 0, 0});
        engine::DOScale(obj->GetTransform(), size, kPop).SetLink(obj);
        numHome = number->num;
        ++index;
        // While sound is false the number appears silently; the next line turns the sound on for
        // those that follow.
        if (sound) PlayOnce(audioSource, blup);
        sound = true;
        if (!finish) StartRoutine(HintLater());
        return;
    }
    // A report that comes after the closing must not send the finish events or start the delay
    // again.
    if (_closed) return;
    _closed = true;
    finish = true;
    PlayOnce(audioSource, cool);
    E::OnHelp236Task_2_fin.Invoke();
    E::OnStopSound236.Invoke();
    E::OnHelp236Stop.Invoke();
    Invoke("Finish", kFinishDelay);
}

engine::Routine Quest_2_238_Controller::HintLater()
{
    co_await engine::WaitForSeconds{kHintDelay};
    // Tested after the wait, because the station may have closed meanwhile and the help must not
    // start again after its stop.
    if (finish) co_return;
    E::OnHelp236Start.Invoke();
    E::OnHelp236Task_2.Invoke();
    E::OnHelp239Task_3.Invoke();
}

void Quest_2_Num::Wire(bool on) { Listen(&E::OnHelp236Task_2_fin, this, &Quest_2_Num::Finish, on); }

void Quest_2_Num::OnPointerDown(engine::PointerEventData&)
{
    if (isActive) PlayOnce(audioSource, tap);
}

void Quest_2_Num::OnBeginDrag(engine::PointerEventData&)
{
    if (!isActive) return;
    engine::DOScale(GetTransform(), engine::Vector3{kDragScale, kDragScale, 0}, kScaleTime).SetLink(GetSceneObject());
    E::OnHelp236Stop.Invoke();
    Quests::TakeTouches(canvasGroup, false);
    // A fixed point: a number let go outside its hole glides to the origin and not to where it was
    // picked up.
    startPos = {0, 0, 0};
}

void Quest_2_Num::OnDrag(engine::PointerEventData& eventData)
{
    if (!isActive) return;
    E::OnHelp236Stop.Invoke();
    if (isHome) return;
    Quests::DragAnchored(rectTransform.Get(), eventData, canvas);
}

void Quest_2_Num::OnEndDrag(engine::PointerEventData&)
{
    // A number that went home during the drag keeps its touches off and stays in its hole; the
    // glide below is for the others.
    if (!isActive || isHome) return;
    if (!finish) {
        E::OnHelp236Start.Invoke();
        E::OnHelp236Task_2.Invoke();
        E::OnHelp239Task_3.Invoke();
    }
    engine::DOScale(GetTransform(), engine::Vector3{1, 1, 0}, kScaleTime).SetLink(GetSceneObject());
    Quests::TakeTouches(canvasGroup, true);
    engine::DOMove(GetTransform(), startPos, kBack).SetEase(engine::Ease::OutBack).SetLink(GetSceneObject());
}

void ShakeSideways(engine::Transform* piece, float step)
{
    if (!piece) return;
    // The three turns run one after another, so the shake takes three times step: to 10 degrees,
    // over to -10, then to 0. The piece ends upright whatever its turn was before.
    auto shake = engine::Sequence::Create();
    shake.Append(engine::DORotate(piece, {0, 0, 10}, step))
        .Append(engine::DORotate(piece, {0, 0, -10}, step))
        .Append(engine::DORotate(piece, {0, 0, 0}, step));
    shake.SetLink(piece->GetSceneObject());
}

void Quest_2_Num::Nope()
{
    ShakeSideways(GetTransform(), kShake);
    PlayOnce(audioSource, nope);
}

void Quest_2_Num::IsHome()
{
    PlayOnce(audioSource, home);
    Quests::TakeTouches(canvasGroup, false);
    isHome = true;
    // A number taken on its way back stays in its hole.
    engine::DOKill(GetTransform());
    // An earlier move still running on the block would compete with the rise below.
    if (auto* b = block.Get()) engine::DOKill(b);
    if (auto* g = gear.Get()) engine::DORotate(g, {0, 0, 180}, kRise).SetLink(GetSceneObject());
    E::OnHelp236Stop.Invoke();
    auto* b = block.Get();
    if (!b) {
        if (auto* source = audioSource.Get()) source->SetEnabled(false);
        E::OnQuest_2_Home.Invoke();
        return;
    }
    // The report waits until the block is up, and so does the next number. Without a block it is
    // sent at once, as above; otherwise NestItem would not be called and the station would stand
    // still.
    engine::DOMoveY(b, upY, kRise).SetLink(GetSceneObject()).OnComplete([this] {
        if (auto* source = audioSource.Get()) source->SetEnabled(false);
        E::OnQuest_2_Home.Invoke();
    });
}

// A hole takes its own number once; any other number shakes.
void Quest_2_Holle_238::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other) return;
    auto* number = other->GetSceneObject()->GetComponent<Quest_2_Num>();
    // A number already home that touches a hole again neither shakes nor reports twice.
    if (!number || number->isHome) return;
    if (number->num != num) {
        number->Nope();
        return;
    }
    auto* t = number->GetTransform();
    t->SetPosition(GetTransform()->Position());
    t->SetParent(GetTransform(), true);
    number->IsHome();
}

// --- crystal cards

Quest_3_238_Controller::Quest_3_238_Controller() { RegisterMethod("FinishTrigger", [this] { FinishTrigger(); }); }

// Cards are known by the names of their objects: "3b" gives 2. The match is exact and any other
// name gives -1, which callers test before they index with it.
int Quest_3_238_Controller::CardNumber(const std::string& name)
{
    static const char* names[] = {"1b", "2b", "3b", "4b", "5b", "6b"};
    for (int i = 0; i < 6; ++i)
        if (name == names[i]) return i;
    return -1;
}

engine::Transform* Quest_3_238_Controller::PictureSide(int card) const
{
    const engine::Ref<engine::Transform>* sides[] = {&im1, &im2, &im3, &im4, &im5, &im6};
    return card >= 0 && card < 6 ? sides[card]->Get() : nullptr;
}

void Quest_3_238_Controller::Start()
{
    randomList = items;
    OrderByRandomKey(randomList);
    for (size_t i = 0; i < randomList.size(); ++i) {
        // Whole division joins neighbours of the shuffled order: cards 0 and 1 get crystal 0,
        // cards 4 and 5 crystal 2. Six cards need three crystals; a card beyond them keeps the
        // picture it has.
        const size_t pair = i / 2;
        if (pair >= cristal.size()) {
            engine::Log::Warning("Quest_3_238_Controller: no crystal for card " + std::to_string(i));
            continue;
        }
        if (auto* image = randomList[i].Get()) image->SetSprite(cristal[pair]);
    }
    for (auto& back : butTrans) {
        if (!back) continue;
        if (auto* button = back->GetSceneObject()->GetComponent<engine::Button>()) {
            // The handler keeps a reference and looks the button up at the tap, rather than
            // holding a bare pointer.
            engine::Ref<engine::Button> pressed(button);
            button->OnClick().AddListener([this, pressed] {
                if (auto* b = pressed.Get()) OpenButton(b);
            });
        }
    }
    SetButtons(false);
    E::OnTask_3_Start236.AddListener(this, &Quest_3_238_Controller::Activate);
}

void Quest_3_238_Controller::OnDestroy() { E::OnTask_3_Start236.RemoveListener(this, &Quest_3_238_Controller::Activate); }

void Quest_3_238_Controller::Activate()
{
    E::OnTask_3_Start236.RemoveListener(this, &Quest_3_238_Controller::Activate);
    if (_activated) return;
    _activated = true;
    StartRoutine(Unlock());
}

engine::Routine Quest_3_238_Controller::Unlock()
{
    co_await engine::WaitForSeconds{kUnlock};
    SetButtons(true);
}

// A card that is face up (open, or of a found pair) takes no tap: a second tap would pair it with
// itself.
void Quest_3_238_Controller::SetButtons(bool on)
{
    for (auto& back : butTrans) {
        if (!back) continue;
        auto* button = back->GetSceneObject()->GetComponent<engine::Button>();
        if (!button) continue;
        const int card = CardNumber(back->Name());
        const bool faceUp = card >= 0 && _faceUp[size_t(card)];
        button->SetInteractable(on && !faceUp);
        // A back turned away has no width left to be hit: it must not catch the touches of others.
        if (auto* image = back->GetSceneObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(!faceUp);
    }
}

void Quest_3_238_Controller::OpenButton(engine::Button* button)
{
    if (!button) return;
    // Taps are shut off for the whole turn; Check opens them again at its end.
    SetButtons(false);
    PlayOnce(audioSource, flip);
    E::OnHelp236Restart.Invoke();
    E::OnHelp236Task_3.Invoke();
    const int card = CardNumber(button->GetSceneObject()->Name());
    if (card >= 0) {
        imTransform = PictureSide(card);
        // Marked before Check runs, so that its SetButtons(true) leaves this card shut.
        _faceUp[size_t(card)] = true;
        E::OnHelp236Task_3_Breack.Invoke(card);
    }
    auto* back = button->GetTransform();
    auto* side = imTransform.Get();
    auto turn = engine::Sequence::Create();
    // The back folds away first and the picture side unfolds after it. Check stands at the end of
    // the sequence, by when the code below has noted this card as the first or the second.
    turn.Append(engine::DOScale(back, engine::Vector3{close.x, close.y, 1}, kTurn));
    if (side) turn.Append(engine::DOScale(side, engine::Vector3{open.x, open.y, 1}, kTurn));
    turn.AppendCallback([this] { Check(); });
    turn.SetLink(GetSceneObject());
    engine::Image* crystal = nullptr;
    if (side && side->ChildCount() > 0) crystal = side->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    const SpritePtr picture = crystal ? crystal->GetSprite() : nullptr;
    if (isOpen) {
        sprite2 = picture;
        two = true;
        butTransform2 = back;
        imTransform2 = side;
    } else {
        isOpen = true;
        sprite1 = picture;
        butTransform1 = back;
        imTransform1 = side;
    }
}

void Quest_3_238_Controller::Check()
{
    SetButtons(true);
    // After a first card nothing is compared; the other cards can be tapped again.
    if (!two) return;
    SetButtons(false);
    auto* back1 = butTransform1.Get();
    auto* back2 = butTransform2.Get();
    const int n1 = back1 ? CardNumber(back1->Name()) : -1;
    const int n2 = back2 ? CardNumber(back2->Name()) : -1;
    // Two cards are a pair when they show the same sprite, as Start dealt them.
    if (sprite1 == sprite2) {
        E::OnHelp238Task_3_One.Invoke(n1);
        E::OnHelp238Task_3_Two.Invoke(n2);
        PlayOnce(audioSource, yep);
        isOpen = two = false;
        imTransform1 = imTransform2 = {};
        // Here index holds the pairs found earlier: at 0 and 1 play goes on, at 2 this is the
        // third pair and the station closes with the buttons left off.
        if (index > 1) {
            Closing();
            return;
        }
        ++index;
        SetButtons(true);
        return;
    }
    E::OnHelp238Task_3_OneAdd.Invoke(n1);
    E::OnHelp238Task_3_TwoAdd.Invoke(n2);
    E::OnHelp236Task_3_False.Invoke(kFalse);
    isOpen = two = false;
    PlayOnce(audioSource, nope);
    // Marked face down again, or SetButtons would go on refusing taps on these two cards.
    for (int n : {n1, n2})
        if (n >= 0) _faceUp[size_t(n)] = false;
    const std::pair<engine::Transform*, engine::Transform*> cards[] = {{imTransform1.Get(), back1},
                                                                       {imTransform2.Get(), back2}};
    // Both cards turn back side by side, but Close hangs on the first sequence alone, so it is
    // called once for the two.
    bool first = true;
    for (auto [side, back] : cards) {
        auto seq = engine::Sequence::Create();
        if (side) seq.Append(engine::DOScale(side, engine::Vector3{close.x, close.y, 1}, kTurn));
        if (back) seq.Append(engine::DOScale(back, engine::Vector3{open.x, open.y, 1}, kTurn));
        if (first) seq.AppendCallback([this] { Close(); });
        seq.SetLink(GetSceneObject());
        first = false;
    }
}

void Quest_3_238_Controller::Closing()
{
    E::OnStopSound236.Invoke();
    E::OnHelp236Stop.Invoke();
    E::OnHelp236Task_3.Invoke();
    PlayOnce(audioSource, move);
    // The finish and game over events wait for the end of the flight, and FinishTrigger follows
    // them after kFinishDelay.
    engine::DOMoveY(GetTransform(), kGoneY, kFlight).SetLink(GetSceneObject()).OnComplete([this] {
        E::OnTask_3_Finish236.Invoke();
        E::OnHelp237Task_3_fin.Invoke();
        E::OnHelp236Stop.Invoke();
        PlayOnce(audioSource, cool);
        E::OnGameOver236.Invoke();
        Invoke("FinishTrigger", kFinishDelay);
    });
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
