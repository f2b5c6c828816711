#!/bin/sh
# An object server for tests: it edits the file that it is given as a control file tells it.
# "change" copies the replacement over the document; "exit" ends the server. The control file is
# removed once its command is carried out, so that a test can wait for that. It ends by itself when
# the control file's directory goes.
control=$1
replacement=$2
document=$3
while [ -d "$(dirname "$control")" ]; do
  if [ -f "$control" ]; then
    command=$(cat "$control")
    case $command in
      change) cat "$replacement" > "$document.new" && mv "$document.new" "$document" ;;
      exit) rm -f "$control"; exit 0 ;;
    esac
    rm -f "$control"
  fi
  sleep 0.05
done
