#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/core/Color.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace GameContents::Tracing {

// The figure being traced: its image turns into a pale template, and every finished step lays
// a copy of it above, showing that step's sprite in colour.
class Character : public TapKit::Entity {
public:
    static constexpr float kFade = 0.2f;

    explicit Character(engine::SceneObject* view, engine::SceneObject* secondView = nullptr);
    ~Character() override;

    engine::Event<> OnFade;
    engine::SceneObject* SecondView() const { return _secondView.Get(); }

    using Entity::Deploy;
    void Deploy(float x, float y) override;
    void Destroy() override;
    virtual void Dye(engine::Color color);
    // Pale grey over 0.2 s, then OnFade.
    virtual void FadeCharacter();
    // A copy of `view` just above it showing `sprite` in `color`, fading in over `fade`.
    virtual void FillAPart(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color, engine::SceneObject* view,
                           float fade = 0.1f);
    void Empty();
    // The word game's figure takes each letter's full picture at its native size.
    void SetSkin(const std::shared_ptr<engine::Sprite>& sprite);
    int PartCount() const { return int(_parts.size()); }
    engine::Image* Part(int i) const;

protected:
    std::vector<engine::Ref<engine::Image>> _parts;
    engine::Ref<engine::SceneObject> _secondView;
};

// A two-digit number: the second digit's image is shown, dyed and faded with the first.
class DoubleCharacter : public Character {
public:
    DoubleCharacter(engine::SceneObject* view, engine::SceneObject* secondView);

    using Character::Deploy;
    void Deploy(float x, float y) override;
    void Destroy() override;
    void Dye(engine::Color color) override;
    void FadeCharacter() override;
};

// The word game's preview: the word's letters in a small grey row at the top right (left of the
// in-game canvas's buttons there), each dyed once traced; at the end of the word it grows to the
// middle.
class Word : public Character {
public:
    explicit Word(engine::SceneObject* view);

    // `sprites` are the letters' full pictures in word order; `lowered` tells which letters stand
    // 220 units lower (the one content whose 'g' hangs below the line).
    void FillWithChars(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, const std::vector<bool>& lowered);
    void DyeLetter(int index, engine::Color color);
    void ShowBig();
    void Clear();
    float Offset() const { return _offset; }

private:
    float _offset = 0;
    engine::Color _origin{1, 1, 1, 1};
};

} // namespace GameContents::Tracing
