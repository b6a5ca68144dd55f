#!/usr/bin/env bash
# Installs what is missing, builds the web edition into build-web/ and
# serves it on 127.0.0.1 (PORT, 8080 unless set); the URL is printed.
# build-web/site/ is the whole page: any static web host can serve it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build-web.sh
exec /usr/bin/python3 scripts/serve-web.py build-web/site "${PORT:-8080}"
