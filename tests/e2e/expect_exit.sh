#!/usr/bin/env bash
# expect_exit.sh CODE PATTERN -- command...: passes when the command exits with CODE and its
# combined output matches the extended regular expression PATTERN (which may span lines).
set -u
want=$1 pattern=$2
shift 3
output=$("$@" 2>&1)
got=$?
if [ "$got" -ne "$want" ]; then
  printf 'exit code %s, wanted %s; output:\n%s\n' "$got" "$want" "$output"
  exit 1
fi
if ! grep -Ezq -- "$pattern" <<<"$output"; then
  printf 'output does not match /%s/:\n%s\n' "$pattern" "$output"
  exit 1
fi
