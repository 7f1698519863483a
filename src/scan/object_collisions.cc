#include "scan/object_collisions.h"

#include <algorithm>
#include <unordered_map>

#include "host/text.h"

namespace quillet {

std::vector<ObjectCollision> CollidingObjects(const TQuillet& project) {
  const bool case_counts = project.cOs == "Linux";
  // The selection holds each path once, so every entry of a list is a source of its own.
  std::vector<ObjectCollision> objects;
  std::unordered_map<std::string, std::size_t> position;  // object name -> index in objects
  auto add = [&](const List<std::string>& sources, const List<std::string>& made) {
    const std::size_t count = std::min(sources.Len(), made.Len());
    for (std::size_t i = 1; i <= count; ++i) {
      const std::string& object = made.At(i);
      const auto [at, added] =
          position.try_emplace(case_counts ? object : Lower(object), objects.size());
      if (added) objects.push_back({object, {}});
      objects[at->second].sources.push_back(sources.At(i));
    }
  };
  add(project.aPrgs, project.aObjs);
  add(project.aCs, project.aObjsc);
  std::erase_if(objects, [](const ObjectCollision& entry) { return entry.sources.size() < 2; });
  return objects;
}

}  // namespace quillet
