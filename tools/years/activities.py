"""The activities of a script, and the events that launch, open, close and alter them."""

from collections.abc import Iterator

from .days import Span, without
from .script import EVERY_DAY, Condition, Event, boolean, element, number, on, start_tag
from .sources import YEAR_DAYS, Activity
from .year import Year

COMPONENTS = "components.domain."
FORM_ENGINE_DAYS = 0.1


def category_lines(year: Year) -> Iterator[str]:
    for category in year.plan.categories:
        color = f"0x{category.color:06X}"
        yield start_tag("category", {"id": category.id, "name": category.name, "color": color, "type": category.type})
        for activity in category.activities:
            yield from (f"  {line}" for line in activity_lines(year, activity))
        yield "</category>"


def activity_lines(year: Year, activity: Activity) -> Iterator[str]:
    yield start_tag(
        "activity",
        {
            "name": year.wording.name(activity.name),
            "type": activity.type,
            "available": boolean(not activity.is_chosen),
            "blocking": boolean(activity.type == "OBLIGATION"),
        },
    )
    completion = {
        "requiredNbDays": year.required_days(activity),
        "autoReset": boolean(activity.type not in ("NORMAL", "OBLIGATION")),
        "average": boolean(activity.type == "NORMAL"),
    }
    yield "  " + element("Completion", completion)
    if activity.energy:
        energy = number(year.rate(activity, activity.energy, "energy"))
        yield "  " + element("EnergyModifier", {"energyPerDay": energy})
    if activity.mood:
        yield "  " + element("MoodModifier", {"moodPerDay": number(year.rate(activity, activity.mood, "mood"))})
    yield "  " + element("sceneLabel", {}, activity.scene)
    yield "</activity>"


def obligation_events(year: Year) -> Iterator[Event]:
    """Launches each obligation. In a category that is full already, it takes the place of the other boxes."""
    for category in year.plan.categories:
        others = [year.wording.name(activity.name) for activity in category.activities if activity.is_chosen]
        for obligation in (activity for activity in category.activities if activity.type == "OBLIGATION"):
            span = year.span_of(obligation)
            yield on(span.first, "LAUNCH_ACTIVITY", obligation.name)
            for name in others if len(others) >= 4 else []:
                yield on(span.first, "CHANGE_ACTIVITY_VISIBILITY", name, boolean(False))
                yield on(span.last + 1, "CHANGE_ACTIVITY_VISIBILITY", name, boolean(True))


def opening_events(year: Year) -> Iterator[Event]:
    """Keeps a box grey whenever pressing it would do nothing: out of season, during an obligation, once complete."""
    for activity in (activity for activity in year.activities if activity.is_chosen):
        name = year.wording.name(activity.name)
        needs = year.conditions(activity.needs)
        if activity.type == "NORMAL":
            needs.append(Condition(name, "<", 1))
        if activity.type == "VOEUX":
            # The form cannot be opened again while its activity runs, so that lasts less than an attribute can say.
            yield change(0, name, "Completion", "requiredNbDays", FORM_ENGINE_DAYS)
        surprises = [surprise for surprise in year.surprises if surprise.activity == activity.name]
        closed = year.obligations + [Span(*surprise.days) for surprise in surprises if surprise.closes]
        for span in without(year.seasons(activity), closed):
            if needs:
                yield Event(span, ("ENABLE_ACTIVITY", name), needs, EVERY_DAY)
                yield from (Event(span, ("UNABLE_ACTIVITY", name), [need.opposite()], EVERY_DAY) for need in needs)
            else:
                yield on(span.first, "ENABLE_ACTIVITY", name)
            if span.last + 1 < YEAR_DAYS:
                yield on(span.last + 1, "UNABLE_ACTIVITY", name)


GAUGES = (("energy", "EnergyModifier", "energyPerDay"), ("mood", "MoodModifier", "moodPerDay"))


