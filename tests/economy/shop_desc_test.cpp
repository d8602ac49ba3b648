/*
 * Checks the shop's table of items: icon, price, offer name and a description in every language.
 * ShopDesc::Get finds a row by its item, while Lines and Line cut a description at its line
 * breaks, with the caption at index 0 and the details after it. Expected texts are compared for
 * English, in slot 0, and for the shown Chinese, in slot 9. Broader loops then check that every
 * row is filled in and that no amount mark is left in a text.
 */
#include "economy/shop_desc.h"

#include <gtest/gtest.h>

#include "engine/storage/paths.h"

namespace {

class ShopDescTest : public ::testing::Test {
 protected:
  // The rows are checked against the data in the source tree, so the root has to be set before a
  // test asks for its first row.
  void SetUp() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }
  static constexpr LANGUAGE kShown = LANGUAGE::CHINESE_2;
};

TEST_F(ShopDescTest, PricesAndIcons) {
  // Icon numbers start again at 0 for different kinds of goods, so an index means something only
  // together with its item. The two upgrades of a plant share one icon. Price is text because some
  // rows, such as the coin packs, carry the word for "buy" instead of a number. Three charges cost
  // less than three single ones: 699 against 3 * 275 = 825.
  const struct {
    SHOP_ITEM item;
    int icon;
    const char* price;
  } cases[] = {
      {SHOP_ITEM::SUNFLOWER_1, 0, "2000"},
      {SHOP_ITEM::SUNFLOWER_2, 0, "9500"},
      {SHOP_ITEM::TOMATO_1, 1, "2200"},
      {SHOP_ITEM::TOMATO_2, 1, "10000"},
      {SHOP_ITEM::PUMPKIN_1, 2, "3500"},
      {SHOP_ITEM::PUMPKIN_2, 2, "10500"},
      {SHOP_ITEM::PEAS_1, 3, "4000"},
      {SHOP_ITEM::PEAS_2, 3, "9500"},
      {SHOP_ITEM::CUCUMBER_1, 4, "4500"},
      {SHOP_ITEM::CUCUMBER_2, 4, "10000"},
      {SHOP_ITEM::CORN_1, 5, "5000"},
      {SHOP_ITEM::CORN_2, 5, "10500"},
      {SHOP_ITEM::PEPPER_1, 6, "6000"},
      {SHOP_ITEM::PEPPER_2, 6, "11000"},
      {SHOP_ITEM::FIRS_AID, 0, "275"},
      {SHOP_ITEM::FIRS_AIDx3, 1, "699"},
      {SHOP_ITEM::UNTOUCHABLE, 3, "200"},
      {SHOP_ITEM::UNTOUCHABLEx3, 4, "499"},
      {SHOP_ITEM::TOTAL_ANNIHILATION, 6, "350"},
      {SHOP_ITEM::TOTAL_ANNIHILATIONx3, 7, "899"},
      {SHOP_ITEM::PACK, 7, "2999"},
      {SHOP_ITEM::COINS_10, 0, "购买"},
      {SHOP_ITEM::COINS_200, 4, "购买"},
      {SHOP_ITEM::UPGRADE_ALL, 0, "62500"},
      {SHOP_ITEM::ADD_DAMAGE, 1, "75000"},
      {SHOP_ITEM::COINS_FREE, 0, "购买"},
      {SHOP_ITEM::MEDAL_50, 0, "购买"},
      {SHOP_ITEM::DOUBLE, 0, "购买"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShopDesc::Get(c.item).iconIndex, c.icon) << EnumName(c.item);
    EXPECT_EQ(ShopDesc::Get(c.item).price, c.price) << EnumName(c.item);
  }
}

