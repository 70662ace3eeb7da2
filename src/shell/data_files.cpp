// The data files of the program: the sprites and pictures of the bombing run
// and the explanation picture, for the hosts that look for the data folder.
#include <string>
#include <vector>

#include "pictures/explanation.h"
#include "shell/program.h"
#include "sim/sprite_set.h"

namespace divebomb {

std::vector<std::string> DataFileNames() {
  std::vector<std::string> names;
  for (size_t i = 1; i < SpriteFileNames.size(); ++i) names.emplace_back(SpriteFileNames[i]);
  names.emplace_back(kExplanationPicture);
  return names;
}

}  // namespace divebomb
