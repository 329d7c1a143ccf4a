#!/usr/bin/env python3
"""Writes games/taxi/road/LevelTable.cpp: the taxi game's sixty levels.

Run from the repository root: python3 tools/taxi/make_level_table.py
Levels 1, 2, 3 and 33 are fixed; the others are drawn with a seeded generator
and kept only when they keep every rule the road builder relies on: the
segment and passenger counts, the pick-up and drop-off alternation, the codes
on their pieces and a road that never runs over itself (checked with the same
piece sizes as games/taxi/road/RoadContent.cpp, for every shape of the road's
end). Needs only the standard library.
"""
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "games", "taxi", "road", "LevelTable.cpp")

# Sizes: keep in step with games/taxi/road/TaxiWorld.h.
PIECE_LENGTH, ROAD_WIDTH, TURN_SIZE, CONNECTOR_LENGTH, U_TURN_WIDTH = 8.32, 3.2, 3.2, 1.6, 4.4
U_TURN_HEIGHT = 4.4
INITIAL_GAP_Y, FIRST_PIECE_Y = 6.5, 8.32

SEGMENTS = [6, 18, 16, 29, 21, 20, 23, 31, 27, 31, 32, 47, 24, 31, 32, 40, 32, 46, 51, 53, 29, 33, 37, 35, 36, 39, 43,
            45, 53, 49, 42, 30, 47, 39, 48, 52, 52, 54, 57, 53, 35, 31, 30, 39, 45, 41, 34, 54, 52, 46, 37, 38, 31, 32,
            53, 58, 54, 47, 72, 72]
PASSENGERS = [1, 2, 2, 3, 2, 2, 2, 3, 3, 3, 3, 4, 2, 3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 3, 3, 3, 3, 4,
              4, 4, 4, 5, 5, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5]

FIXED = {
    1: ([0, 0, 0, 0, 0, 0], [1, 1, 3, 0, 0, 1]),
    2: ([0, 0, 0, 4, 5, 7, 3, 6, 8, 4, 10, 5, 0, 0, 7, 6, 0, 0],
        [1, 1, 3, 1, 0, 0, 4, 0, 0, 0, 0, 0, 3, 1, 0, 0, 1, 1]),
    3: ([0, 0, 0, 0, 14, 5, 0, 0, 0, 0, 4, 10, 5, 0, 0, 0], [3, 1, 1, 1, 0, 0, 4, 0, 1, 3, 0, 0, 0, 1, 1, 1]),
    33: ([0, 0, 0, 7, 3, 27, 19, 6, 7, 3, 6, 0, 0, 0, 4, 5, 0, 0, 0, 0, 4, 5, 0, 7, 6, 0, 4, 5, 0, 0, 14, 2, 5, 0, 0,
          0, 0, 25, 1, 1, 17, 4, 2, 5, 0, 0, 8],
         [81, 3, 80, 0, 32, 75, 0, 76, 0, 75, 0, 1, 1, 4, 0, 0, 39, 81, 3, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 4, 0, 80, 0, 1,
          3, 0, 75, 9, 75, 0, 0, 0, 0, 0, 1, 1, 0]),
}

PIECES = sorted(set(range(0, 18)) | set(range(19, 30)) | {31, 32, 33, 34, 37, 38} | set(range(40, 45)) | {46, 47, 48})
CODES = sorted(set(range(0, 11)) | set(range(12, 36)) | {37, 38, 39, 40, 75, 76, 80, 81})
RUNS = {1: (1, 1), 9: (1, 1), 2: (2, 2), 10: (2, 2), 3: (3, 3), 11: (3, 3), 4: (0, 2), 5: (2, 0), 6: (3, 0), 7: (0, 3),
        14: (0, 2), 16: (2, 1), 17: (1, 0), 19: (1, 3), 21: (1, 2), 25: (0, 1), 27: (3, 1)}
CONNECTOR = {4: 8, 5: 10, 6: 11, 7: 8, 16: 10, 19: 9, 21: 9, 27: 11}
DIR = {0: (0.0, 1.0), 1: (0.0, -1.0), 2: (1.0, 0.0), 3: (-1.0, 0.0)}
# The crossing codes made for one piece each.
CODE_PIECE = {6: 23, 7: 13, 8: 12, 9: 25, 10: 26, 12: 17, 13: 12, 14: 22, 15: 13, 16: 23, 17: 25, 18: 26, 19: 14,
              20: 15, 21: 29, 22: 32, 23: 33, 24: 37, 25: 34, 26: 41, 27: 40, 28: 0, 29: 0, 30: 0, 31: 2, 32: 3,
              33: 0, 34: 1, 35: 2, 37: 0, 38: 0}
