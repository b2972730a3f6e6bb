# SPDX-License-Identifier: GPL-3.0-or-later
"""The driver's own logic that needs no X server: where a fault here would make an end-to-end
test pass or fail for the wrong reason."""

import os
import tempfile
import unittest

from PIL import Image

from verorezdriver import hiscore, orca, pixels, procstat, sound
from verorezdriver.match import XWindowInfo, match_frame
from verorezdriver.session import Program
from verorezdriver.xserver import icon_sizes, parse_combo


class Pixels(unittest.TestCase):
    def setUp(self):
        # 10x10 black, a 4x2 block of pure yellow at (2,3), one pixel of dull yellow at (8,8)
        # and one of orange at (0,0).
        self.img = Image.new("RGB", (10, 10))
        for x in range(2, 6):
            for y in range(3, 5):
                self.img.putpixel((x, y), (255, 255, 0))
        self.img.putpixel((8, 8), (230, 230, 20))
        self.img.putpixel((0, 0), (255, 128, 0))

    def test_counts_near_a_colour_within_the_tolerance_and_the_rectangle(self):
        cases = [
            ((0, 0, 10, 10), 0.0, 8),  # exact only
            ((0, 0, 10, 10), 0.20, 9),  # the dull yellow too, not the orange
            ((0, 0, 10, 10), 0.50, 10),  # now the orange as well
            ((3, 3, 2, 2), 0.20, 4),  # part of the block
            ((-5, -5, 8, 9), 0.0, 1),  # off the image's corner: only what lies on it
            ((20, 20, 5, 5), 1.0, 0),  # wholly off the image
        ]
        for rect, tolerance, want in cases:
            with self.subTest(rect=rect, tolerance=tolerance):
                self.assertEqual(pixels.count_near(self.img, rect, "#FFFF00", tolerance), want)

    def test_lit_pixels_leave_out_the_excluded_rectangles(self):
        self.assertEqual(pixels.count_lit(self.img, (0, 0, 10, 10)), 10)
        self.assertEqual(pixels.count_lit(self.img, (0, 0, 10, 10), exclude=[(4, 0, 6, 10)]), 5)
        self.assertEqual(pixels.count_lit(self.img, (2, 3, 4, 2), exclude=[(0, 0, 4, 4)]), 6)
        # A dark grey below the threshold is not lit.
        grey = Image.new("RGB", (2, 2), (30, 30, 30))
        self.assertEqual(pixels.count_lit(grey, (0, 0, 2, 2)), 0)


class OrcaSpeech(unittest.TestCase):
    # Orca's debug log as Orca 43 writes it: the utterance quoted, then its voice, if any.
    def test_utterances_are_read_from_the_log_lines_that_speak(self):
        cases = [
            ("15:10:45.6 - SPEECH OUTPUT: 'Exit push button.'{'established': False}",
             "Exit push button."),
            ("15:45:26.0 - SPEECH OUTPUT: 'Counter:'[{'established': False}]", "Counter:"),
            ("15:10:49.5 - SPEECH OUTPUT: 'tab ' {'established': False}", "tab "),
            ("SPEECH OUTPUT: 'Don't you want to change your name'", "Don't you want to change "
             "your name"),
            ("15:15:56.7 - SPEECH DISPATCHER: Speaking '<speak>Screen reader on.</speak>'", None),
        ]
        for line, said in cases:
            with self.subTest(line=line):
                self.assertEqual(orca.utterance(line), said)


