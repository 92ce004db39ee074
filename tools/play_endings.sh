#!/usr/bin/env bash
# Plays the whole story as a player would, through the driver: each man to each of his three
# endings by always taking the same choice; each once more from the start with kills after every
# save and now and then, going on by Continue; and each once more with 20,000 random inputs in the
# middle of his story, after which he plays on to its end. Each play has a seed of its own, SEED
# and the ones after it, so that a run tries several. The plays run side by side; each prints how
# long it took, and one that stops prints where it stopped and its seed, and fails the whole.
# VIRIR_JOBS caps how many play at once (default: all of them).
#
#   tools/play_endings.sh DRIVER [SEED]
set -uo pipefail

driver=${1:?usage: tools/play_endings.sh DRIVER [SEED]}
seed=${2:-1}
out=$(mktemp -d)

# name, then the driver's commands, split by "; "
plays=(
  "zududi-A|play 1 until ev1_0680 lean 0"
  "zududi-B|play 1 until ev1_0681 lean 1"
  "zududi-C|play 1 until ev1_0682 lean 2"
  "duv-A|play 2 until ev2_0680 lean 0"
  "duv-B|play 2 until ev2_0681 lean 1"
  "duv-C|play 2 until ev2_0682 lean 2"
  "zududi-restarts|play 1 until ev1_0695 restarts"
  "duv-restarts|play 2 until ev2_0695 restarts"
  "zududi-monkey|play 1 until ev1_0301; monkey 20000; play 1 until ev1_0695"
  "duv-monkey|play 2 until ev2_0200; monkey 20000; play 2 until ev2_0695"
)

play() {
  local name=$1 seed=$2 command=$3 start status=0
  mkdir -p "$out/$name"
  start=$(date +%s)
  printf '%s\n' "${command//; /$'\n'}" |
    "$driver" --home "$out/$name" --seed "$seed" >"$out/$name.log" 2>&1 || status=$?
  printf '%s %s %s %s\n' "$status" "$(($(date +%s) - start))" "$seed" "$command" \
    >"$out/$name.result"
}

at_once=${VIRIR_JOBS:-${#plays[@]}}
for i in "${!plays[@]}"; do
  entry=${plays[$i]}
  while (($(jobs -rp | wc -l) >= at_once)); do wait -n || true; done
  play "${entry%%|*}" "$((seed + i))" "${entry#*|}" &
done
wait

failed=0
for entry in "${plays[@]}"; do
  name=${entry%%|*}
  read -r status seconds play_seed command <"$out/$name.result"
  if [[ $status == 0 ]]; then
    printf 'play: %-16s %4d s  %s\n' "$name" "$seconds" "$(grep '^play: passed' "$out/$name.log" | tail -n 1)"
  else
    failed=1
    printf 'play: %-16s %4d s  FAILED (seed %s): %s\n' "$name" "$seconds" "$play_seed" "$command"
    # The story's last moves, then the driver's account of where it stopped.
    grep '^play: ' "$out/$name.log" | tail -n 5 | sed 's/^/    /'
    grep -v '^play: ' "$out/$name.log" | sed 's/^/    /'
  fi
done
# A failed play keeps its folder: its saves and the screenshot of where it stopped.
if ((failed)); then
  printf 'play: the plays are kept in %s\n' "$out"
else
  rm -rf "$out"
fi
exit "$failed"
