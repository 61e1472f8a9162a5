/*
 * Passes requests from the game to script objects of the hosting page and brings the replies back
 * as C++ values. HostingPage::call gets its reply at once, as a return value. Most of the social
 * client's requests instead hand over an Answer object, whose give() leads back into the game's
 * callback, so the script can reply after the request has returned.
 */
#include "backends/web/HostingPage.h"

#include <emscripten/bind.h>

namespace velmora::web {
namespace {

using emscripten::val;

/// How the script answers a request. It owns this object, and deletes it after the answer.
struct Answer {
    void give(int verdict) const { callback(verdict); }

    // Kept by value, since the caller's own variables may be gone when the script answers.
    std::function<void(int)> callback;
};

// The script can be given an Answer only because its class is registered here; a val of an
// unregistered type fails at run time. The name "give" is what the script calls.
EMSCRIPTEN_BINDINGS(hosting) {
    emscripten::class_<Answer>("Answer").function("give", &Answer::give);
}

val toScript(std::function<void(int)> callback) {
    return val(Answer{std::move(callback)});
}

val toScript(const platform::SocialFields& fields) {
    val object = val::object();
    // Each field becomes a property of a new script object; if a name came twice, the later value
    // would stand.
    for (const auto& [name, value] : fields) object.set(name, value);
    return object;
}

}  // namespace

std::optional<std::string> HostingPage::call(std::string_view function, const std::vector<std::string>& arguments) {
    const val answer = page_.call<val>("call", std::string(function), val::array(arguments));
    // Whatever is not a string, undefined and null included, counts as no answer, while an empty
    // string is an answer.
    if (!answer.isString()) return std::nullopt;
    return answer.as<std::string>();
}

void PageSocialClient::init(std::string_view appId, Options options, std::function<void(Start)> answer) {
    // The script reports the start as a number, which is cast unchecked, so its numbers must agree
    // with the values of Start.
    social_.call<void>("init", std::string(appId), options.xfbml,
                       toScript([answer = std::move(answer)](int start) { answer(static_cast<Start>(start)); }));
}

void PageSocialClient::login(std::string_view scope, platform::SocialAnswer answer) {
    social_.call<void>("login", std::string(scope), toScript(std::move(answer)));
}

bool PageSocialClient::hasAccessToken() const {
    return social_.call<bool>("hasAccessToken");
}

void PageSocialClient::dialog(std::string_view name, const platform::SocialFields& fields, std::string_view display,
                              platform::SocialAnswer answer) {
    social_.call<void>("dialog", std::string(name), toScript(fields), std::string(display),
                       toScript(std::move(answer)));
}

void PageSocialClient::api(std::string_view path, const platform::SocialFields& fields, std::string_view method,
                           platform::SocialAnswer answer) {
    social_.call<void>("api", std::string(path), toScript(fields), std::string(method), toScript(std::move(answer)));
}

}  // namespace velmora::web
