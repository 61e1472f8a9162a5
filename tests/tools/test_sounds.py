"""Measures the decoded MP3 files for the faults that a listener would hear."""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from soundtrack import mp3, notation
from soundtrack.catalogue import DIGEST_FILE, OUTPUT_FOLDER, ROOT, read_catalogue, source_digest
from soundtrack.dsp import RATE, band, gain, samples, times
from soundtrack.loudness import loudness
from soundtrack.mixer import render
from soundtrack.notation import Note

CATALOGUE = read_catalogue()
MAJOR_SCALE = np.array([0, 2, 4, 5, 7, 9, 11, 12])
# One of each family, so that every way of encoding is heard.
ONE_OF_EACH_FAMILY = ("music_tutorial", "scene_gouter", "screen_victory", "screen_message", "clic_Menu_02c")
THIRD_OCTAVES = 125 * 2 ** (np.arange(19) / 3)


def share_in_key(signal, key):
    """How much of the power of the spectrum's peaks lies within 10 cents of the key's scale."""
    size = 16384
    frames = signal[: len(signal) // size * size].reshape(-1, size) * np.hanning(size)
    power = np.abs(np.fft.rfft(frames, 4 * size)) ** 2
    hertz = np.fft.rfftfreq(4 * size, 1 / RATE)
    is_peak = (power > np.roll(power, 1, axis=1)) & (power > np.roll(power, -1, axis=1))
    pitched = (hertz > 80) & (hertz < 2500)
    peaks = (power * is_peak).sum(axis=0)[pitched]
    degrees = (69 + 12 * np.log2(hertz[pitched] / 440) - notation.pitch(key + "0")) % 12
    on_scale = np.abs(degrees[:, None] - MAJOR_SCALE).min(axis=1) < 0.1
    return peaks[on_scale].sum() / peaks.sum()


def third_octave_levels(signal):
    """The power of a whole sound in each third of an octave from 125 Hz to 8 kHz, in decibels."""
    power, hertz = np.abs(np.fft.rfft(signal)) ** 2, np.fft.rfftfreq(len(signal), 1 / RATE)
    edges = np.outer(THIRD_OCTAVES, 2 ** np.array([-1 / 6, 1 / 6]))
    return 10 * np.log10([power[(hertz >= low) & (hertz < high)].sum() for low, high in edges])


class Files(unittest.TestCase):
    def test_manifest_descriptions_and_files_agree(self):
        sources = (item.get("source", "") for item in ElementTree.parse(ROOT / "assets/xml/assets.xml").iter("item"))
        described = {sound.path for sound in CATALOGUE.values()}
        self.assertEqual({ROOT / source for source in sources if source.endswith(".mp3")}, described)
        self.assertEqual(set(OUTPUT_FOLDER.iterdir()), described)

    def test_they_are_up_to_date(self):
        self.assertEqual(DIGEST_FILE.read_text().strip(), source_digest(), "run tools/make_sounds.py")

    def test_they_stay_a_small_download(self):
        self.assertLess(sum(path.stat().st_size for path in OUTPUT_FOLDER.iterdir()), 2_100_000)


class Audio(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = [(sound, mp3.decode_at_synthesis_rate(sound.path)) for sound in CATALOGUE.values()]
        cls.loops = [(sound, signal) for sound, signal in cls.sounds if sound.family.loops]

    def test_nothing_comes_near_clipping(self):
        for sound, signal in self.sounds:
            with self.subTest(sound.name):
                self.assertLess(np.abs(signal).max(), gain(-3))

    def test_each_family_is_evenly_loud_even_on_a_phone(self):
        for sound, signal in self.sounds:
            with self.subTest(sound.name):
                self.assertAlmostEqual(loudness(signal), sound.family.loudness, delta=0.5)
                self.assertGreater(loudness(band(signal, 400, 9000)), sound.family.loudness - 5)

    def test_everything_starts_and_stops_without_a_click(self):
        for sound, signal in self.sounds:
            with self.subTest(sound.name):
                self.assertLess(max(abs(signal[0]), abs(signal[-1])), gain(-44))

    def test_loops_keep_time_and_join_smoothly(self):
        for sound, signal in self.loops:
            with self.subTest(sound.name):
                self.assertEqual(mp3.decode(sound.path)[1], RATE, "the players would resample it, and its seam with it")
                self.assertEqual(len(signal), samples(sound.seconds), "the encoder's padding would be a gap")
                seam, around = samples(0.1), samples(0.002)
                treble = band(np.roll(signal, seam)[: 2 * seam], 3000, 20000)
                self.assertLess(np.abs(treble[seam - around : seam + around]).max(), gain(-60))

    def test_music_is_in_tune(self):
        for sound, signal in self.loops:
            with self.subTest(sound.name):
                # The rest is drums, attacks, and the fifth and seventh harmonics, which no tempered scale holds.
                self.assertGreater(share_in_key(signal, sound.key), 0.9)
                a_little_sharp = np.interp(np.arange(0, len(signal), 1.012), np.arange(len(signal)), signal)
                self.assertLess(share_in_key(a_little_sharp, sound.key), 0.2, "the measure must notice 20 cents")


class Synthesiser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pairs = []
        for name in ONE_OF_EACH_FAMILY:
            fresh, committed = render(CATALOGUE[name]), mp3.decode_at_synthesis_rate(CATALOGUE[name].path)
            length = min(len(fresh), len(committed))
            cls.pairs.append((name, fresh[:length], committed[:length]))

    def test_it_gives_what_was_committed(self):
        for name, fresh, committed in self.pairs:
            with self.subTest(name):
                self.assertGreater(np.corrcoef(fresh, committed)[0, 1], 0.97)

    def test_the_encoding_keeps_every_band_that_is_heard(self):
        for name, fresh, committed in self.pairs:
            with self.subTest(name):
                made, kept = third_octave_levels(fresh), third_octave_levels(committed)
                # Bands 40 dB under the strongest are masked by it, and hold too little to measure well.
                change = np.where(made > made.max() - 40, np.abs(kept - made), 0)
                self.assertLess(change.max(), 1.5, f"{THIRD_OCTAVES[change.argmax()]:.0f} Hz changed")

    def test_loudness_matches_the_reference_tone(self):
        self.assertAlmostEqual(loudness(np.sin(2 * np.pi * 997 * times(2))), -3.01, delta=0.2)

    def test_no_written_note_of_the_music_leaves_its_key(self):
        for sound in (sound for sound in CATALOGUE.values() if sound.family.loops):
            tonic = notation.pitch(sound.key + "0")
            for part in (part for part in sound.layers if part.instrument not in ("brush", "shaker", "drum")):
                with self.subTest(sound.name, instrument=part.instrument):
                    degrees = {(pitch - tonic) % 12 for note in part.notes for pitch in note.pitches}
                    self.assertLessEqual(degrees, set(MAJOR_SCALE))

    def test_a_melody_carries_lengths_over_and_must_fill_its_bars(self):
        expected = [Note(0, 2, (69,)), Note(4, 2, (70, 73)), Note(6, 2, (60,))]
        self.assertEqual(notation.melody("A4:2 r | Bb4+C#5 C4", 4), expected)
        with self.assertRaisesRegex(ValueError, "bar 2"):
            notation.melody("A4:4 | B4:3", 4)

    def test_an_accompaniment_follows_the_chart(self):
        notes = notation.accompaniment("C G7 | Am", 4, "root:2 1+5", "fifth:4", notation.pitch("C4"))
        self.assertEqual(notes, [Note(0, 2, (60,)), Note(2, 2, (62, 74)), Note(4, 4, (64,))])


if __name__ == "__main__":
    unittest.main()
