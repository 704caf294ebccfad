// Makes the Shut The Box coach's table: both players' chances of winning from the start of every
// round, against the computer and against a person who plays to win, and from the start of every
// second player's turn against a person.
//
//   shutbox_coach_table OUTPUT
#include "games/shutbox/shutbox_coach_table.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace dakto::shutbox;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shutbox_coach_table OUTPUT\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  CoachTable table;
  SolveFrom(table, 0);
  const std::vector<std::uint8_t> bytes = table.Encode();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  const Odds computer = table.RoundStart(Opponent::Computer, 0, 0);
  const Odds person = table.RoundStart(Opponent::Person, 0, 0);
  std::fprintf(stderr, "against the computer: first %.6f, second %.6f, tie %.6f\n", computer.first,
               computer.second, computer.Tie());
  std::fprintf(stderr, "against a person: first %.6f, second %.6f, tie %.6f\n", person.first, person.second,
               person.Tie());
  std::fprintf(stderr, "written in %.1f s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
