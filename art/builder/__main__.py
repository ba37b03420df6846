"""Builds the assets named on the command line, or all of them."""

import os
import sys
from concurrent.futures import ThreadPoolExecutor

from . import images, skeletons, sounds


def main(names):
    jobs = [(kind.build, source) for kind in (images, skeletons, sounds) for source in kind.sources()]
    unknown = set(names) - {source.stem for _, source in jobs}
    if unknown:
        sys.exit(f"no source for: {' '.join(sorted(unknown))}")

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        running = {source: pool.submit(build, source) for build, source in jobs if not names or source.stem in names}
    failures = [f"{source.name}: {job.exception()!r}" for source, job in running.items() if job.exception()]
    if failures:
        sys.exit("\n".join(failures))


main(sys.argv[1:])
