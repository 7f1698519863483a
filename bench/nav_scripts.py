#!/usr/bin/env python3
"""Writes the navigation benchmark's fixture tree and session scripts into a directory."""
import os
import sys

HEAD = "page 500\noption 506\nclick 515\npage 4754\n"
TRIP = "click 106\npage WIZARD2\nclick 119\npage 4754\n"
TOGGLE = "check 4767\n"  # an even number of clicks leaves FWH ticked as it was
TAIL = """type 4755 proj
check 4758
click 106
page WIZARD2
type 4871 Demo
click 120
page 1451
select 1542 main.prg lib/tools.prg
click 1544
click 1549
page 2
click 1548
"""


def main(work):
    fresh = os.path.join(work, "fresh")
    os.makedirs(os.path.join(fresh, "lib"))
    for name in ("main.prg", "util.prg", "lib/tools.prg", "lib/fast.c"):
        open(os.path.join(fresh, name), "w").close()
    scripts = {f"trips-{n}": HEAD + TRIP * n + TAIL for n in (0, 20000, 200000)}
    scripts["toggles-400000"] = HEAD + TOGGLE * 400000 + TAIL
    for name, text in scripts.items():
        with open(os.path.join(work, name + ".session"), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
