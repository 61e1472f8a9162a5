#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/AssetEvents.h"
#include "platform/core/Xml.h"
#include "platform/events/EventDispatcher.h"
#include "platform/symbols/SymbolSpace.h"
#include "platform/time/Scheduler.h"

namespace platform {
class Runtime;
class Sound;
}  // namespace platform

namespace velmora {

/// Loads the manifest, then tables, symbol libraries and sounds, and keeps them under their ids.
///
/// It dispatches:
/// - Event::COMPLETE soon after every load that succeeds while no required one is pending, and at once when a library
///   is requested again. It says nothing of earlier failures;
/// - ProgressEvent::PROGRESS as each file comes in;
/// - LoadFailureEvent::FAILED for a file that is missing or malformed. It can then be requested again.
///
/// To hear of one load only, pass a LoadWaiter. A required load that it starts holds the completion event back.
class AssetsLoader final : public platform::EventDispatcher {
public:
    using XmlDocument = std::shared_ptr<const platform::XmlElement>;
    using Asset = std::variant<XmlDocument, platform::Symbol, std::shared_ptr<platform::Sound>>;
    using Waiter = std::weak_ptr<LoadWaiter>;

    static constexpr std::string_view MANIFEST_PATH = "assets/xml/assets.xml";

    /// Starts loading the manifest: the first completion event says that it is in.
    explicit AssetsLoader(platform::Runtime& runtime);

    /// Loads every item of the manifest, required ones first.
    void loadAll();
    void loadRequired() { loadManifestItems(true); }
    void loadDelayed() { loadManifestItems(false); }
    /// Loads a file only once, unless forced. When it is already in, the waiter is called before this returns.
    void loadItem(std::string_view id, std::string_view source, bool required, bool force = false, Waiter waiter = {});
    /// Loads a required XML file, afresh at every call.
    void loadXML(std::string_view url, std::string_view id, Waiter waiter = {});

    /// Each is null when the id is unknown, not loaded yet, or of another kind.
    const Asset* getAsset(std::string_view id) const;
    XmlDocument getXml(std::string_view id) const { return getAs<XmlDocument>(id); }
    platform::Symbol getSymbol(std::string_view id) const { return getAs<platform::Symbol>(id); }
    std::shared_ptr<platform::Sound> getSound(std::string_view id) const {
        return getAs<std::shared_ptr<platform::Sound>>(id);
    }
    /// As getXml, for a table that the game cannot do without: its absence is a ContentError.
    const platform::XmlElement& requireXml(std::string_view id) const;
    /// The file that the id was loaded from.
    std::optional<std::string> getAssetUrl(std::string_view id) const;

    bool isRequiredPending() const;
    /// The bytes that have come in since the last completion event.
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const;
    /// The application's identifier on the social network.
    std::string facebookKey() const { return std::string(manifestAttribute("key")); }

private:
    enum class Kind { XML, LIBRARY, SOUND };
    using File = std::variant<XmlDocument, platform::SymbolLibrary, std::shared_ptr<platform::Sound>>;

    struct Request {
        std::string id;
        Waiter waiter;
    };

    struct Load {
        std::string source;
        Kind kind = Kind::XML;
        bool required = false;
        bool shared = false;  ///< Whether it also serves later requests for the same source.
        std::vector<Request> requests;
        double bytesReported = 0;
    };
    using Loads = std::list<Load>;

    struct Stored {
        Asset asset;
        std::string source;
    };

    template <class Value>
    Value getAs(std::string_view id) const {
        const Value* value = std::get_if<Value>(getAsset(id));
        return value ? *value : nullptr;
    }

    static std::optional<Kind> kindOf(std::string_view source);

    static std::string_view loadedLabel(Kind kind);
    std::string_view manifestAttribute(std::string_view name) const;
    std::vector<const platform::XmlElement*> manifestItems() const;
    void loadManifestItems(bool required);
    bool shareEarlierLoad(std::string_view source, const Request& request, bool required);
    void start(Load load);
    void onProgress(Load& load, double loaded, double total);
    void onLoaded(const Load& load, std::string bytes);
    void onFailed(const Load& load, std::string reason);
    Load finish(Loads::iterator load);
    File decode(const Load& load, std::string bytes);
    void store(const std::string& id, std::string_view source, const File& file);
    platform::Symbol symbolOf(std::string_view id, const platform::SymbolLibrary& library) const;
    void scheduleCompletion();
    void dispatchCompletion();

    platform::Runtime& runtime_;
    std::map<std::string, Stored, std::less<>> assets_;
    std::map<std::string, File, std::less<>> files_;  ///< What loadItem has loaded, by source.
    /// Shared so that the platform can tell when the loader has gone.
    std::shared_ptr<Loads> loads_ = std::make_shared<Loads>();
    std::vector<platform::Timer> completions_;
    double bytesLoaded_ = 0;
};

}  // namespace velmora
