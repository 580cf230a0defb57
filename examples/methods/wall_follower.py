#!/usr/bin/env python3
"""Right-hand wall follower: a method of Tobrik's "Vlastný program", written in Python 3.

The robot keeps its right hand on a wall: at every request it goes right if it can, else straight
on, else left, else back. Tobrik sends a request, this program answers with a few "say" lines (the
explanation shown in the memo) and one "move H".

The robot's map carries almost all it needs. Cells the robot has not mapped yet count as free; when
one of them is an obstacle, the move is stopped, the robot stays where it was, now facing the
obstacle, and its map records it. To go on along the same wall the program must remember which way
its hand pointed before that move: the one thing it keeps between requests, forgotten when a new run
begins ("run R" grows).

How to run it and compare it with the built-in methods: the README, section "Vlastná metóda".
The protocol: docs/program-method.md.
"""
import sys

# Headings as the protocol numbers them, and one step in each: x grows east, y grows north.
NORTH, EAST, SOUTH, WEST = 1, 2, 3, 4
STEP = {NORTH: (0, 1), EAST: (1, 0), SOUTH: (0, -1), WEST: (-1, 0)}
WHERE = {NORTH: "na sever", EAST: "na východ", SOUTH: "na juh", WEST: "na západ"}

# Codes of the robot's map: 0 unmapped, 1 free, 2 obstacle, 12 closed off by the dead-end detectors.
BLOCKED = (2, 12)


def right_of(heading):
    return heading % 4 + 1


def left_of(heading):
    return (heading + 2) % 4 + 1


def behind(heading):
    return (heading + 1) % 4 + 1


def read_request():
    """Reads the lines of one request up to "end"; None when Tobrik has closed our input."""
    request = {}
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] in ("run", "step"):  # run R: the run's number; step N: the steps made in it
            request[words[0]] = int(words[1])
        elif words[0] == "robot":  # robot X Y HEADING
            request["robot"] = [int(w) for w in words[1:4]]
        elif words[0] == "map":  # 13 lines follow, the northernmost (y = 12) first
            rows = [sys.stdin.readline().split() for _ in range(13)]
            request["map"] = {(x, 12 - i): int(code) for i, row in enumerate(rows) for x, code in enumerate(row)}
        elif words[0] == "end":
            return request
        # Other lines (goal, cycle, and kinds added in later versions) are not needed here.
    return None


# What the program remembers: the run, and the robot's cell and the hand's heading at the last answer.
memory = {"run": None, "cell": None, "hand": None}


def answer(request):
    x, y, heading = request["robot"]
    if memory["run"] != request["run"]:  # a new run: forget the last one
        memory.update(run=request["run"], cell=None, hand=None)
    # Still on the cell of the last answer: that move was stopped by an obstacle. The hand points
    # where it pointed before, not where the robot now faces.
    hand = memory["hand"] if memory["cell"] == (x, y) else heading

    def free(direction):
        dx, dy = STEP[direction]
        return request["map"].get((x + dx, y + dy), 2) not in BLOCKED

    choices = [
        (right_of(hand), "vpravo je voľno, zabočím doprava"),
        (hand, "vpravo je stena, idem rovno"),
        (left_of(hand), "vpravo aj vpredu je stena, zabočím doľava"),
        (behind(hand), "som v slepej uličke, vrátim sa"),
    ]
    for direction, why in choices:
        if free(direction):
            memory.update(cell=(x, y), hand=hand)
            return [f"say Pravidlo pravej ruky: {why}.", f"say Idem {WHERE[direction]}.", f"move {direction}"]
    return ["give-up Robot je zo všetkých strán obkolesený."]


def main():
    while True:
        request = read_request()
        if request is None:
            return
        # Standard error is for you (a trace, a debug print): the window shows it in "Výstup programu",
        # tobrik-cli prints it as "stderr:" lines. It is never read as an answer.
        x, y, heading = request["robot"]
        print(f"krok {request['step']}: robot na ({x}, {y}), smer {heading}", file=sys.stderr, flush=True)
        for line in answer(request):
            print(line)
        sys.stdout.flush()  # Tobrik waits for the answer: send it now, not when a buffer fills up


if __name__ == "__main__":
    main()
