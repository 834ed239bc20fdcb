#!/usr/bin/env bash
# The block transfers' AND and OR loops must compile to packed operations on SSE2 registers, the form
# every x86-64 machine runs, and in their second form to packed operations on AVX2 registers: finds the
# object file of toolkit/blit.cpp among the toolkit's objects and looks for packed ANDs and ORs on xmm
# registers, and for AVX2 ones on ymm registers, in its code.
set -u
objdump="$1"
shift
object=""
for list in "$@"; do
  IFS=';' read -ra files <<< "$list"
  for f in "${files[@]}"; do
    case "$f" in */blit.cpp.o | */blit.cpp.obj) object="$f" ;; esac
  done
done
if [ -z "$object" ]; then
  echo "no object file of blit.cpp among: $*"; exit 1
fi
code=$("$objdump" -d --no-show-raw-insn "$object")
status=0
for op in and or; do
  if ! grep -Eq "[[:space:]](p${op}|${op}ps)[[:space:]].*%xmm" <<< "$code"; then
    echo "no packed ${op^^} on xmm registers in $object: its ${op^^} loop is not vectorised"
    status=1
  fi
  if ! grep -Eq "[[:space:]](vp${op}|v${op}ps)[[:space:]].*%ymm" <<< "$code"; then
    echo "no packed ${op^^} on ymm registers in $object: its AVX2 ${op^^} loop is not vectorised"
    status=1
  fi
done
exit $status
