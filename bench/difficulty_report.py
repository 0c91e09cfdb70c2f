#!/usr/bin/env python3
"""How hard each stage plays, measured with scripted players.

Stage-select runs (power 4, shield 0, rank 0, loadout 000) of every stage on
the chosen levels, flown by three kinds of player:
  - the built-in pilot (--autopilot);
  - a still craft that holds shot and never moves;
  - wanderers that hold shot and change direction every 20 to 60 frames, their
    key presses generated from a seed by this script's own generator and fed
    through --input-script.
Every run ends at game over, at the stage's clear, or at the frame limit.

For each stage and level, a Markdown table row:
  bullets/1000   enemy bullets fired per 1000 frames of the pilot's flight
                 through the stage
  first 1500     enemy bullets fired in the first 1500 frames, the still craft
                 made invincible (the stage's opening, whoever flies)
  pilot          how the pilot's stage ended, its frames, hits taken and
                 the frame of its first hit
  still          the still craft's first hit and frames survived
  first hit      the wanderers' median frame of their first hit
  survived       the wanderers' median frames survived (to game over)
  hits/1000      the wanderers' hits per 1000 frames
  quiet          the longest stretch before the warning, in frames, in which
                 the map creates no enemy and no set piece other than an item
                 carrier (the wait for a mid-boss to fall aside), in the
                 pilot's invincible flight

The first hit is found exactly: the same run made invincible plays the same
frames up to the hit, so the frame where the two runs' checksums part is the
frame of the hit.

  bench/difficulty_report.py [--build DIR] [--levels 1,3] [--stages 1-7]
                             [--seeds 1-5] [--quick] [--jobs 2]
--quick measures the wanderers' survival only (no invincible twins, no pilot).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVEL_NAMES = {0: "easy", 1: "normal", 2: "hard", 3: "insane"}
FRAME_LIMIT = 20000
OPENING = 1500
ITEM_CARRIERS = {30, 31, 34}  # set pieces that bring items, nothing else
# The mid-boss rows of the stages with two halves (in stage 6 the twins and their
# call for reinforcements): after them the map waits
# for the mid-boss to fall.
MIDBOSS_CODES = {1: {15}, 2: {15}, 3: {115}, 6: {15, 16, 17}}
WARNING = 100025


def number_list(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        elif part:
            out.append(int(part))
    return out


class Mixer:
    """A small generator of our own (xorshift64*), so that a wanderer's flight
    depends on its seed only."""

    def __init__(self, seed):
        self.state = (seed * 0x9E3779B97F4A7C15 + 0x2545F4914F6CDD1D) & (2**64 - 1) or 1

    def next(self):
        x = self.state
        x ^= (x >> 12)
        x ^= (x << 25) & (2**64 - 1)
        x ^= (x >> 27)
        self.state = x
        return ((x * 0x2545F4914F6CDD1D) & (2**64 - 1)) >> 32

    def below(self, n):
        return self.next() % n


# Eight directions and standing still, as arrow keys held.
DIRECTIONS = [(), ("UP",), ("DOWN",), ("LEFT",), ("RIGHT",), ("UP", "LEFT"),
              ("UP", "RIGHT"), ("DOWN", "LEFT"), ("DOWN", "RIGHT")]


def wanderer_script(seed, frames=FRAME_LIMIT):
    rand = Mixer(seed)
    lines = ["0 Z down"]
    held = ()
    frame = 0
    while frame < frames:
        want = DIRECTIONS[rand.below(len(DIRECTIONS))]
        for key in held:
            if key not in want:
                lines.append(f"{frame} {key} up")
        for key in want:
            if key not in held:
                lines.append(f"{frame} {key} down")
        held = want
        frame += 20 + rand.below(41)
    return "\n".join(lines) + "\n"


class Runner:
    def __init__(self, build, root):
        self.exe = os.path.join(build, "korvane")
        self.root = root

    def run(self, stage, level, player, invincible=False, frames=FRAME_LIMIT, stop_at_next_stage=False):
        args = [self.exe, "--headless", "--root", self.root, "--stage", str(stage), "--power", "4",
                "--shield", "0", "--rank", "0", "--loadout", "000", "--difficulty", str(level),
                "--frames", str(frames), "--stats", "--checksum-every", "1"]
        if player == "pilot":
            args.append("--autopilot")
        else:
            args += ["--input-script", player]
        if invincible:
            args.append("--invincible")
        # A stage-select run goes on into the next stage once the stage is
        # clear; the stage's own frames end with the next stage's first row.
        proc = subprocess.Popen(args + ["--log-spawns"], stdout=subprocess.PIPE, text=True)
        result = {"checksums": [], "spawns": [], "bullets": 0, "next_stage": None}
        for line in proc.stdout:
            words = line.split()
            if not words:
                continue
            if words[0] == "frame" and len(words) == 4 and words[2] == "checksum":
                result["checksums"].append(words[3])
            elif words[0] == "frames":
                fields = dict(zip(words[0::2], words[1::2]))
                result["frames"] = int(fields["frames"])
                result["end"] = fields["end"]
            elif words[0] == "stats":
                fields = dict(zip(words[3::2], words[4::2]))
                if int(words[2]) == stage:
                    result["bullets"] = int(fields["bullets_fired"])
                    result["hits"] = int(fields["hits_taken"])
            elif words[0] == "spawn":
                fields = dict(zip(words[1::2], words[2::2]))
                if int(fields["stage"]) != stage:
                    if result["next_stage"] is None:
                        result["next_stage"] = len(result["checksums"])
                        if stop_at_next_stage:
                            proc.kill()
                            break
                    continue
                result["spawns"].append((int(fields["frame"]), int(fields["code"]), "dropped" in words))
        proc.stdout.close()
        proc.wait()
        if result["next_stage"] is not None:
            result["frames"] = result["next_stage"]
            result["end"] = "StageClear"
        return result


def first_parting(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i + 1
    return None


def quiet_stretch(stage, spawns):
    """The longest run of frames before the warning in which the map creates
    no enemy and no set piece other than an item carrier. A mid-boss row ends
    a stretch and the wait for the mid-boss to fall starts none."""
    longest = 0
    last = 0
    for frame, code, dropped in spawns:
        kind = code % 1000 if 1000 <= code < 100000 else code
        if code != WARNING and (dropped or kind in ITEM_CARRIERS):
            continue
        if last is not None:
            longest = max(longest, frame - last)
        if code == WARNING:
            break
        last = None if kind in MIDBOSS_CODES.get(stage, ()) else frame
    return longest


def median(values):
    return int(statistics.median(values)) if values else None


def measure(runner, pool, stage, level, seeds, scripts, still, quick):
    row = {"stage": stage, "level": level}
    def pair(player):
        died = runner.run(stage, level, player)
        if quick:
            return died, None
        limit = died["frames"]
        twin = runner.run(stage, level, player, invincible=True, frames=limit)
        return died, first_parting(died["checksums"], twin["checksums"])

    def pilot_pair():
        # The invincible flight first: where the next stage begins gives the
        # stage's length and the limit of the flight open to hits.
        twin = runner.run(stage, level, "pilot", invincible=True, stop_at_next_stage=True)
        died = runner.run(stage, level, "pilot", frames=twin["frames"] + 1000)
        return died, first_parting(died["checksums"], twin["checksums"]), quiet_stretch(stage, twin["spawns"])

    jobs = {seed: pool.submit(pair, scripts[seed]) for seed in seeds}
    if not quick:
        pilot_job = pool.submit(pilot_pair)
        still_job = pool.submit(pair, still)
        opening_job = pool.submit(runner.run, stage, level, still, True, OPENING)
    wander = {seed: jobs[seed].result() for seed in seeds}
    frames = [r["frames"] for r, _ in wander.values()]
    row["survived"] = median(frames)
    row["survived_all"] = sorted(frames)
    if not quick:
        row["first_hit"] = median([h for _, h in wander.values() if h is not None])
        total = sum(frames)
        row["hits_rate"] = round(1000 * sum(r["hits"] for r, _ in wander.values()) / total, 2)
        pilot, pilot_hit, row["quiet"] = pilot_job.result()
        row["bullets_rate"] = round(1000 * pilot["bullets"] / pilot["frames"])
        row["pilot"] = f'{pilot["end"]} {pilot["frames"]}, {pilot["hits"]} hits' + (
            f" (first {pilot_hit})" if pilot_hit else "")
        still_run, still_hit = still_job.result()
        row["still"] = f'{still_hit} / {still_run["frames"]}'
        opening = opening_job.result()
        row["opening"] = opening["bullets"]
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(HERE, "build"))
    parser.add_argument("--levels", default="1,3")
    parser.add_argument("--stages", default="1-7")
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--quick", action="store_true")
    opts = parser.parse_args()
    levels, stages, seeds = number_list(opts.levels), number_list(opts.stages), number_list(opts.seeds)

    with tempfile.TemporaryDirectory() as root:
        os.symlink(os.path.join(os.path.abspath(opts.build), "data"), os.path.join(root, "data"))
        scripts = {}
        for seed in seeds:
            scripts[seed] = os.path.join(root, f"wanderer{seed}.txt")
            with open(scripts[seed], "w") as f:
                f.write(wanderer_script(seed))
        still = os.path.join(root, "still.txt")
        with open(still, "w") as f:
            f.write("0 Z down\n")
        runner = Runner(opts.build, root)
        # Runs queue two deep in the pool; each stage's rows are gathered in turn.
        with ThreadPoolExecutor(max_workers=opts.jobs) as pool, ThreadPoolExecutor(max_workers=2) as outer:
            rows = [outer.submit(measure, runner, pool, stage, level, seeds, scripts, still, opts.quick)
                    for level in levels for stage in stages]
            rows = [r.result() for r in rows]

    print(f"Wanderer seeds {opts.seeds}; power 4, shield 0, rank 0, loadout 000.")
    print()
    if opts.quick:
        print("| level | stage | survived (median) | survived (each) |")
        print("|---|---|---|---|")
        for r in rows:
            print(f'| {LEVEL_NAMES[r["level"]]} | {r["stage"]} | {r["survived"]} | {" ".join(map(str, r["survived_all"]))} |')
        return
    print("| level | stage | bullets / 1000 frames | bullets, first 1500 frames | first hit (median) | "
          "survived (median) | hits / 1000 frames | still craft: first hit / survived | pilot | quiet before warning |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        print(f'| {LEVEL_NAMES[r["level"]]} | {r["stage"]} | {r["bullets_rate"]} | {r["opening"]} | {r["first_hit"]} | '
              f'{r["survived"]} | {r["hits_rate"]} | {r["still"]} | {r["pilot"]} | {r["quiet"]} |')


if __name__ == "__main__":
    sys.exit(main())
