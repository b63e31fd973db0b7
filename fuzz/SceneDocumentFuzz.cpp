// Scene documents and prefabs, as bundles and packed content deliver them.
#include "fuzz/FuzzSupport.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

velmora_fuzz::Seeds SceneSeeds()
{
    auto* root = engine::SceneObject::Create("Board");
    // The child hangs under the root, so the scene seed starts from a small hierarchy, while the
    // prefab seed is made from the child alone.
    auto* child = engine::SceneObject::Create("Card", root->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 2, 0});
    velmora_fuzz::Seeds seeds{{"scene.kern", engine::SceneDocument::FromObjects({root}, "Main")->ToJson()},
                              {"card.prefab", engine::Prefab::FromObject(child)->ToJson()}};
    // Both documents are already JSON text in the seeds, so the objects are no longer needed.
    engine::Object::DestroyImmediate(root);
    return seeds;
}

} // namespace

VELMORA_FUZZ_SEEDS(SceneSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto text = velmora_fuzz::Text(data, size);
    std::string error;
    // The input does not say which kind it is, so both parsers get the same text. Whatever a
    // parser accepts is also written out again; a null result skips that.
    if (auto document = engine::SceneDocument::Parse(text, &error, "Fuzz")) {
        (void)document->ObjectCount();
        (void)document->ToJson();
    }
    if (auto prefab = engine::Prefab::Parse(text, &error, "Fuzz")) (void)prefab->ToJson();
    return 0;
}
