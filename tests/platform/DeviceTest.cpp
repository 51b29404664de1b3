#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Device.h"

namespace vt {
namespace {

TEST(Device, LocaleNamesMapToLanguageNames) {
  const struct {
    const char* locale;
    const char* name;
  } cases[] = {
      {"de_DE.UTF-8", "German"},         {"de", "German"},
      {"vi_VN.UTF-8", "Vietnamese"},     {"fr_CA.ISO-8859-1@euro", "French"},
      {"pt-BR", "Portuguese"},           {"EN_us", "English"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"zh-Hant-SG", "ChineseTraditional"}, {"ar_SA", "Arabic"},
      {"nb_NO", "Norwegian"},            {"C", "Unknown"},
      {"POSIX", "Unknown"},              {"", "Unknown"},
      {"xx_YY", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageNameFromLocale(c.locale), c.name) << c.locale;
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Device, SystemLanguageFollowsLocalePrecedence) {
  {
    ScopedEnv all("LC_ALL", "ja_JP.UTF-8"), messages("LC_MESSAGES", "ko_KR.UTF-8"), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(SystemLanguageName(), "Japanese");
  }
  {
    ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "ko_KR.UTF-8"), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(SystemLanguageName(), "Korean");
  }
  {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(SystemLanguageName(), "German");
  }
  {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(SystemLanguageName(), "Unknown");
  }
}

}  // namespace
}  // namespace vt
