#!/usr/bin/env bash
# Makes every music clip and sound effect of the client with sox, into the folder given.
# Each clip starts at once (no lead-in silence) and is normalised below full scale.
set -euo pipefail
out=${1:?usage: make_sounds.sh OUTPUT_DIR}
rate=22050
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/BGM" "$out/SFX/Common" "$out/SFX/Title" "$out/SFX/Match/DiceMove"

tone() { # tone FILE SECONDS SYNTH-ARGS... : one shaped note
    local file=$1 seconds=$2
    shift 2
    sox -n -r $rate -c 1 -b 16 "$file" synth "$seconds" "$@" fade q 0.005 "$seconds" 0.04
}

finish() { # finish INPUT OUTPUT : peak at -1 dBFS, 16-bit mono
    sox "$1" -r $rate -c 1 -b 16 "$2" gain -n -1
}

sequence() { # sequence OUTPUT NOTE-SECONDS VOICE NOTE... : notes played one after another
    local output=$1 seconds=$2 voice=$3
    shift 3
    local parts=() i=0
    for note in "$@"; do
        tone "$work/n$i.wav" "$seconds" "$voice" "$note"
        parts+=("$work/n$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$output"
}

effect() { # effect NAME SECONDS SYNTH-ARGS...
    local name=$1
    shift
    tone "$work/e.wav" "$@"
    finish "$work/e.wav" "$out/$name.wav"
}

melody_effect() { # melody_effect NAME NOTE-SECONDS VOICE NOTE...
    local name=$1
    shift
    sequence "$work/m.wav" "$@"
    finish "$work/m.wav" "$out/$name.wav"
}

effect "SFX/Common/Switch sounds 2" 0.06 sine 1800
melody_effect SFX/Title/match-found 0.09 pluck C5 E5 G5 C6
effect SFX/Match/start-count 0.15 sine 880
melody_effect SFX/Match/match-start 0.12 pluck G4 C5 E5 G5
effect SFX/Match/touch-token 0.05 triangle 1200
effect SFX/Match/put-token1 0.12 sine 300:120
melody_effect SFX/Match/win 0.12 pluck C5 E5 G5 C6 E6
melody_effect SFX/Match/lose 0.16 pluck A4 F4 D4 A3
melody_effect SFX/Match/draw 0.18 pluck E4 E4
melody_effect SFX/Match/perfect-game 0.08 pluck C5 D5 E5 G5 C6 E6 G6 C7
effect SFX/Match/grade-up 0.4 sine 500:1500
effect SFX/Match/grade-down 0.4 sine 1500:500
effect SFX/Match/DiceMove/teleport 0.3 sine 400:2000

music() { # music NAME NOTE-SECONDS MELODY... -- BASS...
    local name=$1 seconds=$2
    shift 2
    local lead=() bass=()
    while [[ $1 != -- ]]; do lead+=("$1"); shift; done
    shift
    bass=("$@")
    sequence "$work/lead.wav" "$seconds" pluck "${lead[@]}"
    sequence "$work/bass.wav" "$(awk "BEGIN { print $seconds * 4 }")" triangle "${bass[@]}"
    sox -m -v 0.7 "$work/lead.wav" -v 0.4 "$work/bass.wav" "$work/mix.wav"
    finish "$work/mix.wav" "$out/BGM/$name.wav"
}

music title 0.25 C5 E5 G5 E5 A4 C5 E5 C5 F4 A4 C5 A4 G4 B4 D5 B4 \
    C5 E5 G5 C6 A4 C5 E5 A5 F4 A4 C5 F5 G4 B4 D5 G5 -- C3 A2 F2 G2 C3 A2 F2 G2
music searching 0.25 D5 A4 F5 A4 D5 A4 E5 A4 C5 G4 E5 G4 C5 G4 D5 G4 \
    D5 A4 F5 A4 D5 A4 G5 A4 C5 G4 E5 G4 C5 G4 B4 G4 -- D3 C3 D3 C3 D3 C3 D3 C3
music match 0.2 E5 G5 A5 G5 E5 D5 C5 D5 E5 G5 A5 C6 A5 G5 E5 D5 \
    C5 E5 G5 E5 D5 F5 A5 F5 E5 G5 B5 G5 C6 G5 E5 C5 -- A2 F2 C3 G2 A2 F2 C3 G2
