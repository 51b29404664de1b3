#include "platform/Xxh3.h"

#include <xxhash.h>

namespace vt {

struct Xxh3Stream::State {
  XXH3_state_t* xxh = XXH3_createState();
  State() { XXH3_64bits_reset(xxh); }
  ~State() { XXH3_freeState(xxh); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
};

Xxh3Stream::Xxh3Stream() : state_(std::make_unique<State>()) {}
Xxh3Stream::~Xxh3Stream() = default;

Xxh3Stream::Xxh3Stream(const Xxh3Stream& other) : state_(std::make_unique<State>()) {
  XXH3_copyState(state_->xxh, other.state_->xxh);
}

Xxh3Stream& Xxh3Stream::operator=(const Xxh3Stream& other) {
  if (this != &other) XXH3_copyState(state_->xxh, other.state_->xxh);
  return *this;
}

void Xxh3Stream::Update(const void* data, std::size_t bytes) {
  if (bytes > 0) XXH3_64bits_update(state_->xxh, data, bytes);
}

std::uint64_t Xxh3Stream::Digest() const { return XXH3_64bits_digest(state_->xxh); }

std::uint64_t Xxh3Of(const void* data, std::size_t bytes) { return XXH3_64bits(bytes > 0 ? data : "", bytes); }

}  // namespace vt