class HighScoreFile(unittest.TestCase):
    def test_a_record_is_a_little_endian_length_then_code_page_text_then_zeros(self):
        r = hiscore.record("Zoë")
        self.assertEqual(len(r), 128)
        self.assertEqual(r[:6], b"\x03\x00Zo\xeb\x00")
        self.assertEqual(r[6:], bytes(122))
        self.assertEqual(len(hiscore.record("x" * 126)), 128)
        with self.assertRaises(ValueError):
            hiscore.record("x" * 127)

    def test_tables_read_back_and_differences_name_the_record(self):
        data = hiscore.table_file(["Tester"] + hiscore.DEFAULT_NAMES[:9], [7] + [0] * 9)
        self.assertEqual(len(data), 22 * 128)
        self.assertEqual(hiscore.record_text(data, 2), "Rurodadivedo")
        self.assertEqual(hiscore.record_text(data, 3), "Tester")
        self.assertEqual(hiscore.record_text(data, 13), "7")
        self.assertIsNone(hiscore.record_text(data, 23))
        self.assertIsNone(hiscore.difference(data, bytes(data)))
        other = hiscore.table_file(["Tester"] + hiscore.DEFAULT_NAMES[:9], [8] + [0] * 9)
        self.assertEqual(hiscore.difference(other, data),
                         "2816 bytes; first difference at byte 1538: record 13 holds '8', "
                         "expected '7'")
        # A shorter file differs where it ends.
        self.assertIn("256 bytes, expected 2816; first difference at byte 256: record 3 holds "
                      "None, expected 'Tester'", hiscore.difference(data[:256], data))

    def test_a_length_past_the_record_reads_what_is_there(self):
        damaged = b"\xff\xff" + b"abc"
        self.assertEqual(hiscore.record_text(damaged, 1), "abc")


class ProgramFiles(unittest.TestCase):
    # A test's evidence reads the program's Hiscore.dat: a named pipe there must not block it.
    def test_only_regular_files_are_read(self):
        with tempfile.TemporaryDirectory() as d:
            os.mkfifo(os.path.join(d, "pipe"))
            with open(os.path.join(d, "plain"), "wb") as f:
                f.write(b"table")
            os.symlink("plain", os.path.join(d, "link"))
            p = Program.__new__(Program)  # only its working directory matters here
            p.cwd = d
            self.assertEqual(p.file("plain"), b"table")
            self.assertEqual(p.file("link"), b"table")
            self.assertIsNone(p.file("pipe"))
            self.assertIsNone(p.file("missing"))


class MatchFrame(unittest.TestCase):
    SCREEN = (0, 19, 1280, 1005)

    def test_cases(self):
        splash = XWindowInfo(1, " Verorez 1.1", 42, self.SCREEN, False)
        game = XWindowInfo(2, " Verorez 1.1", 42, self.SCREEN, True)
        dialog = XWindowInfo(3, " Verorez 1.1 ( Points )", 42, (166, 225, 472, 188), True)
        stranger = XWindowInfo(4, " Verorez 1.1", 99, self.SCREEN, True)
        nameless_pid = XWindowInfo(5, "Verorez", 0, (10, 10, 200, 100), True)
        cases = [
            # Two windows with one title and one place: the one shown is the frame shown.
            ("shown of two", " Verorez 1.1", True, self.SCREEN, [splash, game, dialog], 2),
            ("hidden of two", " Verorez 1.1", False, self.SCREEN, [splash, game], 1),
            # Another program's window of the same title is never ours.
            ("not another program's", " Verorez 1.1", True, self.SCREEN, [stranger, splash], 1),
            ("by title", " Verorez 1.1 ( Points )", True, (166, 225, 472, 188),
             [game, dialog], 3),
            # A window that does not say its process still matches on title and place.
            ("no pid", "Verorez", True, (10, 10, 200, 100), [game, nameless_pid], 5),
            ("none", "Verorez 1.1 ( Hi score )", True, (1, 20, 434, 559), [game, dialog], None),
            # Two equally good candidates: no guess.
            ("ambiguous", " Verorez 1.1", True, self.SCREEN,
             [game, XWindowInfo(6, " Verorez 1.1", 42, self.SCREEN, True)], None),
        ]
        for what, title, showing, extents, windows, want in cases:
            with self.subTest(what):
                self.assertEqual(match_frame(title, 42, extents, showing, windows), want)

    def test_the_place_decides_between_two_shown_windows(self):
        a = XWindowInfo(1, "Verorez", 42, (10, 10, 200, 100), True)
        b = XWindowInfo(2, "Verorez", 42, (300, 10, 200, 100), True)
        self.assertEqual(match_frame("Verorez", 42, (300, 10, 200, 100), True, [a, b]), 2)


