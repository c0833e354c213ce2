// Precompiled for every source file. Only headers from outside the project belong here.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// Uses the templates that nearly every file needs, so that they are instantiated here, once.
namespace prelude {
inline std::string Warm(std::vector<std::string> list, std::map<std::string, std::string, std::less<>> map,
                        std::unordered_map<std::string, std::string> table, std::vector<std::function<void()>> calls,
                        std::vector<int> numbers, std::optional<std::string> text, glm::mat4 matrix, glm::quat turn) {
  list.push_back(map["a"] + table["a"] + text.value_or(""));
  calls.push_back(calls.front());
  numbers.push_back(1);
  const glm::vec3 point = turn * glm::vec3(glm::inverse(matrix) * matrix * glm::vec4(1));
  return fmt::format("{} {} {} {}", list[0], numbers[0], glm::length(point), std::string_view("a"));
}
}  // namespace prelude
