#pragma once

#include "ruxa/Component.h"
#include "simulation/KVZFormFlags.h"

namespace velmora {

/// How far the admission procedure of the running level is still open.
class KVZ final : public ruxa::Component {
public:
    /// Made as a level starts, which also brings back the admission form's reminder to validate a wish.
    explicit KVZ(KVZFormFlags& formFlags) : formFlags_(formFlags) {
        setClose(false);
        formFlags_.oneWishValidated = false;
    }

    /// The wish list is closed.
    bool close() const { return close_; }
    void setClose(bool close) { formFlags_.staticClose = close_ = close; }

    /// The player may still reorder the wishes.
    bool ordering = true;

private:
    KVZFormFlags& formFlags_;
    bool close_ = false;
};

}  // namespace velmora
