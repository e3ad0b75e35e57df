#!/usr/bin/env bash
# `make run`: starts the backend on loopback with its seeded embedded store, then the game.
# The client takes over once it is built; until then a bot-vs-bot match plays on the terminal.
set -euo pipefail
build=${BUILD_DIR:-build}
data=${ZELBAR_DATA:-$build/backend-data}
listen=${ZELBAR_LISTEN:-127.0.0.1:5001}

backend=$build/backend/zelbar-backend
if [[ -x $backend ]]; then
    mkdir -p "$data"
    "$backend" admin --data "$data" seed
    "$backend" --listen "$listen" --data "$data" &
    backend_pid=$!
    trap 'kill "$backend_pid" 2>/dev/null; wait "$backend_pid" 2>/dev/null || true' EXIT
    host=${listen%:*}
    port=${listen##*:}
    for _ in $(seq 50); do
        (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null && break
        kill -0 "$backend_pid" 2>/dev/null || { echo "The backend did not start." >&2; exit 1; }
        sleep 0.1
    done
fi

client=$build/client/zelbar
if [[ -x $client ]]; then
    "$client" --backend "ws://$listen/"
else
    "$build/cli/zelbar-cli" play --white "${WHITE:-Easy}" --black "${BLACK:-MonteCarlo}" \
        --show --delay-ms "${DELAY_MS:-400}"
fi
