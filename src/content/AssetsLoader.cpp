/*
 * Fetches files, decodes them and keeps the results under ids, reporting through waiters and
 * events. A request that no earlier load can serve goes to start, which puts it in loads_; the
 * platform's loader then drives onProgress and finally onLoaded or onFailed. finish takes the load
 * off the list before either of these runs, so loads_ holds just what is pending. Files that
 * loadItem brought in also stay in files_ by source, to serve later requests. The manifest has to
 * be in before loadAll finds any items.
 */
#include "content/AssetsLoader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "constants/Assets.h"
#include "content/ContentError.h"
#include "platform/Runtime.h"
#include "platform/ports/XmlPort.h"
#include "util/Log.h"
#include "util/utils.h"

namespace velmora {
namespace {

// The lock keeps the waiter alive during the call, even if the callback drops its owner's last
// pointer to it. A waiter that has gone, or has no callback set, is passed over.
void tellLoaded(const AssetsLoader::Waiter& waiter) {
    if (const auto waiting = waiter.lock(); waiting && waiting->loaded) waiting->loaded();
}

void tellFailed(const AssetsLoader::Waiter& waiter, const LoadFailure& failure) {
    if (const auto waiting = waiter.lock(); waiting && waiting->failed) waiting->failed(failure);
}

}  // namespace

AssetsLoader::AssetsLoader(platform::Runtime& runtime) : runtime_(runtime) {
    loadXML(MANIFEST_PATH, Assets::MANIFEST);
}

void AssetsLoader::loadAll() {
    Log::d(this, "loadAll", runtime_.scheduler().now());
    loadRequired();
    loadDelayed();
}

void AssetsLoader::loadItem(std::string_view id, std::string_view source, bool required, bool force, Waiter waiter) {
    Log::d(this, "loading", id, source);
    const std::optional<Kind> kind = kindOf(source);
    if (!kind) {
        Log::d(this, "unknown type", source);
        // Just the waiter hears of this, before loadItem returns; no LoadFailureEvent goes out.
        tellFailed(waiter, {std::string(source), "unknown type of file", required});
        return;
    }

    const Request request{std::string(id), std::move(waiter)};
    // A forced load keeps the waiter for the fresh copy.
    const bool requestedBefore = shareEarlierLoad(source, force ? Request{request.id} : request, required);
    if (requestedBefore && kind == Kind::LIBRARY) dispatchCompletion();
    // A forced load starts even while the same source is pending, and its result then replaces the
    // entry in files_.
    if (force || !requestedBefore) {
        start({.source = std::string(source),
               .kind = *kind,
               .required = required,
               .shared = true,
               .requests = {request}});
    }
}

void AssetsLoader::loadXML(std::string_view url, std::string_view id, Waiter waiter) {
    // With `shared` left false, the load neither joins an earlier one nor enters files_, which is
    // why every call fetches afresh. The kind defaults to XML, so the extension of the url plays
    // no part.
    start({.source = std::string(url), .required = true, .requests = {{std::string(id), std::move(waiter)}}});
}

const AssetsLoader::Asset* AssetsLoader::getAsset(std::string_view id) const {
    const auto found = assets_.find(id);
    return found == assets_.end() ? nullptr : &found->second.asset;
}

const platform::XmlElement& AssetsLoader::requireXml(std::string_view id) const {
    const XmlDocument document = getXml(id);
    if (!document) throw ContentError(id, "the manifest has no table called " + std::string(id));
    // The document belongs to assets_, not to the caller: loading the same id again replaces it,
    // so don't hold the reference across a reload.
    return *document;
}

std::optional<std::string> AssetsLoader::getAssetUrl(std::string_view id) const {
    const auto found = assets_.find(id);
    if (found == assets_.end()) return std::nullopt;
    return found->second.source;
}

double AssetsLoader::bytesTotal() const {
    return utils::stringToNumber(manifestAttribute("bytesTotal"));
}

std::optional<AssetsLoader::Kind> AssetsLoader::kindOf(std::string_view source) {
    constexpr std::pair<std::string_view, Kind> KINDS[] = {
        {".xml", Kind::XML}, {".svg", Kind::LIBRARY}, {".mp3", Kind::SOUND}};
    for (const auto& [extension, kind] : KINDS) {
        // The extension may stand anywhere and the table's order decides: "a.xml?v=2" is XML, and
        // so is "a.svg.xml". Case matters, so "a.XML" has no kind.
        if (source.find(extension) != std::string_view::npos) return kind;
    }
    return std::nullopt;
}

std::string_view AssetsLoader::loadedLabel(Kind kind) {
    if (kind == Kind::XML) return "XML loaded";
    return kind == Kind::LIBRARY ? "library loaded" : "sound loaded";
}

std::string_view AssetsLoader::manifestAttribute(std::string_view name) const {
    const XmlDocument manifest = getXml(Assets::MANIFEST);
    return manifest ? manifest->attribute(name) : std::string_view{};
}

// The pointers lead into the manifest held in assets_ and last no longer than it does. Empty until
// the manifest is in.
std::vector<const platform::XmlElement*> AssetsLoader::manifestItems() const {
    const XmlDocument manifest = getXml(Assets::MANIFEST);
    if (!manifest) return {};
    return manifest->childrenNamed("item");
}

void AssetsLoader::loadManifestItems(bool required) {
    for (const platform::XmlElement* item : manifestItems()) {
        // An item whose attribute is absent or anything but "true" counts as delayed, so the two
        // passes of loadAll split the manifest without overlap.
        if ((item->attribute("required") == "true") == required) {
            loadItem(item->attribute("id"), item->attribute("source"), required);
        }
    }
}

// Returns false when the caller has to start a load itself. A file already in is stored under the
// new id and its waiter told at once; a pending load takes the request along and answers it when
// it ends.
bool AssetsLoader::shareEarlierLoad(std::string_view source, const Request& request, bool required) {
    if (const auto file = files_.find(source); file != files_.end()) {
        store(request.id, source, file->second);
        tellLoaded(request.waiter);
        return true;
    }
    const auto pending = std::find_if(loads_->begin(), loads_->end(),
                                      [&](const Load& load) { return load.shared && load.source == source; });
    if (pending == loads_->end()) return false;
    pending->requests.push_back(request);
    // The flag can be raised but not lowered: a delayed load that is now requested as required
    // holds the completion event back from here on.
    pending->required |= required;
    return true;
}

void AssetsLoader::start(Load load) {
    // The callbacks keep this iterator, which stays valid while other loads come and go because
    // Loads is a std::list; a vector would break it. finish ends its life, so no callback of this
    // load may run after complete or failure.
    const auto at = loads_->insert(loads_->end(), std::move(load));
    runtime_.loader().load(at->source, loads_,
                           {.progress = [this, at](double loaded, double total) { onProgress(*at, loaded, total); },
                            .complete = [this, at](std::string bytes) { onLoaded(finish(at), std::move(bytes)); },
                            .failure = [this, at](std::string reason) { onFailed(finish(at), std::move(reason)); }});
}

void AssetsLoader::onProgress(Load& load, double loaded, double total) {
    // `loaded` is the running total of one file, so only the growth is added: reports of 100 and
    // then 250 add 100 and 150. If a completion event resets the sum in between, the second report
    // still adds just 150.
    bytesLoaded_ += loaded - std::exchange(load.bytesReported, loaded);
    dispatchEvent(ProgressEvent(loaded, total));
}

void AssetsLoader::onLoaded(const Load& load, std::string bytes) {
    File file;
    try {
        // Nothing is stored until decoding has succeeded, so a malformed file leaves earlier
        // assets in place and can be requested again.
        file = decode(load, std::move(bytes));
    } catch (const std::exception& error) {
        onFailed(load, error.what());
        return;
    }

    // Each request is stored separately because ids that share one library can stand for different
    // symbols in it.
    for (const Request& request : load.requests) store(request.id, load.source, file);
    if (load.shared) files_[load.source] = std::move(file);
    Log::d(this, loadedLabel(load.kind), load.requests.front().id, load.required, load.source);
    Log::d(this, "bytes", bytesLoaded_, bytesTotal());
    // Waiters come after all the storing, so that a callback finds its asset by id, and a new
    // request for the same source is served from files_.
    for (const Request& request : load.requests) tellLoaded(request.waiter);
    if (!isRequiredPending()) scheduleCompletion();
}

// Serves failed transfers and failed decoding alike. Waiters are told before the event goes out,
// and no completion is scheduled from here.
void AssetsLoader::onFailed(const Load& load, std::string reason) {
    Log::w(this, "asset error", load.source, load.requests.front().id, reason);
    const LoadFailure failure{load.source, std::move(reason), load.required};
    for (const Request& request : load.requests) tellFailed(request.waiter, failure);
    dispatchEvent(LoadFailureEvent(failure));
}

// Moves the load out before erasing its node, since the callers still need its requests. With the
// node gone, a listener that asks for the same source again starts a new load instead of joining
// one that has ended.
AssetsLoader::Load AssetsLoader::finish(Loads::iterator load) {
    Load finished = std::move(*load);
    loads_->erase(load);
    return finished;
}

AssetsLoader::File AssetsLoader::decode(const Load& load, std::string bytes) {
    if (load.kind == Kind::SOUND) return runtime_.mixer().createSound(std::move(bytes));
    // Libraries are XML too, so they share the parser with tables. What it throws is turned into a
    // load failure by onLoaded.
    platform::XmlElement root = runtime_.ports().xml.parse(bytes);
    if (load.kind == Kind::LIBRARY) return runtime_.symbols().load(root, load.source);
    return std::make_shared<const platform::XmlElement>(std::move(root));
}

void AssetsLoader::store(const std::string& id, std::string_view source, const File& file) {
    // Creates the entry or overwrites it, so an id may change its kind of asset when it is loaded
    // again.
    Stored& stored = assets_[id];
    stored.source = source;
    if (const auto* library = std::get_if<platform::SymbolLibrary>(&file)) {
        const platform::Symbol symbol = symbolOf(id, *library);
        if (!symbol) Log::w(this, "asset symbol error", source, id);
        // A missing symbol is stored as null: the id is then known to getAsset and getAssetUrl,
        // while getSymbol gives null.
        stored.asset = symbol;
    } else if (const auto* document = std::get_if<XmlDocument>(&file)) {
        stored.asset = *document;
    } else {
        stored.asset = std::get<std::shared_ptr<platform::Sound>>(file);
    }
}

// The manifest item with this id names the symbol to take from the library. An id that the
// manifest lacks therefore gets null, even if the library loaded well.
platform::Symbol AssetsLoader::symbolOf(std::string_view id, const platform::SymbolLibrary& library) const {
    for (const platform::XmlElement* item : manifestItems()) {
        if (item->attribute("id") == id) return library.find(item->attribute("symbol"));
    }
    return nullptr;
}

bool AssetsLoader::isRequiredPending() const {
    return std::any_of(loads_->begin(), loads_->end(), [](const Load& load) { return load.required; });
}

void AssetsLoader::scheduleCompletion() {
    Log::d(this, "complete", runtime_.scheduler().now());
    // Timers that have fired are dropped here, which keeps the list from growing with every load.
    std::erase_if(completions_, [](const platform::Timer& timer) { return !timer.isRunning(); });
    completions_.push_back(runtime_.scheduler().after(0, [this] {
        // A required load may have begun since, and its listeners would take this event for theirs.
        if (!isRequiredPending()) dispatchCompletion();
    }));
}

void AssetsLoader::dispatchCompletion() {
    // Reset before the event, so that listeners which start new loads count from zero and their
    // bytes are not wiped afterwards.
    bytesLoaded_ = 0;
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

}  // namespace velmora
