/*
 * Checks Sha256Hex against known digests, then uses it as the reference for Sha256OfFile.
 */
#include "platform/Sha256.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunCommand.h"

namespace vt {
namespace {

// Published test vectors, and lengths on either side of the padding's block edge.
TEST(Sha256, DigestsMatchTheStandardsVectors) {
  struct Case {
    std::string bytes;
    const char* digest;
  };
  // Padding needs one marker byte and eight length bytes. 55 + 1 + 8 = 64 just fills a block,
  // while 56 spills into a second, and 64 leaves a block of padding alone.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
      {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
      {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    EXPECT_EQ(Sha256Hex(c.bytes), c.digest);
  }
}

TEST(Sha256, AFileHashesAsItsBytesAndAMissingFileHasNoDigest) {
  test::ScopedTempDir dir("vt-sha256");
  const std::string bytes(200000, '\x7f');
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the file is hashed.
  std::ofstream(dir.path() / "f", std::ios::binary) << bytes;
  EXPECT_EQ(Sha256OfFile(dir.path() / "f"), Sha256Hex(bytes));
  EXPECT_FALSE(Sha256OfFile(dir.path() / "absent"));
}

}  // namespace
}  // namespace vt
