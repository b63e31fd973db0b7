#include "apptoolkit/for_parents/ForParentsController.h"

// The fetch of the pages' documents and pictures, and their cache.

#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/storage/AppStorage.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <set>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {
namespace {

using PelloMi::AppPlayerPrefs;
using PelloMi::AppSection;
using PelloMi::AppStorage;
using PelloMi::AppStorageKey;

std::set<std::string> CachedImageHashes()
{
    std::string list = AppPlayerPrefs::GetString(AppSection::Parental, AppStorageKey::ImagesMd5, "");
    std::set<std::string> hashes;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) hashes.insert(list.substr(start, comma - start));
        start = comma + 1;
    }
    return hashes;
}

std::string CachedFileName(const Pages::ImageData& image) { return AppStorage::FileNameForAddress(*image.ImgPath); }

bool HasCachedFile(const Pages::ImageData& image)
{
    std::string path = AppStorage::GetPath(AppSection::Parental, CachedFileName(image), ".png");
    return !path.empty() && engine::Files::IsFile(path);
}

std::string DataFileName() { return PelloMi::ToString(AppStorageKey::Data); }

} // namespace

void ForParentsController::CheckContentUpdate(const std::string& json)
{
    engine::Log::Info("CheckContentUpdate");
    std::string error;
    auto meta = Pages::ParseMetaData(json, &error);
    if (!meta) {
        engine::Log::Error("ForParentsController: answer not read: " + error);
        return;
    }
    if (!meta->Md5Hash) {
        _jsonData = json;
        SaveUpdatedContent();
        return;
    }
    if (*meta->Md5Hash == AppPlayerPrefs::GetString(AppSection::Parental, AppStorageKey::Meta, "")) {
        LoadExistContent();
        return;
    }
    if (!meta->DataPath) {
        engine::Log::Error("ForParentsController: the metadata names no data document");
        return;
    }
    _currentMetaMd5Hash = *meta->Md5Hash;
    PelloMi::AppStorage::SetCdnDomain(meta->Domain);
    if (_webContentRequester) _webContentRequester->SendRequest(*meta->DataPath);
}

void ForParentsController::LoadExistContent()
{
    engine::Log::Info("LoadExistContent");
    auto json = AppStorage::LoadJSON(AppSection::Parental, DataFileName());
    if (!json) {
        HidePreloader();
        return;
    }
    std::string error;
    _forParentsData = Pages::ParseData(*json, &error);
    if (!_forParentsData) {
        engine::Log::Error("ForParentsController: the cached data is unreadable: " + error);
        HidePreloader();
        return;
    }
    SetTextContent();
    SortImages();
    StartRoutine(LoadLocalImages());
}

void ForParentsController::SaveUpdatedContent()
{
    engine::Log::Info("SaveUpdatedContent");
    std::string error;
    _forParentsData = Pages::ParseData(_jsonData, &error);
    if (!_forParentsData) {
        engine::Log::Error("ForParentsController: the data document is unreadable: " + error);
        return;
    }
    SetTextContent();
    SortImages();
    // A version whose pictures are all on the device is complete already.
    if (_webImagesCount == 0) StoreContent();
    StartRoutine(LoadLocalImages());
    StartRoutine(LoadWebImages());
}

void ForParentsController::SetTextContent()
{
    engine::Log::Info("===SetTextContent===");
    for (auto& content : _pagesContent)
        if (content) content->SetPageContent(*_forParentsData);
}

void ForParentsController::SortImages()
{
    Pages::ImageList listed;
    auto& data = *_forParentsData;
    if (data.HomeData) listed.push_back(data.HomeData->Image);
    if (data.ProductsData) {
        for (auto& promo : *data.ProductsData) {
            if (promo.ButtonIconMd5) {
                promo.SetButtonImageData(promo.ButtonIconMd5, promo.ButtonIconPath);
                listed.push_back(promo.ButtonImgData);
            }
            listed.insert(listed.end(), promo.Attachments.begin(), promo.Attachments.end());
        }
    }
    // A hash counts only as a whole entry of the list, and only with its file still there.
    auto cached = CachedImageHashes();
    _localImages.clear();
    _webImages.clear();
    for (auto& image : listed) {
        if (!image || !image->ImgPath || image->ImgPath->empty()) continue;
        bool local = image->Md5Hash && !image->Md5Hash->empty() && cached.count(*image->Md5Hash) && HasCachedFile(*image);
        (local ? _localImages : _webImages).push_back(image);
    }
    _webImagesCount = int(_webImages.size());
}

engine::Routine ForParentsController::LoadLocalImages()
{
    while (!_localImages.empty()) {
        co_await engine::NextFrame{};
        auto image = _localImages.back();
        auto texture = AppStorage::LoadTexture2D(AppSection::Parental, CachedFileName(*image));
        if (texture) image->SetTexture(texture);
        else engine::Log::Error("ForParentsController: cached picture missing: " + *image->ImgPath);
        _localImages.pop_back();
    }
    if (_webImagesCount < 1) HidePreloader();
}

engine::Routine ForParentsController::LoadWebImages()
{
    co_await engine::WaitUntil{[this] { return _localImages.empty(); }};
    for (auto it = _webImages.rbegin(); it != _webImages.rend(); ++it) {
        co_await engine::NextFrame{};
        if (!_webContentRequester) co_return;
        const auto& domain = AppStorage::CdnDomain();
        if (domain) _awaitedDownloads.emplace(*domain + "/" + *(*it)->ImgPath, *it);
        _webContentRequester->DownloadImage(*(*it)->ImgPath);
    }
}

void ForParentsController::OnTextureDownloaded(const std::string& path, const std::shared_ptr<engine::Texture2D>& texture)
{
    auto waiting = _awaitedDownloads.find(path);
    if (waiting == _awaitedDownloads.end() || !texture) {
        engine::Log::Error("ForParentsController: picture not asked for: " + path);
        return;
    }
    auto image = waiting->second;
    _awaitedDownloads.erase(waiting);

    std::string fileName = CachedFileName(*image);
    texture->SetName(fileName);
    if (AppStorage::SaveTexture2D(AppSection::Parental, fileName, *texture) && image->Md5Hash && !image->Md5Hash->empty())
        AppPlayerPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, *image->Md5Hash, "");
    image->SetTexture(texture);

    if (--_webImagesCount <= 0) {
        StoreContent();
        HidePreloader();
    }
}

void ForParentsController::StoreContent()
{
    // Data before hash: a stop between them leaves the old hash, so the next opening fetches again.
    if (!AppStorage::SaveJSON(AppSection::Parental, DataFileName(), _jsonData)) return;
    AppPlayerPrefs::SetString(AppSection::Parental, AppStorageKey::Meta, _currentMetaMd5Hash);
}

void ForParentsController::HidePreloader()
{
    if (_preloader) _preloader->Hide();
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
