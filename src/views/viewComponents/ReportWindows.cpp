/*
 * Fills a grade window's average field and the comment field whose name its subclass gave to the
 * constructor.
 */
#include "views/viewComponents/ReportWindows.h"

#include "platform/core/Numbers.h"
#include "simulation/components/Note.h"
#include "views/Fill.h"

namespace velmora {

void GradeWindow::displayNotes(const Note& note) {
    fill::text(*this, "average", platform::formatFixed(note.note(), 1));
    fill::text(*this, commentField_, note.evaluation);
}

}  // namespace velmora
