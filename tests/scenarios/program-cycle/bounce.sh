# Steps east and back west for ever, until a request says that the robot cycles: then it gives up.
while IFS= read -r line; do
  case "$line" in
    cycle) cycle=1 ;;
    "robot "*) set -- $line; x=$2 ;;
    end)
      if [ -n "$cycle" ]; then
        echo "say Robot sa zacyklil."
        echo "give-up Zacyklil som sa."
        cycle=
      elif [ "$x" = 1 ]; then
        echo "move 2"
      else
        echo "move 4"
      fi ;;
  esac
done
