#!/usr/bin/env python3
"""Makes a project tree for the scan benchmark: directories and files of the kinds the wizard
lists (.prg, .c, .rc in both letter cases) mixed with others it skips, all drawn from seeds so
that every run builds the same tree. Sizes are set by truncating (no data is written) and every
file gets a last-write time of its own.

The tree is made of parts of one shape: each part is a top directory (part00, part01, ...) that
holds a subtree of --dirs-per-part directories and --files-per-part files, drawn from a seed of
its own (the base seed plus the part's number). A tree of ten parts therefore has ten times the
directories and files of a tree of one part, with the same depths and path lengths per file,
and its part00 is the one-part tree itself. The numbers in the names run on from part to part, so
names are unique in the whole tree as before, and they have a fixed width, so a one-part tree's
names are as long as a ten-part tree's (a tree of more than 100,000 takes a digit more)."""

import argparse
import os
import random

WORDS = ["src", "lib", "util", "core", "Report", "data", "gui", "net", "Print", "db",
         "tools", "sub", "old", "Test", "api", "x"]

# (extension, weight): about 55% .prg and .c, 5% .rc, the rest skipped by the listings.
KINDS = [("prg", 35), ("PRG", 3), ("c", 17), ("C", 2), ("rc", 5),
         ("ch", 10), ("h", 10), ("txt", 5), ("obj", 8), ("prg.bak", 3), ("cpp", 2)]
EXTS = [kind for kind, _ in KINDS]
WEIGHTS = [weight for _, weight in KINDS]

BASE_TIME = 1_040_000_000  # late 2002
NUMBER_WIDTH = 5  # digits of a directory's or file's number in a tree of up to 100,000 of each


def make_part(root, part, dirs_per_part, files_per_part, seed, width):
    """Fills root/partNN with part number `part`: a subtree whose directories each go below one
    already made in the part, drawn evenly (about ln(dirs_per_part) deep), and files spread
    evenly over them."""
    rng = random.Random(seed)
    top = f"part{part:02d}"
    first_dir = part * dirs_per_part  # numbers run on from the part before: names stay unique
    first_file = part * files_per_part
    os.mkdir(os.path.join(root, top))
    dirs = [top]
    for n in range(dirs_per_part):
        parent = rng.choice(dirs)
        path = os.path.join(parent, f"{rng.choice(WORDS)}{first_dir + n:0{width}d}")
        os.mkdir(os.path.join(root, path))
        dirs.append(path)

    for n in range(files_per_part):
        where = dirs[rng.randrange(len(dirs))]
        ext = rng.choices(EXTS, WEIGHTS)[0]
        name = f"{rng.choice(WORDS).lower()}{first_file + n:0{width}d}.{ext}"
        path = os.path.join(root, where, name)
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        # Now and then a file of 10,000,000 bytes or more, which widens its size field.
        size = rng.randrange(12_000_000, 40_000_000) if n % 997 == 0 else rng.randrange(60_000)
        os.ftruncate(fd, size)
        os.close(fd)
        stamp = BASE_TIME + rng.randrange(600_000_000)
        os.utime(path, (stamp, stamp))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", help="directory to fill (made when missing)")
    parser.add_argument("--parts", type=int, default=10, help="top directories, one part each")
    parser.add_argument("--dirs-per-part", type=int, default=1_000)
    parser.add_argument("--files-per-part", type=int, default=10_000)
    parser.add_argument("--seed", type=int, default=20021221)
    args = parser.parse_args()
    most = args.parts * max(args.dirs_per_part, args.files_per_part)
    if args.parts > 100:
        parser.error("at most 100 parts")
    # A larger tree takes a digit more in every number, so that its names stay unique.
    width = max(NUMBER_WIDTH, len(str(most - 1)))

    os.makedirs(args.root, exist_ok=True)
    for part in range(args.parts):
        make_part(args.root, part, args.dirs_per_part, args.files_per_part, args.seed + part, width)


if __name__ == "__main__":
    main()
