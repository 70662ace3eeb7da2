// divebomb-headless: the program on a virtual clock with scripted keys.
#include "platform/headless_host.h"

int main(int argc, char** argv) { return pc::HeadlessMain(argc, argv); }
