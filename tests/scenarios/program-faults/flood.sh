# Answers with 101 say lines.
while IFS= read -r line; do
  [ "$line" = end ] || continue
  i=0
  while [ $i -le 100 ]; do echo "say $i"; i=$((i + 1)); done
  echo "move 1"
done
