/*
 * Bundles the reactive properties a tile binds to, so that a later change, such as a new progress
 * value, can be seen through the same info object. The base compares infos by their icon property;
 * the derived class adds plain game data and compares by game id instead.
 */
#pragma once
#include "shell/catalogue/GameData.h"

#include "engine/reactive/IReadOnlyReactiveProperty.h"

#include <memory>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace Velmora::Navigation::MainMenu {

template <class T>
using ReadOnly = std::shared_ptr<engine::reactive::IReadOnlyReactiveProperty<T>>;

// What a tile shows; every member is a reactive value.
class GameInfo {
public:
    GameInfo(ReadOnly<std::shared_ptr<engine::Texture>> icon, ReadOnly<std::shared_ptr<engine::Sprite>> categoryIcon,
             ReadOnly<float> isLoadingProgress, ReadOnly<bool> isNew, ReadOnly<bool> isPassed)
        : Icon(std::move(icon)), CategoryIcon(std::move(categoryIcon)), IsLoadingProgress(std::move(isLoadingProgress)),
          IsNew(std::move(isNew)), IsPassed(std::move(isPassed))
    {
    }
    virtual ~GameInfo() = default;

    // Equals compares this pointer and not the texture inside, so two infos showing one texture
    // through separate properties are unequal.
    ReadOnly<std::shared_ptr<engine::Texture>> Icon;
    ReadOnly<std::shared_ptr<engine::Sprite>> CategoryIcon;
    ReadOnly<float> IsLoadingProgress;
    ReadOnly<bool> IsNew;
    ReadOnly<bool> IsPassed;

    // Same icon property: the same presenter's info.
    virtual bool Equals(const GameInfo* other) const { return other && Icon == other->Icon; }
};

// The info with its game; two are equal when they show the same game.
class GameInfoEx final : public GameInfo {
public:
    GameInfoEx(GameData gameData, ReadOnly<std::shared_ptr<engine::Texture>> icon,
               ReadOnly<std::shared_ptr<engine::Sprite>> categoryIcon, ReadOnly<float> isLoadingProgress,
               ReadOnly<bool> isNew, ReadOnly<bool> isPassed)
        : GameInfo(std::move(icon), std::move(categoryIcon), std::move(isLoadingProgress), std::move(isNew),
                   std::move(isPassed)),
          Data(std::move(gameData))
    {
    }
    GameData Data;

    // A null argument or a plain GameInfo fails the cast and gives false. Icons play no part: two
    // infos with gameId "a" match though each has its own icon property.
    bool Equals(const GameInfo* other) const override
    {
        auto* ex = dynamic_cast<const GameInfoEx*>(other);
        return ex && ex->Data.gameId == Data.gameId;
    }
};

} // namespace Velmora::Navigation::MainMenu
