#pragma once

#include <string_view>

#include "views/viewComponents/IWindow.h"

namespace velmora {

class Note;

/// A window that shows a grade, with one decimal, and its comment.
class GradeWindow : public IWindow {
public:
    void displayNotes(const Note& note);

protected:
    explicit GradeWindow(std::string_view commentField) : commentField_(commentField) {}

private:
    std::string_view commentField_;
};

/// The semester report.
class NotesWindow final : public GradeWindow {
public:
    NotesWindow() : GradeWindow("message") {}
};

/// The result of the final exam.
class ResultsWindow final : public GradeWindow {
public:
    ResultsWindow() : GradeWindow("result") {}
};

/// The notice of an admission phase, whose text goes into `label`.
class ValidationWindow final : public IWindow {};

}  // namespace velmora
