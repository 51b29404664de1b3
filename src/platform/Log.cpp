#include "platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/LogRedaction.h"

namespace vt {
namespace {

struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  std::ofstream file;
  std::string filePath;
  std::size_t maxBytes = 0;
  std::size_t written = 0;
  std::vector<std::vector<LogEntry>*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Info: break;
  }
  return "";
}

void RotateIfNeeded(LogState& s) {
  if (!s.file.is_open() || s.written < s.maxBytes) return;
  s.file.close();
  std::error_code ec;
  std::filesystem::rename(s.filePath, s.filePath + ".1", ec);
  s.file.open(s.filePath, std::ios::out | std::ios::trunc);
  s.written = 0;
}

}  // namespace

namespace {
void Write(LogLevel level, std::string_view raw, bool toStderr) {
  const std::string safe = RedactLogLine(raw);
  const std::string_view line = safe;
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (auto* capture : s.captures) capture->push_back({level, std::string(line)});
  if (toStderr || s.toStderr) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << line << '\n';
    s.file.flush();
    s.written += line.size() + 1;
    RotateIfNeeded(s);
  }
}
}  // namespace

void Log(LogLevel level, std::string_view line) { Write(level, line, false); }

void LogForPlayer(LogLevel level, std::string_view line) { Write(level, line, true); }

void SetLogToStderr(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().toStderr = enabled;
}

bool OpenLogFile(const std::string& dir, std::size_t maxBytes) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.filePath = (std::filesystem::path(dir) / "vantorel.log").string();
  s.maxBytes = maxBytes;
  std::error_code ec;
  s.written = std::filesystem::exists(s.filePath, ec) ? std::filesystem::file_size(s.filePath, ec) : 0;
  s.file.open(s.filePath, std::ios::out | std::ios::app);
  RotateIfNeeded(s);
  return s.file.is_open();
}

void CloseLogFile() {
  std::lock_guard lock(State().mutex);
  State().file.close();
}

ScopedLogCapture::ScopedLogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(&entries_);
}

ScopedLogCapture::~ScopedLogCapture() {
  std::lock_guard lock(State().mutex);
  auto& caps = State().captures;
  std::erase(caps, &entries_);
}

std::vector<LogEntry> ScopedLogCapture::Entries() const {
  std::lock_guard lock(State().mutex);
  return entries_;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
  for (const auto& e : Entries())
    if (e.line.find(fragment) != std::string::npos) return true;
  return false;
}

std::size_t ScopedLogCapture::Count(LogLevel level) const {
  std::size_t n = 0;
  for (const auto& e : Entries()) n += e.level == level;
  return n;
}

}  // namespace vt
