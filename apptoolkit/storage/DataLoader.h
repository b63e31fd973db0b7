#pragma once
#include "apptoolkit/variables/KernEvents.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>

namespace PelloMi {

// Loads one data asset by address, "<_path><_assetName>.asset", through asset delivery and
// reports the outcome through its events in a later frame. Loading by address needs the
// asset's registered data-asset type, `_assetType`.
class DataLoader : public engine::Behaviour {
public:
    AssetKernEvent _onLoadSuccess;
    CustomKernEvent _onLoadFail;
    std::string _path = "Assets/Settings/";
    std::string _assetName;
    std::string _assetType;

    void LoadAsset();
    std::string Address() const { return _path + _assetName + ".asset"; }

    const char* TypeName() const override { return "DataLoader"; }
    template <class V> void Fields(V& v) { v("_path", _path)("_assetName", _assetName)("_assetType", _assetType); }

protected:
    void OnDestroy() override;

private:
    void LoadAssetHandler(const engine::AsyncOperationHandle<std::shared_ptr<void>>& handle);
    void Fail();

    engine::AsyncOperationHandle<std::shared_ptr<void>> _handle;
};

} // namespace PelloMi
