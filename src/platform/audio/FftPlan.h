#pragma once
// A real-to-complex FFT of one size (FFTW3 float), owning its plan and its
// aligned buffers. Creating and destroying plans is serialised behind one
// process-wide lock (FFTW's planner is not thread-safe); Execute may run on
// any thread, each plan used by one thread at a time.
#include <complex>
#include <memory>

namespace vt {

class FftPlan {
 public:
  explicit FftPlan(int size);
  ~FftPlan();
  FftPlan(const FftPlan&) = delete;
  FftPlan& operator=(const FftPlan&) = delete;

  int Size() const { return size_; }
  float* Input();                       // Size() real samples, filled by the caller
  const std::complex<float>* Output();  // Size() / 2 + 1 bins after Execute
  void Execute();

 private:
  struct Impl;
  int size_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vt
