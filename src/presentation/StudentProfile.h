#pragma once

namespace platform {
class Sprite;
}

namespace velmora {

class Student;

/// Writes where the student lives, what they study and their three preferred domains into the fields of `sheet`.
void displayStudentProfile(const platform::Sprite& sheet, const Student& student);

}  // namespace velmora
