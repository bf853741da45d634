"""What play.sh and test.sh do about missing packages, as a user who is not root, with fake package tools."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
BASH = shutil.which("bash")
NOBODY = 65534

# Says that every package is installed except those named in MISSING, as dpkg-query --show does.
FAKE_DPKG_QUERY = """#!{bash}
for package in "$@"; do :; done
case " $MISSING " in *" $package "*) exit 1 ;; esac
printf 'ii '
"""

# Writes down what it was asked to run as root.
FAKE_SUDO = """#!{bash}
echo "$*" >>"$SUDO_LOG"
"""


class InstallMissingTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.folder.chmod(0o755)  # The user who runs it is not the one who made it.
        shutil.copy(ROOT / "tools/prepare.sh", self.folder)
        self.tools = self.folder / "bin"
        self.tools.mkdir(mode=0o755)
        self.add_tool("dpkg-query", FAKE_DPKG_QUERY)
        self.sudo_log = self.folder / "sudo.log"

    def add_tool(self, name, script):
        path = self.tools / name
        path.write_text(script.format(bash=BASH))
        path.chmod(0o755)

    def install_missing(self, missing, *extras):
        """Runs install_missing as play.sh does, as a user who is not root, where PATH has only the fake tools."""
        self.sudo_log.touch(mode=0o666)
        self.sudo_log.chmod(0o666)
        return subprocess.run(
            [BASH, "-c", 'set -euo pipefail; source prepare.sh; install_missing "$@"', "bash", *extras],
            cwd=self.folder,
            env={"PATH": str(self.tools), "MISSING": " ".join(missing), "SUDO_LOG": str(self.sudo_log)},
            user=NOBODY if os.geteuid() == 0 else None,
            capture_output=True,
            text=True,
            timeout=30,
        )

    def test_without_sudo_it_names_the_packages_and_the_command_once_and_fails(self):
        run = self.install_missing(["cmake", "llvm-16"], "llvm-16")
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(run.stdout, "")
        self.assertEqual(
            run.stderr.splitlines(),
            [
                "These packages are missing: cmake llvm-16",
                "Install them as root, then run this again:",
                "    su -c 'apt-get update && apt-get install --yes --no-install-recommends cmake llvm-16'",
            ],
        )

    def test_with_sudo_it_installs_through_it(self):
        self.add_tool("sudo", FAKE_SUDO)
        run = self.install_missing(["libsdl2-dev"])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "Installing libsdl2-dev\n")
        self.assertEqual(
            self.sudo_log.read_text().splitlines(),
            [
                "apt-get update",
                "env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends libsdl2-dev",
            ],
        )

    def test_with_nothing_missing_it_says_nothing(self):
        run = self.install_missing([])
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))


if __name__ == "__main__":
    unittest.main()
