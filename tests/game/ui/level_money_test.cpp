#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/persistence/player_data.h"
#include "game/persistence/player_data_flow.h"
#include "game/persistence/won_level_pay.h"
#include "game/ui/level_money.h"

namespace game {
namespace {

using Disk = std::map<std::string, std::string, std::less<>>;

// A device store whose power goes after a number of writes: what was written before stays on
// the disk, everything after is lost, as when the app is killed between two saves.
class PowerCutStore final : public engine::KeyValueStore {
public:
    PowerCutStore(std::shared_ptr<Disk> disk, int writesBeforeCut, int& writes)
        : disk_(std::move(disk)), writesBeforeCut_(writesBeforeCut), writes_(writes) {}

    std::optional<std::string> Get(std::string_view key) const override {
        const auto found = disk_->find(key);
        if (found == disk_->end()) return std::nullopt;
        return found->second;
    }
    bool Has(std::string_view key) const override { return disk_->contains(key); }
    void Set(std::string_view key, std::string_view value) override {
        if (writesBeforeCut_ >= 0 && writes_ >= writesBeforeCut_) return;
        ++writes_;
        (*disk_)[std::string(key)] = std::string(value);
    }
    void Delete(std::string_view key) override {
        if (const auto found = disk_->find(key); found != disk_->end()) disk_->erase(found);
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : *disk_) keys.push_back(key);
        return keys;
    }
    void Checkpoint() override {}  // every write lands at once; there is no log to fold
    bool isPersistent() const override { return true; }

private:
    std::shared_ptr<Disk> disk_;
    int writesBeforeCut_;
    int& writes_;
};

constexpr int kLevel = 4;
constexpr int kWallet = 500;
constexpr int kPay = 85;
constexpr int kNoCut = -1;

class LevelMoneyTest : public ::testing::Test {
protected:
    LevelMoneyTest() {
        (*disk_)["level"] = R"({"m_Version":"","m_Value":4})";
        (*disk_)["Money"] = R"({"m_Version":"","m_Value":500})";
    }
    ~LevelMoneyTest() override {
        world_.reset();
        engine::KeyValueStore::InstallDevice(nullptr);
    }

    // The app starts on the disk as it is; the power goes after writesBeforeCut writes.
    PlayerData& StartApp(int writesBeforeCut = kNoCut) {
        world_.reset();
        writes_ = 0;
        engine::KeyValueStore::InstallDevice(
            std::make_unique<PowerCutStore>(disk_, writesBeforeCut, writes_));
        world_ = std::make_unique<engine::World>();
        won_level_pay::CreditUnsettled();
        return PlayerData::Instance();
    }

    // A boss level won, its pay perhaps tripled by the advert, then the result screen's button.
    void WinAndContinue(bool tripled) {
        PlayerData::Instance().moneyAmountReceived.SetValue(kPay);
        PlayerDataFlow().SaveLevel(kLevel + 1);
        if (tripled) level_money::Triple();
        level_money::Credit();
    }

    std::shared_ptr<Disk> disk_ = std::make_shared<Disk>();
    int writes_ = 0;
    std::unique_ptr<engine::World> world_;
};

TEST_F(LevelMoneyTest, AWinEndedAtAnyWriteIsPaidOnceWithItsLevelOrNotAtAll) {
    for (const bool tripled : {false, true}) {
        StartApp();
        WinAndContinue(tripled);
        const int flowWrites = writes_;
        for (int cut = 0; cut <= flowWrites; ++cut) {
            (*disk_).clear();
            (*disk_)["level"] = R"({"m_Version":"","m_Value":4})";
            (*disk_)["Money"] = R"({"m_Version":"","m_Value":500})";
            StartApp(cut);
            WinAndContinue(tripled);
            // Two starts after the cut: the second finds nothing left to pay.
            StartApp();
            PlayerData& data = StartApp();
            const int paid = data.GetMoney() - kWallet;
            const std::string where = (tripled ? "tripled, cut " : "cut ") + std::to_string(cut);
            if (data.level.Value() == kLevel) {
                EXPECT_EQ(paid, 0) << where;
            } else {
                EXPECT_EQ(data.level.Value(), kLevel + 1) << where;
                EXPECT_TRUE(paid == kPay || (tripled && paid == 3 * kPay)) << where << ": " << paid;
            }
            EXPECT_EQ(data.moneyAmountReceived.Value(), 0) << where;
            EXPECT_FALSE(data.wonLevelPay.Value().IsPending()) << where;
        }
        // With the power on throughout, the screen's credit is the only one.
        EXPECT_EQ(StartApp().GetMoney(), kWallet + (tripled ? 3 : 1) * kPay);
    }
}

TEST_F(LevelMoneyTest, TheAppEndedOnTheResultScreenIsPaidAtTheNextStart) {
    const struct {
        bool tripled;
        int wallet;
    } cases[] = {{false, kWallet + kPay}, {true, kWallet + 3 * kPay}};
    for (const auto& c : cases) {
        (*disk_)["Money"] = R"({"m_Version":"","m_Value":500})";
        (*disk_)["level"] = R"({"m_Version":"","m_Value":4})";
        StartApp();
        PlayerData::Instance().moneyAmountReceived.SetValue(kPay);
        PlayerDataFlow().SaveLevel(kLevel + 1);
        if (c.tripled) level_money::Triple();
        PlayerData& data = StartApp();  // no button pressed
        EXPECT_EQ(data.level.Value(), kLevel + 1);
        EXPECT_EQ(data.GetMoney(), c.wallet) << c.tripled;
        EXPECT_EQ(data.moneyAmountReceived.Value(), 0) << c.tripled;
        EXPECT_EQ(StartApp().GetMoney(), c.wallet) << c.tripled;
    }
}

}  // namespace
}  // namespace game
