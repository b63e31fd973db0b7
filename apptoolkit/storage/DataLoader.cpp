/*
 * Loads one data asset by type name and address and reports the outcome through _onLoadSuccess or
 * _onLoadFail. LoadAsset starts the request, LoadAssetHandler keeps the finished handle, and
 * OnDestroy releases it.
 */
#include "apptoolkit/storage/DataLoader.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"

namespace PelloMi {

void DataLoader::LoadAsset()
{
    const auto* type = engine::AssetTypes::FindDataAsset(_assetType);
    if (!type) {
        engine::Log::Error("DataLoader: \"" + _assetType + "\" is no registered data-asset type");
        Fail();
        return;
    }
    auto handle = engine::AssetDelivery::LoadAssetOfTypeAsync(type->type, Address());
    // The load may finish after this loader is gone, so the callback captures a Ref and checks it;
    // with no loader left, it releases the handle itself.
    engine::Ref<DataLoader> alive(this);
    handle.Completed([alive](engine::AsyncOperationHandle<std::shared_ptr<void>> done) {
        if (auto* self = alive.Get()) self->LoadAssetHandler(done);
        else done.Release();
    });
}

void DataLoader::LoadAssetHandler(const engine::AsyncOperationHandle<std::shared_ptr<void>>& handle)
{
    if (handle.Status() == engine::AsyncOperationStatus::Succeeded && handle.Result()) {
        // The loaded asset stays held (with its bundles) until this loader goes or loads again.
        if (_handle.IsValid()) _handle.Release();
        _handle = handle;
        engine::Log::Info("Asset has been loaded: [" + _assetName + "]");
        _onLoadSuccess.Raise(handle.Result());
        return;
    }
    // A failed load gives back only its own handle; an asset from an earlier success stays held in
    // _handle.
    handle.Release();
    Fail();
}

void DataLoader::Fail()
{
    engine::Log::Error("Asset load has failed!");
    _onLoadFail.Raise();
}

void DataLoader::OnDestroy()
{
    if (_handle.IsValid()) _handle.Release();
}

} // namespace PelloMi
