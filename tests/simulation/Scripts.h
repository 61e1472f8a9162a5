/*
 * Puts together level scripts as XML text from a calendar and a body of categories. event() and
 * events() each yield one calendar entry, entries are joined by plain concatenation, and script()
 * wraps them with a body, by default the SCHOOL level whose activity ids are named here.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Builders of the small level scripts that tests play.
namespace velmora::test {

using Params = std::initializer_list<std::string_view>;

// Action and params go in unescaped. A param may therefore bring its own tags and become several,
// which the parser tests use, but a stray "<" or "&" would break the XML.
inline std::string events(int start, int finish, int times, std::string_view action, Params params = {}) {
    std::string xml = "<calendarEvent dayToStart='" + std::to_string(start) + "' dayToFinish='" +
                      std::to_string(finish) + "' nbTimesToHappen='" + std::to_string(times) + "' gameActionId='" +
                      std::string(action) + "'>";
    for (const std::string_view param : params) xml += "<param>" + std::string(param) + "</param>";
    return xml + "</calendarEvent>";
}

// Start and finish are the same day and the repeat count is 0. Such an entry still happens once:
// in the parser tests each one yields one message.
inline std::string event(int day, std::string_view action, Params params = {}) {
    return events(day, day, 0, action, params);
}

/// The ids of the activities of `SCHOOL`.
inline constexpr int COURS = 0, REVISER = 1, DOSSIER = 2, SALON = 3, DORMIR = 4, SOUCIS = 5, RENTREE = 6, VOEUX = 7,
                     TELE = 8;

// The ids above follow the order of the activities here, counted across all categories, so
// inserting or moving one shifts the constants. At 2000 ms per day, the 10 days of "Cours" take
// 20000 ms and its -20 energy per day is -0.01 per millisecond. "Télé" has no child elements and
// so no completion or modifiers.
inline constexpr std::string_view SCHOOL = R"(
<energy min="0" max="300" value="300"/><mood value="1"/>
<category id="1" name="TRAVAILLER" type="NORMAL" color="0x2F7FD1" defaultSceneLabel="cours">
  <activity name="Cours" type="NORMAL" blocking="false">
    <Completion requiredNbDays="10" autoReset="false"/><EnergyModifier energyPerDay="-20"/></activity>
  <activity name="Réviser" type="NORMAL" blocking="false"><Completion requiredNbDays="30" autoReset="false"/></activity>
  <activity name="Dossier" type="NORMAL" blocking="false">
    <Completion requiredNbDays="5" autoReset="false" average="false"/></activity>
</category>
<category id="2" name="S'INFORMER" type="NORMAL">
  <activity name="Salon" type="NORMAL" blocking="false"><Completion requiredNbDays="2" autoReset="false"/></activity>
</category>
<category id="0" name="MORAL" type="NORMAL">
  <activity name="Dormir" type="LOISIR" blocking="false">
    <Completion requiredNbDays="2" autoReset="true" average="false"/><EnergyModifier energyPerDay="100"/></activity>
  <activity name="Soucis" type="NORMAL" blocking="false"><MoodModifier moodPerDay="-0.5"/></activity>
  <activity name="Rentrée" type="OBLIGATION" blocking="true"><Completion requiredNbDays="4" average="false"/>
    <EnergyModifier energyPerDay="-200"/><MoodModifier moodPerDay="-1"/></activity>
  <activity name="Vœux" type="VOEUX" blocking="false"><Completion requiredNbDays="1" average="false"/></activity>
  <activity name="Télé" type="NORMAL" blocking="false"/>
</category>)";

// The default of 2000 ms per day matches YearTest::days(), which plays 4 frames of 500 ms for a
// day. With another length, days() no longer covers whole days one for one.
inline std::string script(std::string_view calendar = {}, std::string_view body = SCHOOL,
                          int millisecondsPerDay = 2000) {
    return "<gameLevel>" + std::string(body) + "<calendar nbDays='317' millisecondsPerDay='" +
           std::to_string(millisecondsPerDay) + "'>" + std::string(calendar) + "</calendar></gameLevel>";
}

}  // namespace velmora::test
