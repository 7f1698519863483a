#!/usr/bin/env python3
"""Makes a project tree for the scan benchmark: directories and files of the kinds the wizard
lists (.prg, .c, .rc in both letter cases) mixed with others it skips, all drawn from one seed so
that every run builds the same tree. Sizes are set by truncating (no data is written) and every
file gets a last-write time of its own."""

import argparse
import os
import random

WORDS = ["src", "lib", "util", "core", "Report", "data", "gui", "net", "Print", "db",
         "tools", "sub", "old", "Test", "api", "x"]

# (extension, weight): about 55% .prg and .c, 5% .rc, the rest skipped by the listings.
KINDS = [("prg", 35), ("PRG", 3), ("c", 17), ("C", 2), ("rc", 5),
         ("ch", 10), ("h", 10), ("txt", 5), ("obj", 8), ("prg.bak", 3), ("cpp", 2)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", help="directory to fill (made when missing)")
    parser.add_argument("--dirs", type=int, default=10_000, help="directories below the root")
    parser.add_argument("--files", type=int, default=100_000, help="files in the whole tree")
    parser.add_argument("--seed", type=int, default=20021221)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    os.makedirs(args.root, exist_ok=True)

    # Each new directory goes below one already made, drawn evenly: a tree about ln(dirs) deep.
    dirs = [""]
    for n in range(args.dirs):
        parent = rng.choice(dirs)
        name = f"{rng.choice(WORDS)}{n}"
        path = os.path.join(parent, name)
        os.mkdir(os.path.join(args.root, path))
        dirs.append(path)

    exts = [kind for kind, _ in KINDS]
    weights = [weight for _, weight in KINDS]
    base_time = 1_040_000_000  # late 2002
    for n in range(args.files):
        where = dirs[rng.randrange(len(dirs))]
        ext = rng.choices(exts, weights)[0]
        path = os.path.join(args.root, where, f"{rng.choice(WORDS).lower()}{n}.{ext}")
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        # Now and then a file of 10,000,000 bytes or more, which widens its size field.
        size = rng.randrange(12_000_000, 40_000_000) if n % 997 == 0 else rng.randrange(60_000)
        os.ftruncate(fd, size)
        os.close(fd)
        stamp = base_time + rng.randrange(600_000_000)
        os.utime(path, (stamp, stamp))


if __name__ == "__main__":
    main()
