#!/usr/bin/env bash
# Synthesises the game's sounds with sox into assets/Sounds (mono, 22.05 kHz Ogg Vorbis, small).
# Only needed to change them: the .ogg files are committed. Needs sox with Ogg support
# (Debian: sox libsox-fmt-all).
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/Sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=22050
fmt=(-r $rate -c 1)
ogg() { local in=$1 out=$2; shift 2; sox "$in" -C 3 "$out" "$@"; }  # Vorbis quality 3: a few KB an effect

# A plucked note: sine with a fast attack and an exponential-ish fade.
note() { # file freq length [gain]
  sox -n "${fmt[@]}" "$1" synth "$3" sine "$2" fade q 0.005 "$3" "$3" gain "${4:--6}"
}
bell() { # file freq length: sine + a quiet octave, for a rounder tone
  sox -n "${fmt[@]}" "$tmp/b1.wav" synth "$3" sine "$2" fade l 0.004 "$3" "$3"
  sox -n "${fmt[@]}" "$tmp/b2.wav" synth "$3" sine "$(awk "BEGIN{print $2*2}")" fade l 0.004 "$3" "$3" gain -10
  sox -m "$tmp/b1.wav" "$tmp/b2.wav" "$1" gain -6
}

# Category done: a rising major arpeggio.
bell "$tmp/c1.wav" 523.25 0.12; bell "$tmp/c2.wav" 659.25 0.12; bell "$tmp/c3.wav" 783.99 0.12
bell "$tmp/c4.wav" 1046.5 0.7
sox "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$tmp/c4.wav" "$tmp/cat.wav"
ogg "$tmp/cat.wav" "$out/Category.ogg" reverb 30

# Bubble tap: a short upward blip.
sox -n "${fmt[@]}" "$tmp/bub.wav" synth 0.09 sine 500-1100 fade q 0.003 0.09 0.06 gain -4
ogg "$tmp/bub.wav" "$out/Bubble.ogg"

# A word found: two bright notes.
bell "$tmp/t1.wav" 880 0.14; bell "$tmp/t2.wav" 1318.5 0.4
sox "$tmp/t1.wav" "$tmp/t2.wav" "$tmp/true.wav"
ogg "$tmp/true.wav" "$out/TrueWord.ogg" reverb 20

# Hint: a soft sparkle going down and up.
sox -n "${fmt[@]}" "$tmp/h.wav" synth 0.45 sine 1500-900 sine 2250-1800 remix - fade q 0.01 0.45 0.3 tremolo 18 60 gain -8
ogg "$tmp/h.wav" "$out/Hint.ogg" reverb 30

# Level complete ("wizard"): a little fanfare.
bell "$tmp/w1.wav" 392 0.18; bell "$tmp/w2.wav" 523.25 0.18; bell "$tmp/w3.wav" 659.25 0.18; bell "$tmp/w4.wav" 783.99 0.8
sox "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/w3.wav" "$tmp/w4.wav" "$tmp/wiz.wav"
ogg "$tmp/wiz.wav" "$out/Wizard.ogg" reverb 40

# Button: a dry click.
sox -n "${fmt[@]}" "$tmp/btn.wav" synth 0.05 sine 1200 fade q 0.001 0.05 0.04 gain -6
ogg "$tmp/btn.wav" "$out/Button.ogg"

# Award: coins, a quick run of high notes.
for f in 1318.5 1568 2093; do bell "$tmp/a$f.wav" $f 0.12; done
bell "$tmp/alast.wav" 2637 0.5
sox "$tmp/a1318.5.wav" "$tmp/a1568.wav" "$tmp/a2093.wav" "$tmp/alast.wav" "$tmp/award.wav"
ogg "$tmp/award.wav" "$out/Award.ogg" reverb 25

# Bubble pops: short noise bursts through different band-passes, each with a falling tone.
i=1
for centre in 900 1300 1800 2400; do
  sox -n "${fmt[@]}" "$tmp/pn.wav" synth 0.08 pinknoise fade q 0.001 0.08 0.07 bandpass $centre 2q gain 4
  sox -n "${fmt[@]}" "$tmp/pt.wav" synth 0.08 sine $((centre + 400))-$((centre / 2)) fade q 0.001 0.08 0.07 gain -8
  sox -m "$tmp/pn.wav" "$tmp/pt.wav" "$tmp/pop.wav" norm -3
  ogg "$tmp/pop.wav" "$out/Pop$i.ogg"
  i=$((i + 1))
done

# Music: a gentle 24 s loop (96 bpm, 8 bars of 4 beats): soft pad chords and a music-box melody.
beat=0.625
chords=("261.63 329.63 392" "220 261.63 329.63" "174.61 220 261.63" "196 246.94 293.66")
parts=()
for bar in 0 1 2 3 4 5 6 7; do
  set -- ${chords[$((bar % 4))]}
  len=$(awk "BEGIN{print $beat*4}")
  sox -n "${fmt[@]}" "$tmp/pad$bar.wav" synth "$len" sine "$1" sine "$2" sine "$3" remix - \
    fade t 0.3 "$len" 0.4 gain -20
  parts+=("$tmp/pad$bar.wav")
done
sox "${parts[@]}" "$tmp/pads.wav"
melody=(783.99 659.25 523.25 659.25 880 659.25 523.25 440 698.46 587.33 523.25 440 783.99 587.33 493.88 587.33
        783.99 880 783.99 659.25 880 783.99 659.25 523.25 698.46 659.25 587.33 523.25 587.33 493.88 392 0)
mparts=()
n=0
for f in "${melody[@]}"; do
  if [ "$f" = 0 ]; then
    sox -n "${fmt[@]}" "$tmp/m$n.wav" trim 0 $beat
  else
    sox -n "${fmt[@]}" "$tmp/m$n.wav" synth $beat sine "$f" fade l 0.005 $beat 0.55 gain -18
  fi
  mparts+=("$tmp/m$n.wav")
  n=$((n + 1))
done
sox "${mparts[@]}" "$tmp/melody.wav"
sox -m "$tmp/pads.wav" "$tmp/melody.wav" "$tmp/music.wav" reverb 50 50 80 trim 0 20 norm -8
ogg "$tmp/music.wav" "$out/Music.ogg"

ls -l "$out"
