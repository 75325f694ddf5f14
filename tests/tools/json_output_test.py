#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""avcconfig's --json documents parsed as a script parses them: one document per line, typed values, and the
members the README promises for each command."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

AVCCONFIG, SOURCE_DIR, STREAMS = sys.argv[1:4]
EXAMPLE = os.path.join(SOURCE_DIR, "examples", "hd1080-high.cfg")


def run(*arguments):
    result = subprocess.run([AVCCONFIG, *arguments], capture_output=True, text=True, timeout=60)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()]


def findings_are_well_formed(test, document):
    for finding in document["findings"]:
        test.assertIn(finding["severity"], ("error", "warning", "info"))
        test.assertIsInstance(finding["message"], str)


class JsonOutput(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.broken = os.path.join(self.folder.name, "broken.cfg")
        with open(self.broken, "w") as f:
            f.write("[AVC Settings]\nprofile_id = 3\nmax_frame_size = {1,2}\nbogus = 1\n")

    def tearDown(self):
        self.folder.cleanup()

    def test_show_types_values_and_gives_meanings(self):
        status, documents = run("show", "--json", EXAMPLE)
        self.assertEqual(status, 0)
        self.assertEqual(len(documents), 1)
        keys = documents[0]["keys"]
        self.assertEqual(len(keys), 133)
        self.assertEqual(keys["profile_id"], {"value": 3, "meaning": "High"})
        self.assertAlmostEqual(keys["frame_rate"]["value"], 30000 / 1001)
        self.assertEqual(keys["frame_rate"]["meaning"], "30000/1001")
        self.assertEqual(keys["bit_rate"]["meaning"], "20 Mbit/s")
        self.assertIsInstance(keys["max_frame_size"]["value"], list)
        self.assertEqual(keys["idr_interval"]["meaning"], "frames")
        self.assertNotIn("meaning", keys["quant_pI"])

    def test_several_files_give_one_line_each_in_order_with_the_worst_status(self):
        missing = os.path.join(self.folder.name, "missing.cfg")
        for command in ("show", "check", "lint"):
            with self.subTest(command=command):
                status, documents = run(command, "--json", "--jobs", "3", self.broken, missing, EXAMPLE)
                self.assertEqual(status, 1)
                self.assertEqual([d["file"] for d in documents], [self.broken, missing, EXAMPLE])
                self.assertEqual(documents[1]["error"], "no such file")

    def test_check_gives_findings_and_a_verdict(self):
        status, [failing, passing] = run("check", "--json", self.broken, EXAMPLE)
        self.assertEqual(status, 1)
        for document, passes in ((failing, False), (passing, True)):
            findings_are_well_formed(self, document)
            self.assertEqual(document["passes"], passes)
            self.assertEqual(document["verdict"], "pass" if passes else "fail")
            errors = [f for f in document["findings"] if f["severity"] == "error"]
            self.assertEqual(document["errors"], len(errors))
        self.assertGreater(failing["errors"], 0)

    def test_lint_gives_line_numbers(self):
        status, [document] = run("lint", "--json", self.broken)
        self.assertEqual(status, 1)
        self.assertFalse(document["clean"])
        self.assertEqual([(f["severity"], f["line"]) for f in document["findings"]], [("warning", 4)])
        self.assertIn("bogus", document["findings"][0]["message"])

    def test_info_and_presets(self):
        status, [info] = run("info", "--json")
        self.assertEqual(status, 0)
        self.assertEqual([item["item"] for item in info["items"]], [1, 2, 3, 4, 5])
        self.assertEqual(info["items"][3]["value"], "8.5.0.14265")
        self.assertEqual(info["items"][2]["value"], 1)
        status, [presets] = run("presets", "--json")
        self.assertEqual(status, 0)
        high = [p for p in presets["presets"] if p["name"] == "H264_HIGH"]
        self.assertEqual(len(high), 1)
        self.assertIsInstance(high[0]["video_type"], int)
        self.assertIn("High profile", high[0]["description"])

    def test_keys_explains_every_key_in_table_order_with_a_presets_defaults(self):
        status, [shown] = run("show", "--json", EXAMPLE)
        self.assertEqual(status, 0)
        status, [document] = run("keys", "--json", "--preset", "h264_bd")
        self.assertEqual(status, 0)
        self.assertEqual(document["preset"], "H264_BD")
        keys = {key["key"]: key for key in document["keys"]}
        self.assertEqual(list(keys), list(shown["keys"]))
        for key in document["keys"]:
            self.assertIsInstance(key["type"], str)
            self.assertIsInstance(key["meaning"], str)
            self.assertIn("value", key["default"])
        profile = keys["profile_id"]
        self.assertIn({"code": 3, "meaning": "High"}, profile["codes"])
        self.assertNotIn("range", profile)
        self.assertEqual(profile["dialog"], ["Profile"])
        self.assertEqual(profile["default"], {"value": 3, "meaning": "High"})
        self.assertEqual(keys["idr_interval"]["unit"], "frames")
        self.assertIsInstance(keys["max_frame_size"]["default"]["value"], list)

    def test_keys_named_come_in_their_order_without_defaults(self):
        status, [document] = run("keys", "--json", "level_id", "profile_id")
        self.assertEqual(status, 0)
        self.assertNotIn("preset", document)
        self.assertEqual([key["key"] for key in document["keys"]], ["level_id", "profile_id"])
        self.assertNotIn("default", document["keys"][0])

    def test_probe(self):
        status, [document] = run("probe", "--json", os.path.join(STREAMS, "high-8x8.mp4"))
        self.assertEqual(status, 0)
        self.assertIsInstance(document["keys"]["def_horizontal_size"]["value"], int)
        self.assertIsInstance(document["keys"]["frame_rate"]["value"], (int, float))
        self.assertIsInstance(document["duration_seconds"], float)
        self.assertIs(document["variable_frame_rate"], False)

    def test_verify_with_a_config_lists_differences_apart_from_substitutions(self):
        stream = os.path.join(STREAMS, "pulldown.264")
        status, [document] = run("verify", "--json", stream, EXAMPLE)
        self.assertEqual(status, 1)
        self.assertEqual(document["stream"]["file"], stream)
        self.assertIs(document["stream"]["raw"], True)
        self.assertIsInstance(document["stream"]["frames"], int)
        self.assertIsInstance(document["keys"]["def_horizontal_size"]["value"], int)
        findings_are_well_formed(self, document["check"])
        self.assertIsInstance(document["other_facts"], list)
        self.assertGreater(len(document["differences"]), 0)
        for difference in document["differences"] + document["substitutions"]:
            self.assertIn("key", difference)
            self.assertNotIsInstance(difference["stream"], str)
        self.assertEqual(document["verdict"], "fail")

    def test_verify_alone_has_no_comparison(self):
        status, [document] = run("verify", "--json", os.path.join(STREAMS, "bluray-like.264"))
        self.assertEqual(document["passes"], status == 0)
        self.assertNotIn("differences", document)
        self.assertEqual(document["check"]["unknown_keys_from"], "preset")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
