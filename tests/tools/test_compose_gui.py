"""The interface libraries are up to date, and the composer refuses sources that would make a broken one."""

import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import compose_gui  # noqa: E402


def compose_sources(sources: dict[str, str]) -> dict[str, str]:
    with tempfile.TemporaryDirectory() as folder:
        for name, body in sources.items():
            path = Path(folder, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f'<svg xmlns="{compose_gui.SVG_NAMESPACE}">{body}</svg>', encoding="utf-8")
        return compose_gui.compose(Path(folder))


class ComposeGuiTest(unittest.TestCase):
    def test_committed_libraries_are_up_to_date(self) -> None:
        for name, text in compose_gui.compose(ROOT / "content").items():
            committed = (ROOT / "assets" / "gfx" / name).read_text(encoding="utf-8")
            self.assertTrue(committed == text, f"{name} is stale: run tools/compose_gui.py")

    def test_tutorial_takes_only_the_shared_drawings_it_uses(self) -> None:
        tutorial = compose_sources({
            "gui/kit.svg": '<defs><linearGradient id="sky"/></defs><symbol id="unused"/>'
                           '<symbol id="used"><rect fill="url(#sky)"/></symbol>',
            "tutorial/steps.svg": '<symbol id="tutorial"><use href="#used"/></symbol><circle id="forViewers"/>',
        })["tutorial.svg"]
        for name, kept in {"tutorial": True, "used": True, "sky": True, "unused": False, "forViewers": False}.items():
            self.assertEqual(f'id="{name}"' in tutorial, kept, name)

    def test_faulty_sources_are_refused_by_name(self) -> None:
        cases = {
            r'b\.svg: id "twin".*a\.svg': {"gui/a.svg": '<symbol id="twin"/>', "gui/more/b.svg": '<symbol id="twin"/>'},
            r'a\.svg: nothing has the id "lost"': {"gui/a.svg": '<symbol id="a"><use href="#lost"/></symbol>'},
            r"a\.svg: mismatched tag": {"gui/a.svg": "<symbol>"},
        }
        for message, sources in cases.items():
            with self.subTest(message), self.assertRaisesRegex(compose_gui.CompositionError, message):
                compose_sources(sources)


if __name__ == "__main__":
    unittest.main()
