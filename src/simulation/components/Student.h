#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "content/models/vo/Student.h"
#include "ruxa/Component.h"

namespace velmora {

/// The persona being played. It is replaced while a level is chosen, so nobody keeps it from one frame to the next.
class Student final : public ruxa::Component {
public:
    static constexpr std::uint32_t FEMALE = 0;
    static constexpr std::uint32_t MALE = 1;

    const std::string& name() const { return name_; }
    /// Also settles the sex.
    void setName(std::string_view name) {
        name_ = name;
        sex_ = name == "Telisse" || name == "Liraine" || name == "Sivane" || name == "Navelle" ? FEMALE : MALE;
    }

    std::uint32_t sex() const { return sex_; }
    bool isFemale() const { return sex_ == FEMALE; }
    bool isMale() const { return sex_ == MALE; }

    std::string civil;
    std::string email;
    std::string currentLocalization;
    std::string preferredLocalization;
    int preferredAccessibility = 0;
    std::string currentFormation;
    // The lists of the persona's record in the content model.
    std::span<const vo::PreferredDomain> preferredDomains;
    std::span<const vo::PreferredFormationType> preferredFormationTypes;
    std::uint32_t annualNote = 0;  ///< Out of 20.

private:
    std::string name_;
    std::uint32_t sex_ = FEMALE;
};

}  // namespace velmora
