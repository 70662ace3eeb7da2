// A fresh machine for one piece of work: a virtual clock, no keys, no screen
// shown and nothing recorded; used for long series of flights.
#pragma once

#include <functional>
#include <string>

namespace pc {

// Builds a quiet host and a machine with the data folder, binds the machine,
// runs body and unbinds it again. A wait for a key that will never come ends
// body as a closed window does (ProgramExit).
void OnFreshMachine(const std::string& data_dir, const std::function<void()>& body);

}  // namespace pc