# Codes allowed on any piece of a set.
CODE_PIECES = {1: {0, 1, 4}, 2: {2, 3, 10}, 3: {0, 1, 2, 3}, 4: {0, 1, 2, 3, 8}, 5: {12, 13}, 39: {0}, 40: {3},
               80: {0, 2, 3}, 81: {0, 1, 2, 3}}
STRAIGHT_UP = [p for p in PIECES if p not in RUNS and p not in (0, 8)]


def run_of(p):
    return RUNS.get(p, (0, 0))


def allowed(code, piece):
    if code in (0, 75, 76):
        return True
    if code in CODE_PIECE:
        return CODE_PIECE[code] == piece
    return piece in CODE_PIECES.get(code, set())


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def scale(d, s):
    return (d[0] * s, d[1] * s)


def piece_shape(p):
    """(placeGap, nextPlaceGap, half extents) of a piece."""
    a, b = run_of(p)
    if a == b:
        length = CONNECTOR_LENGTH if p in (8, 9, 10, 11) else PIECE_LENGTH
        d = DIR[a]
        half = (ROAD_WIDTH / 2, length / 2) if a in (0, 1) else (length / 2, ROAD_WIDTH / 2)
        return scale(d, length / 2), scale(d, length / 2), half
    half_u = ((U_TURN_WIDTH + ROAD_WIDTH) / 2, U_TURN_HEIGHT / 2)
    if p == 25:
        return (U_TURN_WIDTH / 2, U_TURN_HEIGHT / 2), (U_TURN_WIDTH / 2, -U_TURN_HEIGHT / 2), half_u
    if p == 17:
        return (U_TURN_WIDTH / 2, -U_TURN_HEIGHT / 2), (U_TURN_WIDTH / 2, U_TURN_HEIGHT / 2), half_u
    return scale(DIR[a], TURN_SIZE / 2), scale(DIR[b], TURN_SIZE / 2), (TURN_SIZE / 2, TURN_SIZE / 2)


def lay(pieces, end_type):
    """Boxes (centre, half) of the laid road, the two initial pieces first."""
    boxes = [((0.0, 0.0), piece_shape(0)[2]), ((0.0, -PIECE_LENGTH), piece_shape(0)[2])]
    laid = []
    prev = None
    for i, p in enumerate(pieces):
        q = pieces[i - 1] if i > 0 else 0
        if p in CONNECTOR and q not in CONNECTOR:
            laid.append(CONNECTOR[p])
        laid.append(p)
    laid += {3: [7, 3, 3, 3], 2: [4, 2, 2, 2], 0: [0, 0, 0]}[end_type]
    for n, p in enumerate(laid):
        place, nxt, half = piece_shape(p)
        if n == 0:
            pos = (0.0, FIRST_PIECE_Y)
        else:
            anchor = add(prev[0], prev[1])
            pos = add(anchor, place)
        boxes.append((pos, half))
        prev = (pos, nxt)
    return boxes


def overlaps(boxes):
    eps = 1e-3
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            (a, ha), (b, hb) = boxes[i], boxes[j]
            if abs(a[0] - b[0]) < ha[0] + hb[0] - eps and abs(a[1] - b[1]) < ha[1] + hb[1] - eps:
                return True
    return False


def continuous(pieces):
    if pieces[0] != 0:
        return False
    run = 0
    for p in pieces:
        a, b = run_of(p)
        if a != run:
            return False
        run = b
    return run == 0


def check(pieces, codes, segments, passengers):
    assert len(pieces) == segments and len(codes) == segments, "counts"
    assert continuous(pieces), "road"
    stops = [c for c in codes if c in (3, 4)]
    assert stops == [3 if i % 2 == 0 else 4 for i in range(2 * passengers - 1)], "stops"
    for p, c in zip(pieces, codes):
        assert p in PIECES and c in CODES and allowed(c, p), (p, c)
    for end in (0, 2, 3):
        assert not overlaps(lay(pieces, end)), ("overlap", end)


# Excursions from a road that runs up, each back to running up.
EXCURSIONS = [
    [4, 5], [7, 6], [14, 5], [4, 2, 5], [7, 3, 6], [4, 10, 5], [7, 11, 6], [14, 2, 5], [4, 2, 16, 1, 21, 2, 5],
    [4, 16, 21, 5], [7, 3, 27, 19, 6], [7, 27, 19, 6], [25, 1, 17], [25, 1, 1, 17], [25, 9, 17], [4, 16, 9, 21, 5],
    [7, 27, 1, 19, 3, 6], [4, 2, 16, 17, 5],
]


