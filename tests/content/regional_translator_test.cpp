// The regional translator: the region and source codes it chooses and what a scene part's
// labels become for each, words in no row, an object with a label and a picture, the objects
// shown only in or outside China, the loading notice shown once a run, the regional picture
// lookup and the term file's bad lines.
#include <gtest/gtest.h>

#include <string>

#include "content/chinese_show.h"
#include "content/guoneishow.h"
#include "content/item_transalte.h"
#include "content/language_config.h"
#include "content/language_manager.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ad_manager.h"

namespace {

// Each test gets its own host, and tear-down empties the world while that host is still alive.
class Translator : public testing::Test {
 protected:
  void SetUp() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }
  void TearDown() override { host.world().UnloadAll(); }
  // Sets up one region choice. The ADManager object is created first, and OnCreate is called by
  // hand only after both flags are set, so the choice is made from these values and not from the
  // defaults. Tests must call this before they use LanguageManager::_instance.
  void Region(bool china, bool chineseScenes) {
    ADManager& bridge = host.world().CreateObject("ADManager").AddComponent<ADManager>();
    bridge.isGuoNei = china;
    engine::Object& o = host.world().CreateObject("LanguageManager");
    auto& translator = o.AddComponent<LanguageManager>();
    translator.isChinese = chineseScenes;
    translator.OnCreate();
  }
  engine::Text& Label(engine::Object& parent, const std::string& text) {
    auto& label = host.world().CreateObject("Label", &parent).AddComponent<engine::Text>();
    label.text = text;
    return label;
  }
  engine::TestHost host;
};

}  // namespace

// One combination of region and scene language. In the log text the first number is the region and
// the second is the language the scenes are written in, 1 for Chinese and 2 for English.
struct RegionCase {
  const char* name;
  bool china;
  bool chineseScenes;
  int region;
  const char* log;
  const char* pause;    // what "PAUSE" written in the scene becomes
  const char* zanting;  // what "暂停" written in the scene becomes
};

class Regions : public Translator, public testing::WithParamInterface<RegionCase> {};

// Labels change only when the two numbers in the log differ. With "1+2" the English "PAUSE"
// becomes "暂停" and a label already in Chinese stays; with "2+1" it is the other way round; "1+1"
// and "2+2" change nothing.
TEST_P(Regions, LabelsTakeTheRegionsTermOnlyWhenItsLanguageDiffers) {
  const RegionCase& c = GetParam();
  Region(c.china, c.chineseScenes);
  EXPECT_EQ(c.region, LanguageManager::getLanguageType());
  engine::Object& part = host.world().CreateObject("Canvas");
  engine::Text& english = Label(part, "PAUSE");
  engine::Text& chinese = Label(part, "暂停");
  // This label hangs under another label, one level deeper than the rest, and its words match no
  // term, so they must come through unchanged.
  engine::Text& other = Label(english.object(), "Level 3");
  LanguageManager::_instance->changeTextPart(part);
  EXPECT_TRUE(host.log().Contains(c.log));
  EXPECT_EQ(c.pause, english.text);
  EXPECT_EQ(c.zanting, chinese.text);
  EXPECT_EQ("Level 3", other.text);
}

// The last argument builds each test's name from the case. GoogleTest accepts only letters, digits
// and underscores there and needs the names to be unique, so a new case must follow that.
INSTANTIATE_TEST_SUITE_P(
    Choices, Regions,
    testing::Values(RegionCase{"elsewhere_english_scenes", false, false, 2, "2+2", "PAUSE", "暂停"},
                    RegionCase{"china_english_scenes", true, false, 1, "1+2", "暂停", "暂停"},
                    RegionCase{"china_chinese_scenes", true, true, 1, "1+1", "PAUSE", "暂停"},
                    RegionCase{"elsewhere_chinese_scenes", false, true, 2, "2+1", "PAUSE",
                               "PAUSE"}),
    [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

// China with English scenes is a pair that translates, so "Skip" must change while the sprite on
// the same object keeps its name.
TEST_F(Translator, AnObjectWithALabelAndAPictureGetsOnlyItsLabelTranslated) {
  Region(true, false);
  engine::Object& part = host.world().CreateObject("Canvas");
  engine::Text& label = Label(part, "Skip");
  auto& picture = label.object().AddComponent<engine::Image>();
  picture.sprite = "comic_skip";
  LanguageManager::_instance->changeText();
  EXPECT_EQ("跳过", label.text);
  EXPECT_EQ("comic_skip", picture.sprite);
  // A picture with no regional version keeps its own.
  EXPECT_EQ("", LanguageManager::RegionalPicture("comic_skip"));
}

// Chinese_show is left at its default on one object and set to english_show on the other, so in
// China the first stays active and the second is switched off.
TEST_F(Translator, ObjectsShownByRegionAndTheLoadingNoticeOncePerRun) {
  Region(true, false);
  engine::Object& onlyChina = host.world().CreateObject("OnlyChina");
  onlyChina.AddComponent<Chinese_show>();
  engine::Object& notChina = host.world().CreateObject("NotChina");
  notChina.AddComponent<Chinese_show>().chinaShow = Chinese_show::showType::english_show;
  engine::Object& notice = host.world().CreateObject("Notice");
  notice.SetActive(false);
  engine::Object& first = host.world().CreateObject("First");
  first.AddComponent<guoneishow>().loading = &notice;
  host.RunFrames(1);
  EXPECT_TRUE(onlyChina.activeSelf());
  EXPECT_FALSE(notChina.activeSelf());
  EXPECT_TRUE(notice.activeSelf());
  // The notice is hidden by hand before a second component gets its frame. It must stay hidden,
  // which shows that the memory of having shown it outlives a single guoneishow component.
  notice.SetActive(false);
  host.world().CreateObject("Second").AddComponent<guoneishow>().loading = &notice;
  host.RunFrames(1);
  EXPECT_FALSE(notice.activeSelf());

  engine::Object& item = host.world().CreateObject("Item");
  item.AddComponent<engine::Text>().text = "MARROWFALL";
  item.AddComponent<ItemTransalte>().transstr = "骨头秋收";
  host.RunFrames(1);
  EXPECT_EQ("骨头秋收", item.GetComponent<engine::Text>()->text);
}

TEST(TermTable, BadLinesAreNamedAndSkipped) {
  std::vector<std::string> errors;
  const auto rows = LanguageConfig::Parse(
      "# terms\nversion\tCHINESE\tENGLISH\n1.0\t暂停\tPAUSE\n1.0\tonly\n\n1.0\t\tX\n", "t.txt",
      errors);
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("PAUSE", rows[0][2]);
  EXPECT_EQ(
      (std::vector<std::string>{"t.txt:4: expected a version, a Chinese and an English term",
                                "t.txt:6: expected a version, a Chinese and an English term"}),
      errors);
}
