#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every include of the program's own code names its folder and stays within the
# layers that folder may use (docs/ARCHITECTURE.md draws them), and that no Qt header is
# included below qt/. Prints each include that breaks a rule and fails; prints one line and
# succeeds when none does. Usage: check-layers.sh [ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each folder may include besides itself: the layers below it, transitively.
declare -A USES=(
  [files]=""
  [output]=""
  [clock]="files output"
  [solar]="clock files output"
  [places]="files output"
  [horizon]="solar files output"
  [irradiance]="solar clock horizon files output"
  [sky]="solar output"
  [chart]="sky solar clock horizon files output"
  [photo]="sky horizon solar clock files output"
  [report]="chart irradiance sky solar clock horizon files output"
  [cli]="report photo places chart irradiance sky solar clock horizon files output"
  [qt]="report photo chart irradiance sky solar clock horizon files output"
  [ui]="qt cli report photo places chart irradiance sky solar clock horizon files output"
  [testsupport]="chart sky solar clock horizon files output"
)
# Folders whose code may include Qt; cli/main.cpp, helivar-chart's main block, draws through qt/.
QT_FOLDERS=" qt ui "
PROGRAM_MAINS=" cli/main.cpp "

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

for folder in "${!USES[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r file; do
    allowed=" $folder ${USES[$folder]} "
    qt_ok=0
    [[ "$QT_FOLDERS" == *" $folder "* ]] && qt_ok=1
    if [[ "$PROGRAM_MAINS" == *" $file "* ]]; then
      allowed="$allowed qt "
      qt_ok=1
    fi
    n=0
    while IFS= read -r line; do
      n=$((n + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
      kind="${BASH_REMATCH[1]}" name="${BASH_REMATCH[2]}"
      if [ "$kind" = "<" ]; then
        if [ $qt_ok -eq 0 ] && [[ "$name" =~ ^Q[A-Za-z]*(/|$) || "$name" =~ ^Qt ]]; then
          fault "$file:$n: includes the Qt header <$name>; Qt belongs to qt/ and above"
        fi
        continue
      fi
      if [[ "$name" != */* ]]; then
        fault "$file:$n: includes \"$name\" without its folder (\"FOLDER/$name\")"
        continue
      fi
      top="${name%%/*}"
      if [[ "$allowed" != *" $top "* ]]; then
        fault "$file:$n: includes \"$name\", above the layer of $folder/"
      fi
    done < "$file"
  done < <(git ls-files "$folder/*.cpp" "$folder/*.h" 2>/dev/null || find "$folder" -name '*.cpp' -o -name '*.h')
done

if [ $faults -gt 0 ]; then
  echo "check-layers: $faults include(s) out of place" >&2
  exit 1
fi
echo "check-layers: every include within its layers"
