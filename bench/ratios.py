#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Ratios of the benchmark pairs <topic>/<case>/kavmor against <topic>/<case>/base.

Each program runs pinned to one core (taskset), three times, with Google
Benchmark's random interleaving so that the two sides of a pair alternate;
a pair's figure is the median of the three processes' CPU times.

  bench/ratios.py [--cpu N] [--runs N] [--filter REGEX] build/bench/bench_sort ...
"""
import argparse
import json
import statistics
import subprocess
import sys


def run_once(program, cpu, regex):
    cmd = ["taskset", "-c", str(cpu), program, "--benchmark_format=json",
           "--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true",
           "--benchmark_report_aggregates_only=true"]
    if regex:
        cmd.append("--benchmark_filter=" + regex)
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            times[b["run_name"]] = b["cpu_time"], b["time_unit"]
    return times


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cpu", type=int, default=2)
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--filter", default="")
    ap.add_argument("programs", nargs="+")
    args = ap.parse_args()
    for program in args.programs:
        samples = {}
        for _ in range(args.runs):
            for name, t in run_once(program, args.cpu, args.filter).items():
                samples.setdefault(name, []).append(t)
        for name in sorted(samples):
            if not name.endswith("/kavmor"):
                continue
            base = name[: -len("kavmor")] + "base"
            if base not in samples:
                continue
            k = statistics.median(t for t, _ in samples[name])
            b = statistics.median(t for t, _ in samples[base])
            unit = samples[name][0][1]
            print(f"{name[: -len('/kavmor')]:45s} base {b:10.4g} {unit:2s} "
                  f"kavmor {k:10.4g} {unit:2s} ratio {k / b:6.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
