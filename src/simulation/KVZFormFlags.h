#pragma once

namespace velmora {

/// What the admission form remembers from one showing to the next, shared with the wish rules.
struct KVZFormFlags {
    bool searchEnable = true;
    bool resultsEnable = false;
    bool wishesEnable = false;
    bool oneWishValidated = false;
    /// Mirrors `KVZ::close` of the running level.
    bool staticClose = false;

    /// Back to the search tab alone, as every level starts.
    void init() {
        searchEnable = true;
        resultsEnable = false;
        wishesEnable = false;
    }

    void offerWishesOnly() {
        searchEnable = false;
        resultsEnable = false;
        wishesEnable = true;
    }
};

}  // namespace velmora