def surprise_rate_events(year: Year) -> Iterator[Event]:
    for surprise in year.surprises:
        _, activity = year.find(surprise.activity)
        name = year.wording.name(activity.name)
        first, last = surprise.days
        for gauge, component, rate in GAUGES:
            usual, unusual = getattr(activity, gauge), getattr(surprise, gauge)
            if unusual is not None:
                yield change(first, name, component, rate, year.rate(activity, unusual, gauge))
                yield change(last + 1, name, component, rate, year.rate(activity, usual, gauge))


def period_length_events(year: Year) -> Iterator[Event]:
    """Gives each period between two resets its own length: the trimesters differ."""
    for activity in (activity for activity in year.activities if activity.later_lengths):
        resets = year.resets(activity)
        if len(resets) != len(activity.later_lengths):
            raise ValueError(f"{activity.name} has {len(activity.later_lengths)} later lengths, {len(resets)} resets")
        for period, (day, length) in enumerate(zip(resets, activity.later_lengths), 1):
            days = year.required_days(activity, length, last_term=period == len(resets))
            yield change(day, year.wording.name(activity.name), "Completion", "requiredNbDays", days)


def late_length_events(year: Year) -> Iterator[Event]:
    """An errand not yet begun on each day of its `late_lengths` will take that many days: what is left late grows."""
    for activity in year.activities:
        name = year.wording.name(activity.name)
        for day, length in activity.late_lengths:
            action = change(day, name, "Completion", "requiredNbDays", year.required_days(activity, length)).action
            yield Event(Span(day, day), action, [Condition(name, "==", 0)])


def rush_events(year: Year) -> Iterator[Event]:
    """An errand left late costs more: from each day of its `rush`, its rates are multiplied by the factor."""
    for activity in year.activities:
        name = year.wording.name(activity.name)
        for day, factor in activity.rush:
            for gauge, component, rate in GAUGES:
                usual = getattr(activity, gauge)
                if usual:
                    yield change(int(day), name, component, rate, year.rate(activity, usual * factor, gauge))


def overdue_events(year: Year) -> Iterator[Event]:
    """An errand not yet complete weighs on other work: from its `overdue` day on, every so many days, their energy and
    mood costs grow by a step of the usual, and they are the usual again once it is complete or has closed."""
    for activity in (activity for activity in year.activities if activity.overdue):
        name = year.wording.name(activity.name)
        first, every = activity.overdue["from"], activity.overdue["every"]
        last = max(season[1] for season in activity.seasons)
        undone, done = Condition(name, "<", 1), Condition(name, "==", 1)
        for target in (year.find(weighed)[1] for weighed in activity.overdue["weighs_on"]):
            if any(s.activity == target.name and not s.closes and s.days[1] >= first and s.days[0] <= last for s in year.surprises):
                raise ValueError(f"{activity.name} overdue and a surprise both change the rates of {target.name}")
            weighed = year.wording.name(target.name)
            for gauge, component, field in GAUGES:
                usual, step = getattr(target, gauge), activity.overdue.get(gauge, 0)
                if not step:
                    continue
                for count, day in enumerate(range(first, last + 1, every), start=1):
                    rate = year.rate(target, usual * (1 + count * step), gauge)
                    yield Event(Span(day, day), change(day, weighed, component, field, rate).action, [undone])
                back = change(first, weighed, component, field, year.rate(target, usual, gauge)).action
                yield Event(Span(first, last + 1), back, [done], EVERY_DAY)
                # Once the errand has closed it can no longer be done, so it stops weighing: what it leaves undone
                # costs elsewhere, not on every day of the rest of the year.
                yield Event(Span(last + 1, last + 1), back, [undone])


def change(day: int, activity: str, component: str, field: str, value: float) -> Event:
    return on(day, "CHANGE_ACTIVITY_VALUE", activity, COMPONENTS + component, field, "ASSIGN", number(value))
