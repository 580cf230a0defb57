// Flood fill: a method of Tobrik's "Vlastný program", written in C++.
//
// At every request the program floods the robot's map from the goal (a breadth-first search): each
// cell gets its distance to the goal, counting the cells the robot has not mapped yet as free. The
// robot then moves to the neighbour nearest to the goal. A wrong guess about an unmapped cell costs
// nothing: the move is stopped by the obstacle, the robot's map records it, and the next request
// floods the map anew. Nothing is kept from one request to the next.
//
// The project's build makes it as build/bin/tobrik-flood-fill; on its own:
//     c++ -std=c++17 -O2 flood_fill.cpp -o flood_fill
// How to run it and compare it with the built-in methods: the README, section "Vlastná metóda".
// The protocol: docs/program-method.md.
#include <array>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int Size = 13;   // the map: x and y 0..12, the ring 0 and 12 always obstacle
constexpr int Far = 1000;  // the distance of a cell from which the goal cannot be reached

// Headings as the protocol numbers them (1 north, 2 east, 3 south, 4 west) and one step in each.
constexpr int Dx[5] = {0, 0, 1, 0, -1};
constexpr int Dy[5] = {0, 1, 0, -1, 0};
const char* const Where[5] = {"", "na sever", "na východ", "na juh", "na západ"};

struct Request {
  int x = 0, y = 0, heading = 1;  // the robot
  int goalX = 11, goalY = 11;
  std::array<std::array<int, Size>, Size> map{};  // map[x][y]: 0 unmapped, 1 free, 2 obstacle, 12 closed off
};

// Reads the lines of one request up to "end"; false when Tobrik has closed our input.
bool ReadRequest(Request& r) {
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "robot") {
      words >> r.x >> r.y >> r.heading;
    } else if (kind == "goal") {
      words >> r.goalX >> r.goalY;
    } else if (kind == "map") {
      for (int y = Size - 1; y >= 0; --y)  // the northernmost line (y = 12) comes first
        for (int x = 0; x < Size; ++x) std::cin >> r.map[x][y];
      std::getline(std::cin, line);  // the end of the last line of the map
    } else if (kind == "end") {
      return true;
    }
    // Other lines (run, step, cycle, and kinds added in later versions) are not needed here.
  }
  return false;
}

// The distance of every cell to the goal over the cells that are not blocked; with virtualToo the
// cells closed off by the dead-end detectors (12) block too.
std::array<std::array<int, Size>, Size> Flood(const Request& r, bool virtualToo) {
  std::array<std::array<int, Size>, Size> distance;
  for (auto& column : distance) column.fill(Far);
  auto blocked = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= Size || y >= Size) return true;
    return r.map[x][y] == 2 || (virtualToo && r.map[x][y] == 12);
  };
  std::deque<std::array<int, 2>> queue = {{r.goalX, r.goalY}};
  distance[r.goalX][r.goalY] = 0;
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (int h = 1; h <= 4; ++h) {
      const int nx = x + Dx[h], ny = y + Dy[h];
      if (blocked(nx, ny) || distance[nx][ny] != Far) continue;
      distance[nx][ny] = distance[x][y] + 1;
      queue.push_back({nx, ny});
    }
  }
  return distance;
}

}  // namespace

int main() {
  for (Request r; ReadRequest(r); r = Request()) {
    bool moved = false;
    // The cells closed off by the detectors are avoided while a way around them is left.
    for (bool virtualToo : {true, false}) {
      const auto distance = Flood(r, virtualToo);
      // The neighbour nearest to the goal; among equals the one ahead, so that the robot turns less.
      int best = 0;
      for (int h : {r.heading, 1, 2, 3, 4}) {
        const int d = distance[r.x + Dx[h]][r.y + Dy[h]];
        if (d < Far && (best == 0 || d < distance[r.x + Dx[best]][r.y + Dy[best]])) best = h;
      }
      if (best == 0) continue;
      const int left = distance[r.x + Dx[best]][r.y + Dy[best]];
      std::cout << "say Záplava od cieľa (" << r.goalX << ", " << r.goalY << ") po mape robota, nezmapované "
                << "políčka počítam ako voľné" << (virtualToo ? "." : ", uzavreté detektormi tiež.") << '\n'
                << "say Idem " << Where[best] << ": odtiaľ je to do cieľa " << left
                << (left == 1  ? " krok."
                    : left < 5 ? " kroky."
                               : " krokov.")
                << '\n'
                << "move " << best << std::endl;  // std::endl sends the answer now
      moved = true;
      break;
    }
    if (!moved) std::cout << "give-up Na mape robota nevedie do cieľa žiadna cesta." << std::endl;
  }
  return 0;
}
