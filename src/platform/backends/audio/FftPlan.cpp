#include "platform/audio/FftPlan.h"

#include <fftw3.h>

#include <cassert>
#include <mutex>

namespace vt {
namespace {
std::mutex& PlannerMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

struct FftPlan::Impl {
  float* in = nullptr;
  fftwf_complex* out = nullptr;
  fftwf_plan plan = nullptr;
};

FftPlan::FftPlan(int size) : size_(size), impl_(std::make_unique<Impl>()) {
  assert(size > 0 && "FFT size must be positive");
  std::lock_guard lock(PlannerMutex());
  impl_->in = fftwf_alloc_real(static_cast<std::size_t>(size));
  impl_->out = fftwf_alloc_complex(static_cast<std::size_t>(size / 2 + 1));
  // ESTIMATE keeps plans (and so results) identical from run to run.
  impl_->plan = fftwf_plan_dft_r2c_1d(size, impl_->in, impl_->out, FFTW_ESTIMATE);
}

FftPlan::~FftPlan() {
  std::lock_guard lock(PlannerMutex());
  if (impl_->plan) fftwf_destroy_plan(impl_->plan);
  fftwf_free(impl_->out);
  fftwf_free(impl_->in);
}

float* FftPlan::Input() { return impl_->in; }

const std::complex<float>* FftPlan::Output() { return reinterpret_cast<const std::complex<float>*>(impl_->out); }

void FftPlan::Execute() { fftwf_execute(impl_->plan); }

}  // namespace vt