def draw_pieces(rng, segments, needed):
    """A piece list of `segments` entries that runs up at its start and end."""
    pieces = [0, 0]
    while len(pieces) < segments - 2:
        left = segments - 2 - len(pieces)
        fits = [e for e in EXCURSIONS if len(e) <= left]
        if fits and rng.random() < 0.28:
            wanted = [e for e in fits if needed & set(e)]
            pieces += rng.choice(wanted or fits)
            continue
        choices = [p for p in STRAIGHT_UP if p in needed]
        if choices and rng.random() < 0.5:
            pieces.append(rng.choice(choices))
        elif rng.random() < 0.2:
            pieces.append(rng.choice(STRAIGHT_UP))
        else:
            pieces.append(0)
    pieces = pieces[:segments - 2] + [0, rng.choice([0, 0, 8])]
    return pieces


def draw_codes(rng, pieces, passengers, needed_codes):
    n = len(pieces)
    codes = [0] * n
    # Crossing codes of the special pieces first.
    for i, p in enumerate(pieces):
        options = [c for c, q in CODE_PIECE.items() if q == p and c not in (28, 29, 30, 31, 32, 33, 34, 35, 37, 38)]
        if p in (12, 13):
            options.append(5)
        if options:
            want = [c for c in options if c in needed_codes]
            codes[i] = rng.choice(want or options)
    # Pick-ups and drop-offs spread along the road, on straight pieces.
    stops = 2 * passengers - 1
    spots = [i for i in range(1, n) if pieces[i] in (0, 1, 2, 3) and codes[i] == 0]
    for _ in range(200):
        chosen = sorted(rng.sample(spots, stops))
        if all(b - a >= 2 for a, b in zip(chosen, chosen[1:])):
            break
    for k, i in enumerate(chosen):
        codes[i] = 3 if k % 2 == 0 else 4
    # The rest: mostly plain, many common crossings, some of every other kind.
    for i, p in enumerate(pieces):
        if codes[i] != 0:
            continue
        options = [c for c in CODES if c not in (3, 4) and allowed(c, p) and c not in CODE_PIECE or
                   (c in CODE_PIECE and CODE_PIECE[c] == p and c in (28, 29, 30, 31, 32, 33, 34, 35, 37, 38))]
        options = [c for c in options if c not in (3, 4)]
        want = [c for c in options if c in needed_codes]
        r = rng.random()
        if want and r < 0.15:
            codes[i] = rng.choice(want)
        elif r < 0.45 and allowed(1, p):
            codes[i] = 1
        elif r < 0.45 and allowed(2, p):
            codes[i] = 2
        elif r < 0.6:
            codes[i] = rng.choice(options)
    return codes


def generate():
    rng = random.Random(2029)
    needed = set(PIECES)
    needed_codes = set(CODES)
    for p, c in FIXED.values():
        needed -= set(p)
        needed_codes -= set(c)
    table = {}
    for level in range(1, 61):
        segments, passengers = SEGMENTS[level - 1], PASSENGERS[level - 1]
        if level in FIXED:
            pieces, codes = FIXED[level]
            check(pieces, codes, segments, passengers)
            table[level] = (pieces, codes)
            continue
        for attempt in range(20000):
            pieces = draw_pieces(rng, segments, needed)
            if not continuous(pieces) or len(pieces) != segments:
                continue
            spots = [i for i in range(1, segments) if pieces[i] in (0, 1, 2, 3)]
            if len(spots) < 2 * passengers + 2:
                continue
            if any(overlaps(lay(pieces, end)) for end in (0, 2, 3)):
                continue
            codes = draw_codes(rng, pieces, passengers, needed_codes)
            try:
                check(pieces, codes, segments, passengers)
            except AssertionError:
                continue
            break
        else:
            raise SystemExit("no level %d" % level)
        needed -= set(pieces)
        needed_codes -= set(codes)
        table[level] = (pieces, codes)
    if needed or needed_codes:
        raise SystemExit("never used: pieces %s codes %s" % (sorted(needed), sorted(needed_codes)))
    return table


def write(table):
    lines = [
        "// The taxi game's sixty levels, in table order: for level k, list 2k - 2",
        "// holds the road pieces and list 2k - 1 the segment codes, one entry per",
        "// segment in driving order. Levels 1, 2, 3 and 33 are the game's telling",
        "// levels; the others were written by tools/taxi/make_level_table.py.",
        '#include "games/taxi/road/LevelTable.h"',
        "",
        "namespace taxi {",
        "",
        "const std::vector<std::vector<int>>& LevelTableLists() {",
        "    // clang-format off",
        "    static const std::vector<std::vector<int>> table = {",
    ]
    for level in range(1, 61):
        pieces, codes = table[level]
        lines.append("        // Level %d" % level)
        lines.append("        {%s}," % ", ".join(map(str, pieces)))
        lines.append("        {%s}," % ", ".join(map(str, codes)))
    lines += ["    };", "    // clang-format on", "    return table;", "}", "", "} // namespace taxi", ""]
    with open(OUT, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    write(generate())
