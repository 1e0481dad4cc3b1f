// A parameterised test's cases stand in a named table, each case a struct
// whose first member is its name, printed by the struct's PrintTo; each
// test's name ends with its case's.
#pragma once

#include <string>

namespace vornula::test {

// The names INSTANTIATE_TEST_SUITE_P gives the cases of a table.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace vornula::test
