#include "views/viewComponents/ReportWindows.h"

#include "simulation/components/Note.h"
#include "views/Fill.h"
#include "views/FrenchNumbers.h"

namespace velmora {

void GradeWindow::displayNotes(const Note& note) {
    fill::text(*this, "average", frenchDecimal(note.note(), 1));
    fill::text(*this, commentField_, note.evaluation);
}

}  // namespace velmora