class XValues(unittest.TestCase):
    def test_icon_sizes_walk_the_images_and_stop_at_a_truncated_one(self):
        icon = [2, 1, 0, 0] + [3, 2] + [0] * 6
        self.assertEqual(icon_sizes(icon), [(2, 1), (3, 2)])
        self.assertEqual(icon_sizes(icon + [16, 16, 0]), [(2, 1), (3, 2)])
        self.assertEqual(icon_sizes([]), [])

    def test_key_combinations(self):
        self.assertEqual(parse_combo("ctrl+shift+a"), (["Control_L", "Shift_L"], "a"))
        self.assertEqual(parse_combo("alt+F4"), (["Alt_L"], "F4"))
        self.assertEqual(parse_combo("Return"), ([], "Return"))
        self.assertEqual(parse_combo("altgr+q"), (["ISO_Level3_Shift"], "q"))
        with self.assertRaises(ValueError):
            parse_combo("hyper+x")


class Sound(unittest.TestCase):
    def test_a_burst_starts_only_after_enough_quiet(self):
        quiet, loud = [0] * 5, [2000] * 3
        cases = [
            (loud + quiet + loud, 5, [0, 8]),  # the recording starts as after a silence
            (loud + quiet + loud, 6, [0]),  # too short a gap: one burst
            (quiet + [300] + quiet + [-2000] + loud, 5, [11]),  # below the threshold; negative
            ([0] * 20, 5, []),
        ]
        for samples, gap, want in cases:
            with self.subTest(samples=samples, gap=gap):
                self.assertEqual(sound.find_onsets(samples, 0.01, gap), want)

    def test_last_loud_sample_from_a_start(self):
        samples = [0, 2000, 0, 0, -2000, 0, 0]
        self.assertEqual(sound.last_loud(samples, 0), 4)
        self.assertEqual(sound.last_loud(samples, 5), None)

    def test_sink_inputs_and_their_properties(self):
        text = ("Sink Input #7\n\tDriver: protocol-native.c\n\tProperties:\n"
                "\t\tmedia.role = \"game\"\n\t\tapplication.name = \"Verorez\"\n"
                "\tFormat: pcm\nSink Input #9\n\tProperties:\n"
                "\t\tapplication.name = \"Other = name\"\n")
        self.assertEqual(sound.parse_sink_inputs(text), [
            {"index": 7, "properties": {"media.role": "game", "application.name": "Verorez"}},
            {"index": 9, "properties": {"application.name": "Other = name"}}])
        self.assertEqual(sound.parse_sink_inputs(""), [])


class Proc(unittest.TestCase):
    def test_cpu_ticks_are_found_after_a_command_name_with_spaces_and_parentheses(self):
        stat = "123 (a) b (c)) S 1 2 3 4 5 6 7 8 9 10 250 50 0 0 20 0 1"
        self.assertEqual(procstat.parse_stat_cpu_ticks(stat), 300)

    def test_status_fields(self):
        status = "Name:\tverorez\nVmHWM:\t   41332 kB\nVmRSS:\t   40000 kB\n"
        self.assertEqual(procstat.parse_status_kb(status, "VmHWM"), 41332)
        self.assertIsNone(procstat.parse_status_kb(status, "VmSwap"))

    def test_figures_of_this_process(self):
        pid = os.getpid()
        self.assertGreater(procstat.status_kb(pid, "VmHWM"), 0)
        self.assertGreaterEqual(procstat.cpu_ms(pid), 0)
        self.assertGreater(procstat.run_ms(pid), 0)


if __name__ == "__main__":
    unittest.main()
