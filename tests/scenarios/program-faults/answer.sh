# Answers every request with the lines given as its arguments, after writing the request's first
# three lines to its standard error.
while IFS= read -r line; do
  case "$line" in
    run*|step*|robot*) echo "$line" >&2 ;;
    end) for a in "$@"; do printf '%s\n' "$a"; done ;;
  esac
done
