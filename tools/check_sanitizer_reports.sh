#!/bin/sh
# Fails when the sanitizer runs left any report in the folder given, and
# shows them: a report of a process whose status no test looked at still
# fails make test.
reports="$1"
if [ -n "$(ls -A "$reports" 2>/dev/null)" ]; then
  for f in "$reports"/*; do echo "=== $f"; cat "$f"; done
  echo "Sanitizer reports above: see $reports"
  exit 1
fi
echo "No sanitizer reports."
