"""The level scripts are up to date, and their sources keep the promises that playing them cannot show."""

import dataclasses
import itertools
import re
import sys
import unittest
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import compose_years  # noqa: E402
from years import activities, budget, cues, days, endings, sources  # noqa: E402
from years.days import Span, without  # noqa: E402
from years.script import Condition  # noqa: E402
from years.wording import Wording, lines_at  # noqa: E402
from years.year import Year  # noqa: E402

PLAN = sources.read_plan(compose_years.SOURCES)
PERSONAS = sources.read_personas(compose_years.SOURCES / "personas", compose_years.TABLES)
YEARS = [Year(PLAN, persona, difficulty) for persona in PERSONAS for difficulty in PLAN.difficulties]


def holds(condition: Condition, measures: dict[str, float]) -> bool:
    measure = measures[condition.subject]
    sign = "<" if measure < condition.value else ">" if measure > condition.value else "="
    return sign != "=" if condition.operator == "!=" else sign in condition.operator


class ComposeYears(unittest.TestCase):
    def test_scripts_are_up_to_date(self) -> None:
        self.assertEqual(compose_years.stale(compose_years.compose()), [], "run tools/compose_years.py")

    def test_exactly_one_ending_fires_on_the_last_day_whatever_happened(self) -> None:
        values = {
            **{f"wishes {status}": (0, 1, 2) for status in ("PANIC", "CONFIRMED", "ACCEPTED_BUT", "REFUSED")},
            **{"bac": (9.99, 10, 15), "Dossier": (0, 0.2, 1), "domain stars": (1, 2, 3), "type stars": (1, 2, 3)},
            endings.TIRED_MEMORY: (0, 1),
        }
        for year in YEARS[: len(PLAN.difficulties)]:
            last_day = [event for event in endings.ending_events(year) if event.span.first == PLAN.endings.last_day]
            for combination in itertools.product(*values.values()):
                measures = dict(zip(values, combination))
                fired = [event for event in last_day if all(holds(test, measures) for test in event.conditions)]
                self.assertEqual(len(fired), 1, measures)

    def test_the_ending_names_the_cause_that_applies(self) -> None:
        # Each case differs from a year that passed the bac with a confirmed dream place and never ran out of energy.
        usual = {
            **{f"wishes {status}": 0 for status in ("PANIC", "ACCEPTED_BUT", "REFUSED")},
            **{"wishes CONFIRMED": 1, "bac": 12, "Dossier": 1, "domain stars": 3, "type stars": 3},
            endings.TIRED_MEMORY: 1,
        }
        tired, unplaced = {endings.TIRED_MEMORY: 0}, {"wishes CONFIRMED": 0}
        cases = [
            ({"bac": 9, "wishes PANIC": 1, **unplaced}, "exam_failed"),
            ({"bac": 9, **tired}, "exam_failed_tired"),
            ({"bac": 9, "wishes ACCEPTED_BUT": 1, **unplaced}, "exam_failed"),
            ({"wishes PANIC": 1, **unplaced}, "renounced"),
            ({"wishes ACCEPTED_BUT": 1, **unplaced, **tired}, "held"),
            ({"wishes REFUSED": 2, **unplaced}, "refused"),
            (unplaced, "too_ambitious"),
            ({**unplaced, **tired}, "too_ambitious_tired"),
            ({"Dossier": 0.2, **unplaced, **tired}, "no_file"),
            ({"domain stars": 2}, "wrong_domain"),
        ]
        hard = YEARS[len(PLAN.difficulties) - 1]
        last_day = [event for event in endings.ending_events(hard) if event.span.first == PLAN.endings.last_day]
        for change, ending in cases:
            measures = usual | change
            fired = [event.action[-1] for event in last_day if all(holds(test, measures) for test in event.conditions)]
            self.assertEqual(fired, [hard.wording.sentence(PLAN.endings.texts[ending])], change)

    def test_a_place_in_the_wrong_domain_is_told_every_domain_that_the_level_accepts(self) -> None:
        persona = PERSONAS[0]
        for difficulty, named in zip(PLAN.difficulties[1:], ([True, True, True], [True, False, False])):
            text = Wording(persona, difficulty).sentence(PLAN.endings.texts["wrong_domain"])
            self.assertEqual([f" en {domain}" in text for domain in persona.domains], named, difficulty.name)
            self.assertEqual(text.count(" ou en "), 1 if named.count(True) > 1 else 0, text)

    def test_there_is_something_to_read_at_least_every_eight_days(self) -> None:
        for year in YEARS:
            shared = [cue for chapter in PLAN.chapters.values() for cue in chapter if year.includes(cue.up_to)]
            days = {PLAN.endings.last_day}
            for cue in shared + cues.persona_cues(year):
                if not cue.when and (cue.say or cue.note or cue.message or cue.do in (["NOTES"], ["RESULTS"])):
                    days.add(cue.day)
            gaps = [pair for pair in itertools.pairwise(sorted(days)) if pair[1] - pair[0] > 8]
            self.assertEqual(gaps, [], year.persona.name)

    def test_a_good_year_never_fits_in_the_days_it_leaves_free(self) -> None:
        for year in YEARS:
            self.assertGreaterEqual(budget.budget(year).ratio, budget.LEAST_RATIO, budget.describe(year))

    def test_the_budget_counts_every_trimester_and_the_rest_that_work_costs(self) -> None:
        easy, hard = YEARS[0], YEARS[len(PLAN.difficulties) - 1]
        _, cours = easy.find("Cours")
        self.assertEqual(len(cours.lengths), len(easy.resets(cours)) + 1)
        self.assertGreater(budget.budget(easy).work_days, sum(cours.lengths))
        # Harder levels drain faster: the same work needs more rest.
        self.assertGreater(budget.budget(hard).rest_days, budget.budget(easy).rest_days)

    def test_an_errand_left_undone_weighs_more_on_work_each_step_until_it_is_done_or_closed(self) -> None:
        year = YEARS[0]
        undone = [event for event in activities.overdue_events(year) if event.conditions[0].operator == "<"]
        cours = [event for event in undone if event.action[1] == "Cours" and "MoodModifier" in event.action[2]]
        *costs, after_closing = [float(event.action[-1]) for event in cours]
        self.assertGreater(len(costs), 3)
        # Mood rates are negative: each step costs more than the one before, and by as much, never all at once.
        steps = [later - earlier for earlier, later in itertools.pairwise(costs)]
        self.assertTrue(all(step < 0 for step in steps), costs)
        # Rates are written to five figures, so a step may differ from the next in the fourth decimal.
        self.assertAlmostEqual(min(steps), max(steps), delta=2e-4)
        restored = [event for event in activities.overdue_events(year) if event.conditions[0].operator == "=="]
        self.assertTrue(restored and all(event.times > 1 for event in restored))
        # The day after the errand's last season, the usual rate comes back even though it was never done.
        _, inscription = year.find("Inscription")
        usual = [event for event in restored if event.action[1] == "Cours" and "MoodModifier" in event.action[2]]
        self.assertEqual([after_closing], [float(event.action[-1]) for event in usual])
        self.assertEqual(cours[-1].span.first, max(season[1] for season in inscription.seasons) + 1)

    def test_a_window_that_closes_early_takes_its_task_and_its_date_along(self) -> None:
        easy, hard = YEARS[0], YEARS[len(PLAN.difficulties) - 1]
        _, salon = easy.find("Salon")
        self.assertLess(hard.last_day(salon), easy.last_day(salon))
        for year in (easy, hard):
            added = [event for event in cues.task_events(year) if event.action[-1] == "checklist_salon"][0]
            self.assertEqual(added.action[3], str(year.last_day(salon)))
            said = year.wording.sentence("{end_salon}").replace("\N{NO-BREAK SPACE}", " ")
            self.assertEqual(said, days.date(year.last_day(salon)))

    def test_days_are_named_with_an_offset_or_given_as_numbers(self) -> None:
        table = days.Days({"phase_1": 250, "list_closes": 207})
        cases = [("phase_1", 250), ("phase_1 - 2", 248), ("list_closes + 1", 208), (12, 12)]
        self.assertEqual([table.day(value) for value, _ in cases], [day for _, day in cases])
        for wrong in ("phase_2", "phase_1 -2", "phase_1 + x", ""):
            with self.assertRaises(ValueError, msg=wrong):
                table.day(wrong)
        self.assertEqual(table.placeholders()["date_list_closes"], "27 mars")
        self.assertEqual(table.placeholders()["month_phase_1"], "mai")

    def test_an_errand_task_ends_on_the_day_that_its_activity_closes(self) -> None:
        for year in YEARS:
            closing = {
                event.action[1]: event.span.first - 1
                for event in activities.opening_events(year)
                if event.action[0] == "UNABLE_ACTIVITY" and not event.conditions
            }
            added = [event.action for event in cues.task_events(year) if event.action[0] == "ADD_CHECKLIST_EVENT"]
            ends = {action[-1]: int(action[3]) for action in added}
            self.assertEqual(ends["checklist_dossier"], closing["Dossier"], year.difficulty.name)
            self.assertEqual(ends["checklist_dossier"], PLAN.days.day("file_closes"))
            self.assertEqual(ends["checklist_inscription"], closing["Inscription"])
            self.assertEqual(ends["checklist_conseillere"], closing["Conseillère"], year.difficulty.name)

    def test_dates_fall_as_on_the_dashboard_and_read_in_french(self) -> None:
        dates = [days.date(day) for day in (135, 181, 210, 270)]
        self.assertEqual(dates, ["15 janvier", "1er mars", "31 mars", "31 mai"])

    def test_no_line_is_shared_between_personas(self) -> None:
        lines: Counter[str] = Counter()
        for persona in PERSONAS:
            self.assertGreaterEqual(len(persona.diary), 20, persona.name)
            for entry in [*persona.lines.values(), *persona.diary.values()]:
                lines.update(line.replace(persona.name, "") for line in ([entry] if isinstance(entry, str) else entry))
        self.assertEqual([line for line, count in lines.items() if count > 1], [])

    def test_no_sentence_differs_between_personas_only_by_a_name_or_a_pronoun(self) -> None:
        gendered = re.compile(r"\b(il|elle|le|la|lui|son|sa)\b")
        said: dict[str, set[str]] = {}
        for persona in PERSONAS:
            entries = [*persona.lines.values(), *persona.diary.values()]
            entries += [text for surprise in persona.surprises for text in (surprise.message, surprise.after)]
            texts = [text for entry in entries for text in ([entry] if isinstance(entry, str) else entry)]
            for sentence in re.split(r"(?<=[.!?…])\s+|\n", "\n".join(texts)):
                # Labels of two words, such as « Très sélectif. », are the journal's format and may repeat.
                if len(sentence.split()) >= 3:
                    plain = sentence.lower().replace(persona.name.lower(), "").replace(persona.hobby.lower(), "")
                    said.setdefault(gendered.sub("", plain), set()).add(persona.name)
        self.assertEqual({sentence: names for sentence, names in said.items() if len(names) > 1}, {})

    def test_every_activity_has_a_scene_of_its_own(self) -> None:
        scenes = Counter(activity.scene for category in PLAN.categories for activity in category.activities)
        self.assertEqual([scene for scene, count in scenes.items() if count > 1], [])

    def test_wording_agrees_in_gender_and_sets_french_typography(self) -> None:
        template = "{name} s'est inscrit[|e] : « [il|elle] y va ! »"
        said = [Wording(persona, PLAN.difficulties[0]).sentence(template) for persona in PERSONAS[:2]]
        expected = ["Telisse s’est inscrite~: «~elle y va~!~»", "Torvin s’est inscrit~: «~il y va~!~»"]
        self.assertEqual([sentence.replace("\N{NO-BREAK SPACE}", "~") for sentence in said], expected)

    def test_a_line_of_a_level_stands_in_for_the_shared_one_at_that_level_only(self) -> None:
        lines = {"aims": "partout", "aims_hard": "difficile", "aims_medium": ["moyen"], "tired": "las"}
        persona = dataclasses.replace(PERSONAS[0], lines=lines)
        said = {level.name: lines_at(persona, level) for level in PLAN.difficulties}
        self.assertEqual({name: level["aims"] for name, level in said.items()},
                         {"Easy": "partout", "Medium": ["moyen"], "Hard": "difficile"})
        self.assertEqual([sorted(level) for level in said.values()], [["aims", "tired"]] * 3)

    def test_holes_split_and_trim_spans(self) -> None:
        holes = [Span(0, 2), Span(5, 5), Span(9, 21)]
        self.assertEqual(without([Span(1, 10), Span(20, 22)], holes), [Span(3, 4), Span(6, 8), Span(22, 22)])


if __name__ == "__main__":
    unittest.main()
