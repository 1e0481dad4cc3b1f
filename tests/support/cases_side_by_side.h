// Many slow cases of one check, each a program started and watched, tried
// side by side: every case that broke the rules is reported, in the order
// of the cases, with what broke them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vornula::test {

// `check(n)` for each n of `cases` on `workers` threads: "" where the case
// held, else what broke the rules. `what` names the cases in the report,
// as in "allocation 17 of 820".
template <class Check>
void expect_every_case_holds(const std::vector<long>& cases, unsigned workers,
                             const std::string& what, Check check) {
  std::atomic<std::size_t> next{0};
  std::mutex guard;
  std::vector<std::pair<long, std::string>> broken;
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < cases.size(); i = next++)
        if (std::string why = check(cases[i]); !why.empty()) {
          const std::lock_guard lock(guard);
          broken.emplace_back(cases[i], std::move(why));
        }
    });
  for (std::thread& t : threads) t.join();
  std::sort(broken.begin(), broken.end());
  for (const auto& [n, why] : broken) ADD_FAILURE() << what << " " << n << ": " << why;
  EXPECT_TRUE(broken.empty()) << broken.size() << " of " << cases.size()
                              << " cases broke the rules";
}

}  // namespace vornula::test
