/*
 * Assembles one school from three tables: its own row, the links that name it, and the formation
 * types behind those links. The constructor does all the reading in a fixed order, because the
 * links are matched against the school's id and the types and sectors are derived from the links.
 * Afterwards the lookups only walk links_ and hand out pointers into formationTypes_ and sectors_.
 * Those pointers last as long as this object, whose lists no longer change.
 */
#include "content/models/proxy/UniversityProxy.h"

#include <algorithm>

#include "constants/Assets.h"
#include "content/models/TableReading.h"
#include "platform/ports/TextPort.h"
#include "util/StringsUtils.h"
#include "util/utils.h"

namespace velmora {
namespace {

using platform::TextPort;
using platform::XmlElement;

/// The first row of that name whose "id" is `id` once in lower case, or null.
const XmlElement* findRow(const TextPort& text, const XmlElement& table, std::string_view name, std::string_view id) {
    // Only the table's side is lowered here, so an `id` holding a capital would match nothing.
    for (const XmlElement* row : table.childrenNamed(name)) {
        if (text.toLower(row->childText("id")) == id) return row;
    }
    return nullptr;
}

// A missing phrase is logged, not refused, and `standIn` takes its place. The log names the record
// by `label`, so callers set the label first.
std::string phraseOf(const XmlElement& row, const std::string& label, std::string_view standIn) {
    const std::string_view phrase = row.childText("facebook");
    if (phrase.empty()) Log::w("please complete the facebook information for " + label);
    return std::string(phrase.empty() ? standIn : phrase);
}

template <class Record>
const Record* findById(const TextPort& text, const std::vector<Record>& records, std::string_view id) {
    // Case is ignored on both sides. The address returned points into `records` and would dangle
    // if that vector grew, so addSector uses its lookup only as a test before it appends.
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& record) { return StringsUtils::isEqual(text, record.id, id); });
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
void appendOnce(std::vector<const Record*>& records, const Record* record) {
    // Compares addresses, not contents. That suffices because one id leads findById to one and the
    // same element each time.
    if (std::find(records.begin(), records.end(), record) == records.end()) records.push_back(record);
}

}  // namespace

UniversityProxy::UniversityProxy(std::string_view name, const ContentTables& tables, const TextPort& text)
    : text_(text) {
    readUniversity(name, tables.universities);
    readLinks(tables.universityFormations);
    // Several links may share a type or a sector; the two add methods store it once, at its first
    // mention. Once this loop ends, each link's ids can be resolved, so the per-sector and
    // per-type lookups meet no null.
    for (const vo::UniversityFormation& link : links_) {
        addFormationType(link.formationTypeId, tables.formationTypes);
        addSector(link.sectorId);
    }
}

const vo::FormationType* UniversityProxy::getFormationTypeById(std::string_view id) const {
    return findById(text_, formationTypes_, id);
}

const vo::Sector* UniversityProxy::getSectorById(std::string_view id) const {
    return findById(text_, sectors_, id);
}

std::vector<const vo::FormationType*> UniversityProxy::getFormationTypesPerSectorId(std::string_view sectorId) const {
    std::vector<const vo::FormationType*> types;
    // With links (bts, commerce), (dut, commerce) and (bts, sport), asking for "commerce" answers
    // bts and dut, in link order.
    for (const vo::UniversityFormation& link : links_) {
        if (link.sectorId == sectorId) appendOnce(types, getFormationTypeById(link.formationTypeId));
    }
    return types;
}

std::vector<const vo::Sector*> UniversityProxy::getSectorsPerFormationTypeId(std::string_view formationTypeId) const {
    std::vector<const vo::Sector*> sectors;
    for (const vo::UniversityFormation& link : links_) {
        if (link.formationTypeId == formationTypeId) appendOnce(sectors, getSectorById(link.sectorId));
    }
    return sectors;
}

