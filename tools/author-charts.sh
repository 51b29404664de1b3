#!/usr/bin/env bash
# Authors every catalogue song mode's chart with `vantorel chart`:
#   tools/author-charts.sh BUILD_DIR
# reads the songs from assets/catalogue/catalogue.json, finds each rendered
# song in BUILD_DIR/generated (songs/ or bucket/Music/), and writes
# assets/catalogue/charts/<mode id>.txt for modes 0 to 3. Review the diff
# before committing: charts are content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: tools/author-charts.sh BUILD_DIR}
app="$build/vantorel"
python3 - "$root" "$build" "$app" <<'PY'
import json, os, subprocess, sys
root, build, app = sys.argv[1:4]
doc = json.load(open(os.path.join(root, "assets/catalogue/catalogue.json")))
for song in doc["songs"]:
    name = song["fileName"]
    path = next((p for p in (os.path.join(build, "generated/songs", name),
                             os.path.join(build, "generated/bucket/Music", name)) if os.path.exists(p)), None)
    if not path:
        sys.exit(f"song {song['id']}: {name} not rendered in {build}/generated")
    for m, mode in enumerate(song["modes"][:4]):
        text = subprocess.run([app, "chart", path, "--mode", str(m)], check=True,
                              capture_output=True, text=True).stdout.strip()
        out = os.path.join(root, "assets/catalogue", mode["chart"])
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            f.write(text + "\n")
        print(f"{mode['chart']}: {text.count(',') + 1} nodes")
PY
