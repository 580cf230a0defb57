# Steps east while the robot's map shows the cell east of the robot free or unknown, else north;
# gives up when neither is open.
while IFS= read -r line; do
  case "$line" in
    "robot "*) set -- $line; x=$2; y=$3 ;;
    map) row=12; map= ;;
    end)
      east=$(echo "$map" | awk -v x="$x" -v y="$y" '$1 == 12 - y { print $(x + 3) }')
      north=$(echo "$map" | awk -v x="$x" -v y="$y" '$1 == 11 - y { print $(x + 2) }')
      if [ "$east" -lt 2 ]; then echo "say Na východ."; echo "move 2"
      elif [ "$north" -lt 2 ]; then echo "say Na sever."; echo "move 1"
      else echo "give-up Ani na východ, ani na sever."; fi ;;
    *) if [ -n "$row" ]; then map="$map$((12 - row)) $line
"; row=$((row - 1)); fi ;;
  esac
done
