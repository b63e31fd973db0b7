#pragma once
// Test support for the sort-by-type modules, on the catch base's (a fresh engine on a 1920 x 1080
// screen, silent clips, an overlay canvas, a hub recorder): the module registered, pictures of a
// size, a hint hand with its two animations and simulated touches.
#include "GameContents/kits/catch_base/tests/CatchTest.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/sort_by_type_kit/Blocker.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"

#include "engine/media/AnimModule.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace GameContents::SortByTypeKit::testing {

// An animation of a test skeleton: its root scaled evenly from `from` to `to` over `seconds`.
struct RootScale {
    const char* name;
    float seconds;
    float from = 1;
    float to = 1;
};

// A skeleton document of one root bone with these animations; `attachments` (its slots and
// skins, each member followed by a comma) stands before them.
inline std::string RootScaleSkeleton(std::initializer_list<RootScale> animations, const std::string& attachments = "")
{
    std::ostringstream json;
    json << R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], )";
    json << (attachments.empty() ? std::string(R"("slots": [], )") : attachments) << R"("animations": {)";
    const char* comma = "";
    for (const RootScale& a : animations) {
        json << comma << '"' << a.name << R"(": {"bones": {"root": {"scale": [{"time": 0, "x": )" << a.from
             << R"(, "y": )" << a.from << R"(}, {"time": )" << a.seconds << R"(, "x": )" << a.to << R"(, "y": )"
             << a.to << "}]}}}";
        comma = ", ";
    }
    json << "}}";
    return json.str();
}

inline const std::string kHandSkeleton = RootScaleSkeleton({{"tap", 0.5f, 1, 0.9f}, {"release", 0.5f, 0.9f, 1}});

class SortByTypeTest : public CatchBase::test::CatchTest {
protected:
    // Registers the module under test, whose components are named `prefix`.NAME.
    void StartModule(const std::string& prefix, const std::function<void(engine::Registry&)>& registerModule)
    {
        _prefix = prefix;
        registerModule(engine->GetRegistry());
    }

    // A component of the module by its registered name.
    template <class T>
    T* Add(engine::SceneObject* object, const std::string& name)
    {
        return static_cast<T*>(engine->GetRegistry().CreateComponent(_prefix + "." + name, *object));
    }

    // A picture of `size` x `size` pixels (at its native size the piece is that big).
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name, int size = 100)
    {
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(size), float(size)));
        sprite->SetName(name);
        return sprite;
    }
    // The hand template, with the module's hand component.
    engine::SceneObject* MakeHand(engine::Transform* parent)
    {
        auto* hand = Rect("Hand", parent);
        auto* rig = hand->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        auto* hint = Add<CountingKit::HintTap>(hand->GetSceneObject(), "Hint");
        hint->rigVisual = rig;
        hint->tapAnimation = "tap";
        hint->releaseAnimation = "release";
        return hand->GetSceneObject();
    }
    // The same hand out of the way of the presses, as in the scenes that carry it.
    engine::SceneObject* MakeHandOutOfTheWay(engine::Transform* parent)
    {
        auto* hand = MakeHand(parent);
        hand->GetComponent<engine::SkeletonGraphic>()->SetRaycastTarget(false);
        return hand;
    }
    // The hidden "Templates" node the pools copy their blueprints from.
    engine::Transform* MakeTemplates(engine::Transform* canvas)
    {
        auto* templates = Rect("Templates", canvas);
        templates->GetSceneObject()->SetActive(false);
        return templates;
    }
    // The module's blocker over the whole screen: an all but clear "Cover" image, hidden until
    // the stage blocks input.
    void MakeBlocker(engine::Transform* canvas)
    {
        auto* blocker = Rect("Blocker", canvas, {10, 10});
        auto* cover = Rect("Cover", blocker, {1920, 1080});
        auto* image = cover->GetSceneObject()->AddComponent<engine::Image>();
        image->SetColor({0, 0, 0, 0.01f});
        cover->GetSceneObject()->SetActive(false);
        _cover = cover->GetSceneObject();
        Add<Blocker>(blocker->GetSceneObject(), "Blocker")->image = image;
    }
    bool Blocked() const { return _cover && _cover->ActiveSelf(); }
    // An item template "Item": a plate with a canvas group and the module's drag item, its
    // picture a child.
    ItemDragView* MakePlateItem(engine::Transform* parent, float plate, float picture)
    {
        auto* item = Rect("Item", parent, {plate, plate});
        auto* plateImage = item->GetSceneObject()->AddComponent<engine::Image>();
        item->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        auto* pictureImage = Rect("Picture", item, {picture, picture})->GetSceneObject()->AddComponent<engine::Image>();
        auto* view = Add<ItemDragView>(item->GetSceneObject(), "ItemDragView");
        view->imageItem = pictureImage;
        view->bgItem = plateImage;
        view->getItemClip = Clip("press", 0.1f);
        return view;
    }
    // The module's drag item as a scene document makes it, with `fields` (a JSON object's
    // members) set; its asset "press" is a clip of that name. Null, with a failure, when the
    // document does not load.
    ItemDragView* ItemFromDocument(const std::string& fields)
    {
        struct Clips : engine::IAssetResolver {
            engine::AudioClipPtr press;
            std::shared_ptr<void> ResolveAsset(const std::string& key, std::type_index, std::string& error) override
            {
                if (key == "press") return press;
                error = "no asset " + key;
                return nullptr;
            }
        } clips;
        clips.press = Clip("press", 0.1f);
        const std::string text = R"({"name": "Items", "objects": [{"id": "item", "name": "DocumentItem", "components": [)"
                                 R"({"type": ")" + _prefix + R"(.ItemDragView", "fields": {)" + fields + "}}]}]}";
        std::string why;
        auto document = engine::SceneDocument::Parse(text, &why, "items");
        if (!document || !document->Instantiate(nullptr, &clips, nullptr, &why)) {
            ADD_FAILURE() << why;
            return nullptr;
        }
        auto* object = engine::SceneObject::Find("DocumentItem");
        return object ? object->GetComponent<ItemDragView>() : nullptr;
    }
    // A card template "Card" of `size` units: its picture on the card itself, with a canvas group
    // and the module's drag item.
    ItemDragView* MakeCardItem(engine::Transform* parent, float size)
    {
        auto* card = Rect("Card", parent, {size, size});
        auto* cardImage = card->GetSceneObject()->AddComponent<engine::Image>();
        card->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        auto* view = Add<ItemDragView>(card->GetSceneObject(), "ItemDragView");
        view->imageItem = cardImage;
        return view;
    }
    // The places of a row of three, two and one items ("Row3_0" ...), 300 units apart about the
    // middle of a "Row" node at height `y`.
    void MakeRow(engine::Transform* canvas, float y, std::vector<engine::Ref<engine::Transform>>& three,
                 std::vector<engine::Ref<engine::Transform>>& two, std::vector<engine::Ref<engine::Transform>>& one)
    {
        auto* row = Rect("Row", canvas, {1200, 200});
        row->SetAnchoredPosition({0, y});
        for (int n = 3; n >= 1; --n)
            for (int i = 0; i < n; ++i) {
                auto* place = Rect("Row" + std::to_string(n) + "_" + std::to_string(i), row, {10, 10});
                place->SetAnchoredPosition({(float(i) - float(n - 1) / 2) * 300.0f, 0});
                (n == 3 ? three : n == 2 ? two : one).emplace_back(place);
            }
    }
    // Everything the test made goes.
    void Clear(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            while (auto* object = engine::SceneObject::Find(name)) engine::Object::DestroyImmediate(object);
        Step();
        engine::SoundManager::StopAll();
    }

    static engine::Vector2 ScreenOf(engine::Transform* t) { return {t->Position().x, t->Position().y}; }
    void Run(float seconds)
    {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Step();
    }
    void Tap(engine::Vector2 at)
    {
        engine::InputSimulator::TouchDown(0, at);
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Presses at `from`, moves to `to` in `steps` frames and, when asked, lets go there.
    void Drag(engine::Vector2 from, engine::Vector2 to, bool release = true, int steps = 10)
    {
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / float(steps)));
            Step();
        }
        if (!release) return;
        engine::InputSimulator::TouchUp(0);
        Step();
    }

private:
    std::string _prefix;
    engine::Ref<engine::SceneObject> _cover;
};

} // namespace GameContents::SortByTypeKit::testing
