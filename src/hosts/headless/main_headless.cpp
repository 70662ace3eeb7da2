// divebomb-headless: the program on a virtual clock with scripted keys.
#include "hosts/headless/headless_main.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  return pc::HeadlessMain(argc, argv, divebomb::ProgramMain, divebomb::DataFileNames());
}
