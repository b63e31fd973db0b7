#pragma once
#include "GameContents/games/tracing/OblasterCompany_tracing_6bb50eb2/Loader.h"

#include "GameContents/kits/tap_kit/UIController.h"
#include "GameContents/kits/tracing/StrokeGame.h"

#include <memory>

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

// Stroke tracing of a number (three times), a letter (capital, then small) or three shapes: the
// figure fades to a pale template and the child drags the drop mark along each of its steps;
// every finished step fills in colour. The blinds close between figures. A canvas child
// "Picture<i>" is the word picture shown beside figure i while it is traced.
class GameController : public Tracing::StrokeGame {
public:
    static constexpr int FIRST_ITERATION = 0;

    engine::Ref<engine::Transform> _canvas;
    std::shared_ptr<GameTemplateData> _templateData;
    engine::Ref<engine::SceneObject> arrow;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        v("_canvas", _canvas)("_templateData", _templateData)("arrow", arrow);
    }

    engine::AudioClipPtr IntoSound() const override { return _config ? _config->IntoSound() : nullptr; }
    void FillStep(int stepIndex) override;
    void GoToNextStep(bool withDye) override;

    // For the game's tests.
    StrokeLoader* GetLoader() const { return _loader.get(); }
    Tracing::Character* Figure() const { return _character.get(); }
    const Tracing::Iteration* CurrentIteration() const { return _currentIteration.get(); }
    int IterationIndex() const { return _iterationIndex; }
    bool IsDoubleNumber() const { return _isDoubleNumber; }
    // The colour row of iteration `i` (the game-type table, wrapped once past 9).
    int ColorRow(int i) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadHandler();
    void CreateIteration(int index);
    void Init();
    void HideSteps();
    void ShowPictureOf(int iteration);
    void ParseSteps(engine::Transform* container);
    void DyeAll();
    void BlindsHandler();
    void ShowItems();
    void GoToNextIteration();
    void HideCharacter();
    void Restart();
    void Destroy();
    engine::Transform* Child(const std::string& name) const;
    int IterationCount() const;
    bool IsType(const std::string& type) const;

    engine::Ref<TapKit::UIController> _ui;
    std::unique_ptr<Tracing::Iteration> _currentIteration;
    int _iterationIndex = 0;
    std::unique_ptr<StrokeLoader> _loader;
    std::shared_ptr<Tracing::MainConfig> _config;
    std::shared_ptr<Tracing::CharData> _itemData;
    bool _isDoubleNumber = false;
};

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
