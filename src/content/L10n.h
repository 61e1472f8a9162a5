#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
struct XmlElement;
}

namespace velmora {

/// What to put in the place of a tag such as {NAME}.
class TagValue {
public:
    /// The tag's name may be written in any case.
    TagValue(std::string_view name, std::string_view value);

    /// The placeholder, with its braces.
    const std::string& tagname() const { return tagname_; }
    const std::string& value() const { return value_; }

private:
    std::string tagname_;
    std::string value_;
};

/// Serves the texts of texts.xml in one locale.
class L10n {
public:
    void setData(std::shared_ptr<const platform::XmlElement> texts) { texts_ = std::move(texts); }
    /// Where to find the addresses and the notices that the player cannot do without, when the texts leave them out.
    void setDefaults(std::shared_ptr<const platform::XmlElement> texts) { defaults_ = std::move(texts); }
    void setLocale(std::string_view locale) { locale_ = locale; }

    /// The text with its tags filled and its line breaks made; empty for an unknown id.
    ///
    ///     l10n.localize(Texts::LEVEL_TITLE, {{Texts::TAG_NAME, student.name}})
    std::string localize(std::string_view id, std::initializer_list<TagValue> tags = {}) const;

private:
    std::string_view lookUp(const platform::XmlElement* texts, std::string_view id) const;

    std::shared_ptr<const platform::XmlElement> texts_;
    std::shared_ptr<const platform::XmlElement> defaults_;
    std::string locale_;
};

}  // namespace velmora