TEST_F(ShopDescTest, DescriptionsAndOfferNames) {
  // The offer names are null for items that have no name of their own in an offer; the loop below
  // then expects the table's filler text.
  const struct {
    SHOP_ITEM item;
    const char* english;
    const char* shown;
    const char* offerEnglish;
    const char* offerShown;
  } cases[] = {
      {SHOP_ITEM::SUNFLOWER_1,
       "Sunflower\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       "向日葵\n升级级别 2\n新装备\n损害增加。", "Colonel Sunflower", "上校向日葵"},
      {SHOP_ITEM::CUCUMBER_2,
       "Cucumber\nUpgrade Level 3\n- New ability \"Stunning\"\n- New equipment item",
       "黄瓜\n升级级别 3\n新能力「惊吓彈」\n新装备", "Legionnaire Cucumber", "军团黄瓜兵"},
      {SHOP_ITEM::PEPPER_2,
       "Pepper\nUpgrade Level 3\n- New ability \"Napalm\"\n- New equipment item",
       "辣椒\n升级级别 3\n新能力「凝固汽油弹」\n新装备", "Legionnaire Pepper", "军团辣椒兵"},
      {SHOP_ITEM::UNTOUCHABLEx3,
       "Untouchable\nBuy 3 charges\n- Slowdown or stoppage of all zombies",
       "不可触及\n购买3个物资\n让所有僵尸减速或停止运动", "Untouchable", "不可触及"},
      {SHOP_ITEM::PACK,
       "Sale\n40% discount\n- 5 charges of \"First-Aid\"\n- 5 charges of \"Untouchable\"\n- 5 "
       "charges of \"Airstrike\"",
       "促销\n40% 折扣\n- 5发额外\"急救\"\n- 5发额外\"不可触及\"\n- 5发额外\"空袭\"", "Sale",
       "促销"},
      {SHOP_ITEM::COINS_10, "Handful of coins\nBuy 5000 coins", "一把金币\n购买 5000 金币", nullptr,
       nullptr},
      {SHOP_ITEM::COINS_200, "Heap of coins\nBuy 140000 coins", "一堆金币\n购买 140000 金币",
       nullptr, nullptr},
      {SHOP_ITEM::UPGRADE_ALL,
       "Fertilizers\n40% discount\n- Upgrade all plants to the\n maximum level",
       "肥料\n40% 折扣\n升级所有植物到最高级别", "Fertilizers", "肥料"},
      {SHOP_ITEM::ADD_DAMAGE,
       "Artifact\nEndows with super strength\n- Increases the damage of all plants\n- Decreases "
       "the reloading time of all\n   plants",
       "文物\n赋予超能力\n提高所有植物的攻击力\n减少所有植物的重新装弹时间", "Artifact", "文物"},
      {SHOP_ITEM::COINS_FREE, "Cache\nGet coins", "隐蔽处\n获取金币", nullptr, nullptr},
      {SHOP_ITEM::MEDAL_15, "Loads of medals\nBuy 15 medals", "一堆堆金牌\n购买 15 个金牌", nullptr,
       nullptr},
      {SHOP_ITEM::DOUBLE, "Double Coins\nDouble all coin pickups", "加倍钱币\n加倍所有捡起的钱币",
       nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const ShopDesc& row = ShopDesc::Get(c.item);
    EXPECT_EQ(row.description[0], c.english) << EnumName(c.item);
    EXPECT_EQ(row.description[9], c.shown) << EnumName(c.item);
    // A null marks a row without an offer name. All its language slots then hold the same filler,
    // so code that shows offers must not take a filled slot as proof of a real name.
    if (c.offerEnglish) {
      EXPECT_EQ(row.offerName.values[0], c.offerEnglish);
      EXPECT_EQ(row.offerName.values[9], c.offerShown);
    } else {
      for (const std::string& text : row.offerName.values) EXPECT_EQ(text, "ЗаполниТекст");
    }
  }
  EXPECT_EQ(ShopDesc::Get(SHOP_ITEM::RESTORE).Line(kShown, 1), "加倍钱币");
  EXPECT_EQ(ShopDesc::Get(SHOP_ITEM::RESTORE).Line(LANGUAGE::ENGLISH, 1), "Double Coins");
}

TEST_F(ShopDescTest, CaptionAndDetailsSplitAtLineBreaks) {
  const ShopDesc& coins = ShopDesc::Get(SHOP_ITEM::COINS_10);
  // The caption is part of the result, so a row with one detail line gives two entries.
  EXPECT_EQ(coins.Lines(LANGUAGE::ENGLISH),
            (std::vector<std::string>{"Handful of coins", "Buy 5000 coins"}));
  // Detail lines a language lacks read as empty.
  const ShopDesc& all = ShopDesc::Get(SHOP_ITEM::UPGRADE_ALL);
  // The English text has four lines, and the last one keeps the space after its line break. The
  // Chinese text has only three, so index 3 lies past its end.
  EXPECT_EQ(all.Line(LANGUAGE::ENGLISH, 3), " maximum level");
  EXPECT_EQ(all.Line(kShown, 3), "");
  // A negative index and LANGUAGE::ALL, which is no single language, also give an empty string, so
  // a caller may ask without checking the range first.
  EXPECT_EQ(all.Line(kShown, -1), "");
  EXPECT_EQ(all.Line(LANGUAGE::ALL, 0), "");
}

TEST_F(ShopDescTest, EveryRowIsWrittenInEveryLanguage) {
  for (int i = 0; i < kShopItemCount; ++i) {
    const ShopDesc& row = ShopDesc::list()[i];
    // The number of English lines is the measure for the other languages of the row.
    const size_t english = row.Lines(LANGUAGE::ENGLISH).size();
    for (int language = 0; language < kLanguageCount; ++language) {
      // Checks the caption only: later lines may be absent in some languages, but a row without a
      // caption would have nothing to show.
      EXPECT_FALSE(row.Line(static_cast<LANGUAGE>(language), 0).empty()) << i << " " << language;
      // The mark stands for an amount and must have been replaced by the number before the text is
      // handed out.
      EXPECT_EQ(row.description[language].find(ShopDesc::kAmountMark), std::string::npos);
      // Translations keep the English line structure; the Chinese rows are as written.
      if (language != 6 && language != 9) {
        // Equal counts let the same line index mean the same detail in these languages. Slots 6
        // and 9 may differ: UPGRADE_ALL has four lines in English and three in slot 9.
        EXPECT_EQ(row.Lines(static_cast<LANGUAGE>(language)).size(), english)
            << i << " " << language;
      }
    }
  }
  // Every medal pack quotes its own amount in every slot.
  const std::pair<SHOP_ITEM, const char*> medals[] = {
      {SHOP_ITEM::MEDAL_5, "5"}, {SHOP_ITEM::MEDAL_15, "15"}, {SHOP_ITEM::MEDAL_50, "50"}};
  for (const auto& [item, amount] : medals)
    for (int language = 0; language < kLanguageCount; ++language)
      EXPECT_NE(ShopDesc::Get(item).Line(static_cast<LANGUAGE>(language), 1).find(amount),
                std::string::npos);
}

TEST(ShopDesc, TheNineTextConstructorRepeatsTheChineseText) {
  // Nine texts fill ten slots: "tw" goes to slot 6 and again to slot 9. The order of the arguments
  // matters, since they are all plain strings and a swap would still compile.
  const ShopDesc row(3, "10", "en", "de", "fr", "es", "it", "ru", "tw", "ko", "ja",
                     LocalizedText());
  EXPECT_EQ(row.description[9], "tw");
  EXPECT_EQ(row.description[6], "tw");
  EXPECT_EQ(row.iconIndex, 3);
  // Parsing goes by the enumerator's exact spelling, and an unknown name gives an empty optional
  // rather than some default item.
  EXPECT_EQ(ParseShopItem("TOTAL_ANNIHILATIONx3"), SHOP_ITEM::TOTAL_ANNIHILATIONx3);
  EXPECT_FALSE(ParseShopItem("NOTHING").has_value());
}

}  // namespace
