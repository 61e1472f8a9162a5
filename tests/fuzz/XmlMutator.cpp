/*
 * Makes one random change to a parsed XML document and writes it out again. The seed feeds the
 * dice that pick the elements, the attribute and the kind of change, so equal bytes and an equal
 * seed make the same choices. Changes work either on the tree or on one value, which is an
 * attribute or, for an element without any, its text.
 */
#include "fuzz/XmlMutator.h"

#include <pugixml.hpp>

#include <sstream>
#include <vector>

#include "random/player/Dice.h"

namespace velmora::test {
namespace {

constexpr std::string_view DIGITS = "0123456789.";
// Zero, signs, tiny and huge values, the limits of 32-bit integers, and texts that no finite
// double can hold.
const std::vector<std::string> AWKWARD_NUMBERS = {"0",     "-1",         "1",           "2",         "0.0001", "1e-320",
                                                  "9999",  "1000000",    "1e9",         "1e308",     "-1e308", "NaN",
                                                  "1e999", "2147483647", "-2147483648", "4294967295"};

template <class Item>
const Item& oneOf(const std::vector<Item>& items, Dice& dice) {
    // The list must not be empty. Elements satisfy this because pugixml refuses a document without
    // one, and anyAttribute checks its list first.
    return items[static_cast<std::size_t>(dice.below(static_cast<int>(items.size())))];
}

std::vector<pugi::xml_node> elementsOf(const pugi::xml_document& document) {
    struct : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element) found.push_back(node);
            // True keeps the walk going to the end of the tree.
            return true;
        }
        std::vector<pugi::xml_node> found;
    } walker;
    document.root().traverse(walker);
    return walker.found;
}

/// Null, on which every change does nothing, when the element has none.
pugi::xml_attribute anyAttribute(pugi::xml_node element, Dice& dice) {
    const std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    return attributes.empty() ? pugi::xml_attribute() : oneOf(attributes, dice);
}

std::string withAwkwardNumber(std::string text, Dice& dice) {
    // The search starts at a random place so that any number of a longer text may be hit. From the
    // start of "x=12.9;y=3" it takes "12.9" whole, as the point counts as a digit.
    const std::size_t start = text.find_first_of(DIGITS, static_cast<std::size_t>(dice.below(int(text.size()))));
    // No digit from there on: the whole text gives way to a number.
    if (start == std::string::npos) return oneOf(AWKWARD_NUMBERS, dice);
    // When the digits run to the end of the text, the length computed is far too large, and
    // replace() stops at the end.
    return text.replace(start, text.find_first_not_of(DIGITS, start) - start, oneOf(AWKWARD_NUMBERS, dice));
}

}  // namespace

std::optional<std::string> mutateXml(std::string_view bytes, std::uint32_t seed,
                                     const std::function<std::string(std::string)>& mutateText) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
    Dice dice(seed);
    const auto elements = elementsOf(document);
    pugi::xml_node element = oneOf(elements, dice);
    const pugi::xml_node other = oneOf(elements, dice);
    pugi::xml_attribute attribute = anyAttribute(element, dice);
    const auto set = [&](pugi::xml_attribute source) {
        // Setting a value on an attribute that the element lacks returns false, and the attribute
        // is then copied over with its name.
        if (!element.attribute(source.name()).set_value(source.value())) element.append_copy(source);
    };
    const auto change = [&](const auto& how) {
        if (attribute) attribute.set_value(how(attribute.value()).c_str());
        if (!attribute) element.text().set(how(element.text().get()).c_str());
    };

    // Of ten equal chances, two go to the fuzzer's own change of a text and two to an awkward
    // number, the rest one each.
    switch (dice.below(10)) {
        // The root may be drawn as well, and its removal can leave an empty text.
        case 0: element.parent().remove_child(element); break;
        case 1: element.parent().insert_copy_after(other, element); break;
        case 2: element.append_copy(other); break;
        case 3: element.remove_attribute(attribute); break;
        case 4: set(anyAttribute(other, dice)); break;
        case 5: change([&](const char*) { return std::string(other.text().get()); }); break;
        case 6:
        case 7: change(mutateText); break;
        default: change([&](const char* text) { return withAwkwardNumber(text, dice); });
    }
    std::ostringstream mutated;
    // Written without indentation or declaration, so that the result does not grow by more than
    // the change.
    document.save(mutated, "", pugi::format_raw | pugi::format_no_declaration);
    return mutated.str();
}

}  // namespace velmora::test
