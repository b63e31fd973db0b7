#pragma once
#include "apptoolkit/for_parents/IParentalContent.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine { class Sprite; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

struct DownloadsIcon {
    DownloadsIcon(std::string key, std::shared_ptr<engine::Sprite> icon) : Key(std::move(key)), Icon(std::move(icon)) {}
    std::string Key;
    std::shared_ptr<engine::Sprite> Icon;
};

// The host app gives the downloads page its texts and items, and deletes what the parent removes.
class IDownloads {
public:
    virtual ~IDownloads() = default;
    virtual void SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> list) = 0;
    engine::Event<const std::string&> OnDelete;
};

class DownloadsContent : public IParentalContent, public IDownloads {
public:
    std::string Heading;
    std::string Paragraph;
    std::vector<DownloadsIcon> DownloadsIcons;

    // Not fed by the documents.
    void SetPageContent(const ForParentsData&) override {}
    void SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> list) override;
    // Removes the first item with the key and tells the host; nothing for an unknown key.
    void RemoveItem(const std::string& key);

    template <class V>
    void Fields(V& v)
    {
        v("Heading", Heading)("Paragraph", Paragraph);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
