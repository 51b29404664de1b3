#pragma once
// The game's debug log: plain lines, at most warning and error beyond info.
// Lines go to stderr and to a rotating file in the data dir once OpenLogFile
// has been called. Tests capture lines with ScopedLogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view line);
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }

// Stderr echo can be silenced (the CLI's JSON output stays clean either way:
// log lines never go to stdout).
void SetLogToStderr(bool enabled);

// A line the player must read even while the log stays off stderr (their
// saved progress was damaged and moved aside): logged, and always on stderr.
void LogForPlayer(LogLevel level, std::string_view line);

// Starts writing to <dir>/vantorel.log; when it exceeds maxBytes it is moved
// to vantorel.log.1 (one old file kept). Returns false if the file cannot be opened.
bool OpenLogFile(const std::string& dir, std::size_t maxBytes = 1 << 20);
void CloseLogFile();

struct LogEntry {
  LogLevel level;
  std::string line;
};

// Collects every line logged while alive (main thread or not).
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view fragment) const;
  std::size_t Count(LogLevel level) const;

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace vt
