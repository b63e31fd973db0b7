#pragma once
// A fresh engine for the sort-by-amount games' tests: a 1920 × 1080 screen, no sound output, a
// seeded random and a hub recorder; the asset locators and loaded sounds are let go after each test.
#include "engine/assets/AssetDelivery.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "protocol/GameTemplateData.h"
#include "protocol/testing/HubRecorder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GameContents::SortByAmountKit::test {

class AmountEngineTest : public engine::test::EngineTest {
protected:
    explicit AmountEngineTest(uint32_t seed) : _seed(seed) {}

    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::Screen::SetResolution(1920, 1080);
        engine::Random::InitState(_seed);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::AssetDelivery::ClearResourceLocators();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // A controller of type C on an asleep "Game" object, carrying the sort-by-amount game `id`.
    template <class C>
    static C* AsleepGame(const std::string& id)
    {
        auto templateData = std::make_shared<GameTemplateData>();
        templateData->id = id;
        templateData->mechanics = "sort_by_amount";
        auto* obj = engine::SceneObject::Create("Game");
        obj->SetActive(false);
        auto* game = obj->AddComponent<C>();
        game->_templateData = templateData;
        return game;
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;

private:
    uint32_t _seed;
};

} // namespace GameContents::SortByAmountKit::test