void UniversityProxy::readUniversity(std::string_view name, const XmlElement& table) {
    // Set before the search, since findRow needs the lower-case form, and kept because readLinks
    // compares against it.
    university_.id = text_.toLower(name);
    const XmlElement* row = findRow(text_, table, "university", university_.id);
    if (!row) tables::refuse(Assets::UNIVERSITIES, "error", "cannot find the university", name);

    university_.setLabel(text_, name);
    university_.type = row->childText("type");
    university_.campus = row->childText("campus");
    // The phrase falls back on the name exactly as the caller wrote it, while the log shows the
    // capitalised label.
    university_.facebook = phraseOf(*row, university_.label, name);
    university_.category = row->childText("category");
    university_.region = row->childText("region");
    university_.accessibility = utils::stringToInt(row->childText("accessibility"));
    university_.requiredNote = utils::stringToInt(row->childText("requiredNote"));
    university_.x = utils::stringToInt(row->childText("x"));
    university_.y = utils::stringToInt(row->childText("y"));
}

void UniversityProxy::readLinks(const XmlElement& table) {
    for (const XmlElement* row : table.childrenNamed("universityFormation")) {
        if (text_.toLower(tables::keyOf(*row, "universityId", Assets::UNIVERSITY_FORMATION)) != university_.id)
            continue;

        const std::vector<std::string> typeIds = tables::idsIn(text_, *row, "formationTypeId");
        if (typeIds.empty()) {
            tables::refuse(Assets::UNIVERSITY_FORMATION, "error", "university_formation without formationTypeId",
                           university_.id);
        }
        // Each sector id makes a link of its own with the row's first formation type: "bts" with
        // two sectors gives two links. A row without sector ids adds none.
        for (const std::string& sectorId : tables::idsIn(text_, *row, "sectorId")) {
            addLink({university_.id, typeIds.front(), sectorId});
        }
    }
}

void UniversityProxy::addLink(vo::UniversityFormation link) {
    // Two rows may repeat a pair of type and sector; the first is kept. The school need not be
    // compared, as links_ holds this school's links alone.
    const bool isHeld = std::any_of(links_.begin(), links_.end(), [&](const vo::UniversityFormation& held) {
        return StringsUtils::isEqual(text_, held.formationTypeId, link.formationTypeId) &&
               StringsUtils::isEqual(text_, held.sectorId, link.sectorId);
    });
    if (!isHeld) links_.push_back(std::move(link));
}

void UniversityProxy::addFormationType(const std::string& id, const XmlElement& table) {
    const XmlElement* row = findRow(text_, table, "type", id);
    // A link to an unknown type stops the construction, so formationTypes_ cannot lack a type that
    // links_ names.
    if (!row) {
        tables::refuse(Assets::UNIVERSITY_FORMATION, "error", "cannot find the formationType", id, "within",
                       university_.id);
    }

    vo::FormationType type;
    type.id = id;
    // The label comes from the table's spelling, not from the lowered id: a row "BTS" has the id
    // "bts" and the label "BTS".
    type.setLabel(text_, row->childText("id"));
    type.facebook = phraseOf(*row, type.label, type.label);
    type.description = row->childText("description");
    type.selection = row->childText("selection");
    type.places = utils::stringToInt(row->childText("places"));
    type.search = row->childText("search");
    // Must follow setLabel, whose result it borrows.
    if (type.search.empty()) type.search = type.label;

    const bool isHeld = std::any_of(formationTypes_.begin(), formationTypes_.end(),
                                    [&](const vo::FormationType& held) { return held.id == id; });
    if (!isHeld) formationTypes_.push_back(std::move(type));
}

void UniversityProxy::addSector(const std::string& id) {
    if (getSectorById(id)) return;
    vo::Sector& sector = sectors_.emplace_back();
    sector.id = id;
    // Sectors have no table here, so the label is built from the id: "commerce" shows as
    // "Commerce".
    sector.setLabel(text_, id);
}

}  // namespace velmora
