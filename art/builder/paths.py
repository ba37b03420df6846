from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"


def output(folder, name):
    (ASSETS / folder).mkdir(exist_ok=True)
    return ASSETS / folder / name
