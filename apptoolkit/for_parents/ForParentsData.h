#pragma once
#include "apptoolkit/for_parents/ImageData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// Keys of both documents are matched in any letter case; a missing key leaves its field empty
// (no value), which is not the same as empty text.
using Text = std::optional<std::string>;
using ImageList = std::vector<std::shared_ptr<ImageData>>;

// The metadata document.
struct ForParentsMetaData {
    Text Md5Hash;
    Text Domain;
    Text DataPath;
};

struct PromoData {
    Text Title;
    Text Description;
    Text ButtonUrl;
    Text ButtonTitle;
    Text ButtonIconPath;
    Text ButtonIconMd5;
    ImageList Attachments;
    // Not part of the document: filled from the icon fields.
    std::shared_ptr<ImageData> ButtonImgData = std::make_shared<ImageData>(std::string(), std::string());

    void SetButtonImageData(const Text& md5, const Text& path)
    {
        ButtonImgData->Md5Hash = md5;
        ButtonImgData->ImgPath = path;
    }
};

struct HomepageData {
    std::shared_ptr<ImageData> Image = std::make_shared<ImageData>();
    Text Title;
    Text Description;
};

struct DropDownData {
    Text Question;
    Text Answer;
};

// The data document. A part the document lacks stays empty, and the pages keep what they show
// for it.
struct ForParentsData {
    std::optional<std::vector<PromoData>> ProductsData;
    std::optional<HomepageData> HomeData;
    std::optional<std::vector<DropDownData>> FaqData;
};

// Nothing (with `error`) unless the text is a JSON object.
std::optional<ForParentsMetaData> ParseMetaData(std::string_view text, std::string* error = nullptr);
std::optional<ForParentsData> ParseData(std::string_view text, std::string* error = nullptr);

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
