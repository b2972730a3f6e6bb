# SPDX-License-Identifier: GPL-3.0-or-later
"""The frame of an end-to-end test script:

    def body(session, verorez): ...
    if __name__ == "__main__":
        sys.exit(e2e.main("startup", body))

run as `/usr/bin/python3 SCRIPT VEROREZ_BINARY ARTIFACT_DIR`. The test passes when body
returns; a Failure (or any other error) fails it and leaves a screenshot, the program's output
and its Hiscore.dat in ARTIFACT_DIR/NAME/."""

import os
import shutil
import sys
import traceback

from .clock import Failure
from .session import Session, Stopped


def main(name, body, argv=None, **session_options):
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) != 2:
        sys.stderr.write(f"usage: {sys.argv[0]} VEROREZ_BINARY ARTIFACT_DIR\n")
        return 2
    binary, artifacts = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    shutil.rmtree(os.path.join(artifacts, name), ignore_errors=True)
    if not os.access(binary, os.X_OK):
        sys.stderr.write(f"[{name}] FAIL: no executable at {binary}\n")
        return 1
    try:
        with Session(name, artifacts=artifacts, **session_options) as session:
            body(session, binary)
            session.log("passed")
        return 0
    except Failure:
        return 1  # the session has said why and kept the evidence
    except KeyboardInterrupt:
        return 130
    except Stopped:
        return 143
    except BaseException:
        traceback.print_exc()
        return 1
