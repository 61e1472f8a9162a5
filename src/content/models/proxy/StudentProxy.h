#pragma once

#include <string_view>

#include "content/models/vo/Student.h"

namespace platform {
struct XmlElement;
}

namespace velmora {

/// One persona of the student table.
class StudentProxy {
public:
    /// Throws a ContentError when no student has exactly that name.
    StudentProxy(std::string_view name, const platform::XmlElement& table, const platform::TextPort& text);

    const vo::Student& getStudent() const { return student_; }

private:
    vo::Student student_;
};

}  // namespace velmora
