#include "platform/LogRedaction.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace vt {
namespace {

TEST(LogRedactionTest, PasswordsAndControlBytesNeverReachALogLine) {
  const struct {
    const char* line;
    const char* logged;
  } cases[] = {
      {"bucket https://ana:s3cret@example.org/Music/1.mp3 failed", "bucket https://ana:***@example.org/Music/1.mp3 failed"},
      {"two http://a:b@h1/x and ftp://c:d@h2", "two http://a:***@h1/x and ftp://c:***@h2"},
      {"a user without a password http://ana@host/", "a user without a password http://ana@host/"},
      {"a port http://host:8080/a@b", "a port http://host:8080/a@b"},
      {"no address: a:b@c", "no address: a:b@c"},
      {"file \x1b[31mred\x07 name\tok", "file \\x1b[31mred\\x07 name\tok"},
      {"two\nlines", "two\\x0alines"},
      {"Zoë ünïcode stays", "Zoë ünïcode stays"},
      {"C1 \xc2\x9b""31m in UTF-8", "C1 \\xc2\\x9b31m in UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RedactLogLine(c.line), c.logged);
    ScopedLogCapture log;
    LogWarning(c.line);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].line, c.logged);
  }
}

}  // namespace
}  // namespace vt
