"""The decors are up to date, and hold what the game and the year's scripts look for in them."""

import sys
import unittest
from pathlib import Path
from xml.etree.ElementTree import Element, fromstring

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import compose_decor  # noqa: E402
from decor import svg, variants  # noqa: E402
from decor.sources import PERSONAS  # noqa: E402

ANIMATED_CHILDREN = sorted(["skyline", "objet1", "objet2", "objet3", "objet4", "objet5", "mot", "perso", "bulle"])


class Decor:
    """A committed library, read as the game reads it."""

    def __init__(self, persona: str) -> None:
        self.symbols = {node.get("id"): node for node in svg.read(ROOT / f"assets/gfx/gfx_{persona}.svg")}
        root = self.symbols[f"decor_{persona}"]
        self.scenes = {label: root.findall(f"*[@data-frames='{label}']") for label in root.get("data-labels").split()}

    def moves(self, node: Element) -> bool:
        parts = [self.symbols[node.get("href")[1:]]] if node.tag == "use" else node
        return "data-loop" in node.attrib or any(map(self.moves, parts))


class ComposeDecorTest(unittest.TestCase):
    def test_committed_files_are_up_to_date(self) -> None:
        for path, text in compose_decor.compose().items():
            committed = path.read_text(encoding="utf-8")
            self.assertTrue(committed == text, f"{path.name} is stale: run tools/compose_decor.py")

    def test_every_scene_has_its_nine_children_a_hidden_bubble_and_some_life(self) -> None:
        for persona in PERSONAS:
            decor = Decor(persona)
            self.assertEqual(next(iter(decor.scenes)), "rentree")
            for label, layers in decor.scenes.items():
                with self.subTest(persona=persona, scene=label):
                    named = [layer for layer in layers if "data-name" in layer.attrib]
                    self.assertEqual(sorted(layer.get("data-name") for layer in named), ANIMATED_CHILDREN)
                    self.assertEqual((named[-1].get("data-name"), named[-1].get("display")), ("bulle", "none"))
                    self.assertIsNotNone(named[-1].find("text[@data-name='text']"))
                    self.assertTrue(any(map(decor.moves, layers)))

    def test_every_scene_that_a_script_names_is_drawn(self) -> None:
        named = {label.text for path in ROOT.glob("assets/xml/levels/*.xml")
                 for label in svg.read(path).iter("sceneLabel")}
        for persona in PERSONAS:
            self.assertEqual(set(Decor(persona).scenes), named, persona)

    def test_a_variant_changes_only_what_it_names_and_leaves_the_original_alone(self) -> None:
        source = '<scene word="A" light="day"><g id="a" at="1 2"><rect/></g><g id="b" at="3 4"><rect/></g></scene>'
        original = fromstring(source)
        variant = fromstring('<scene word="B"><g id="a" at="5 6"/><g id="b"><path/></g></scene>')
        varied = '<scene word="B" light="day"><g id="a" at="5 6"><rect/></g><g id="b" at="3 4"><path/></g></scene>'
        self.assertEqual(svg.write(variants.apply(variant, original)), varied)
        self.assertEqual(svg.write(original), source)
        for unclear in ('<g id="c"/>', "<g/>"):
            with self.subTest(unclear), self.assertRaises(ValueError):
                variants.apply(fromstring(f"<scene>{unclear}</scene>"), original)


if __name__ == "__main__":
    unittest.main()
