#!/usr/bin/env python3
"""The page's file server: it serves the regular files inside its folder and nothing else."""
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web", "serve.py")


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        top = cls.work.name
        page = os.path.join(top, "page")
        os.makedirs(os.path.join(page, "sub"))
        with open(os.path.join(page, "index.html"), "w") as f:
            f.write("the page")
        with open(os.path.join(page, "sub", "inside.js"), "w") as f:
            f.write("inside")
        with open(os.path.join(top, "secret.txt"), "w") as f:
            f.write("secret")
        os.symlink(os.path.join(top, "secret.txt"), os.path.join(page, "out.txt"))
        os.symlink(top, os.path.join(page, "outdir"))
        os.symlink(os.path.join(page, "sub", "inside.js"), os.path.join(page, "in.js"))
        os.mkfifo(os.path.join(page, "pipe"))
        cls.server = subprocess.Popen([sys.executable, SERVER, page, "0"], stdout=subprocess.PIPE,
                                      text=True)
        cls.address = cls.server.stdout.readline().split()[-1]

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.work.cleanup()

    def fetch(self, path):
        try:
            with urllib.request.urlopen(self.address + path, timeout=10) as answer:
                return answer.status, answer.read().decode()
        except urllib.error.HTTPError as error:
            return error.code, ""

    def test_what_is_served(self):
        cases = [
            ("", 200, "the page"),
            ("sub/inside.js", 200, "inside"),
            ("in.js", 200, "inside"),  # a link that stays inside
            ("out.txt", 404, ""),  # a link to a file outside
            ("outdir/secret.txt", 404, ""),  # through a linked folder outside
            ("../secret.txt", 404, ""),
            ("%2e%2e/secret.txt", 404, ""),
            ("sub/", 404, ""),  # a folder without index.html is not listed
            ("pipe", 404, ""),  # not a regular file: never opened
            ("missing.js", 404, ""),
        ]
        for path, status, body in cases:
            with self.subTest(path=path):
                self.assertEqual(self.fetch(path), (status, body))


if __name__ == "__main__":
    unittest.main()
