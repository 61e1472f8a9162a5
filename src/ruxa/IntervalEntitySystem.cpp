#include "ruxa/IntervalEntitySystem.h"

#include "ruxa/World.h"

namespace ruxa {

bool IntervalEntitySystem::checkProcessing() {
    elapsed_ += world().getDelta();
    if (elapsed_ < interval_) return false;
    // Without a length there is no surplus: it would pile up and make a later interval run on every frame.
    elapsed_ = interval_ > 0 ? elapsed_ - interval_ : 0;
    return running_;
}

}  // namespace ruxa
