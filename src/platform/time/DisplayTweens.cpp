/*
 * Defines each property as a name with a getter and a setter. Tweenable holds plain function
 * pointers, so the lambdas may capture nothing, and the members they use come in as template
 * arguments. The names must stay distinct, because Tweener compares them to decide which running
 * track a new tween replaces.
 */
#include "platform/time/DisplayTweens.h"

namespace platform::tween {
namespace {

template <auto GETTER, auto SETTER>
constexpr Property accessors(std::string_view name) {
    return {name, [](const DisplayObject& object) { return (object.*GETTER)(); },
            [](DisplayObject& object, double value) { (object.*SETTER)(value); }};
}

template <class Filter, std::optional<Filter> Filters::*FILTER, double Filter::*FIELD>
constexpr Property filterField(std::string_view name) {
    // Without the filter, this reads the default value of the field and adds nothing to the
    // object.
    return {name, [](const DisplayObject& object) { return (object.filters().*FILTER).value_or(Filter{}).*FIELD; },
            [](DisplayObject& object, double value) {
                // Changes one field in a copy of the whole set, so the other filters and fields
                // keep their values. A missing filter starts from its defaults.
                Filters filters = object.filters();
                Filter filter = (filters.*FILTER).value_or(Filter{});
                filter.*FIELD = value;
                filters.*FILTER = filter;
                object.setFilters(filters);
            }};
}

}  // namespace

const Property X = accessors<&DisplayObject::x, &DisplayObject::setX>("x");
const Property Y = accessors<&DisplayObject::y, &DisplayObject::setY>("y");
const Property SCALE_X = accessors<&DisplayObject::scaleX, &DisplayObject::setScaleX>("scaleX");
const Property SCALE_Y = accessors<&DisplayObject::scaleY, &DisplayObject::setScaleY>("scaleY");
const Property ALPHA = accessors<&DisplayObject::alpha, &DisplayObject::setAlpha>("alpha");
const Property BLUR_X = filterField<BlurFilter, &Filters::blur, &BlurFilter::blurX>("blurX");
const Property GLOW_ALPHA = filterField<GlowFilter, &Filters::glow, &GlowFilter::alpha>("glowAlpha");
const Property GLOW_BLUR_X = filterField<GlowFilter, &Filters::glow, &GlowFilter::blurX>("glowBlurX");
const Property GLOW_BLUR_Y = filterField<GlowFilter, &Filters::glow, &GlowFilter::blurY>("glowBlurY");
const Property GLOW_STRENGTH = filterField<GlowFilter, &Filters::glow, &GlowFilter::strength>("glowStrength");

}  // namespace platform::tween
