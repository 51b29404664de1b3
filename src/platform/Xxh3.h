#pragma once
// XXH3, 64 bits (libxxhash behind it): a fast hash of byte content for
// telling files and cached results apart, not for security. The digest does
// not depend on how the bytes were split across Update calls.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vt {

class Xxh3Stream {
 public:
  Xxh3Stream();
  ~Xxh3Stream();
  Xxh3Stream(const Xxh3Stream& other);
  Xxh3Stream& operator=(const Xxh3Stream& other);

  void Update(const void* data, std::size_t bytes);
  std::uint64_t Digest() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

std::uint64_t Xxh3Of(const void* data, std::size_t bytes);

}  // namespace vt
