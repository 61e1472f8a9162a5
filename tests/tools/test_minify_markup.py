"""The site's copies of markup lose their comments and layout, and nothing that the game reads."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from minify_markup import minify  # noqa: E402


class MinifyMarkupTest(unittest.TestCase):
    def test_only_comments_and_white_space_on_lines_of_its_own_go(self) -> None:
        cases = [
            ('<?xml version="1.0"?>\n<!-- a -->\n<a>\n  <b/>\n</a>\n', '<?xml version="1.0"?><a><b/></a>'),
            ("<a>\n  <!-- a -->\n  <b/>\n</a>", "<a><b/></a>"),
            ("<p>un <!-- a --> deux</p>", "<p>un  deux</p>"),
            ("<p> </p><p>\t</p>", "<p> </p><p>\t</p>"),
            ("<p>x &gt;\n  </p>", "<p>x &gt;\n  </p>"),
            ("<p>\n\u00a0</p>", "<p>\n\u00a0</p>"),
            ('<a b="1 > 2" c=\'">\'>\n</a>', '<a b="1 > 2" c=\'">\'></a>'),
            ("<a><![CDATA[ <b>\n</b> <!-- c --> ]]></a>", "<a><![CDATA[ <b>\n</b> <!-- c --> ]]></a>"),
        ]
        for source, copy in cases:
            with self.subTest(source=source):
                self.assertEqual(minify(source), copy)


if __name__ == "__main__":
    unittest.main()
