// The wheel's saved bag of gifts ("GiftList") and the saved achievements ("Achievements").
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "rewards/Achievement.h"
#include "rewards/SaveAchievement.h"
#include "rewards/WheelController.h"

namespace {

const std::set<std::string> kSlices = {"20", "40", "60", "80", "100", "150", "200", "300"};

void GiftList(std::string_view text) {
    // ParseGiftList asks this predicate which keys exist, so the bag can be checked against
    // kSlices without building a wheel.
    const auto names = [](const std::string& key) { return kSlices.contains(key); };
    std::size_t dropped = 0;
    const auto bag = WheelController::ParseGiftList(text, names, &dropped);
    for (const std::string& key : bag)
        if (!kSlices.contains(key)) fuzz::Fail("a bag key names no slice", key);
    // What the wheel saves, it reads back the same.
    const std::string saved = WheelController::JoinGifts(bag);
    // Compares the bags and not the texts, since the input may hold keys or spelling that the
    // first reading does not keep.
    if (WheelController::ParseGiftList(saved, names) != bag)
        fuzz::Fail("a saved bag reads back differently", saved);
}

void Achievements(std::string_view text) {
    // Static, so the description outlives each Achievement built from it below.
    static const AchievementInfo info{AchievementType::SolvingWord, "words",       "d",
                                      {"t0", "t1", "t2"},           {10, 50, 100}, {50, 100, 200}};
    SaveAchievement record;
    for (const SaveAchievementInfo& entry : ReadSavedAchievements(text)) {
        // Restore is tried against this one description, so entries of other achievements are
        // passed over. Several entries with the same id each get a fresh Achievement, and each
        // adds its own record.
        if (entry.id != info.id) continue;
        Achievement a(info);
        a.Restore(entry);
        // The star level is used as an index into per-star lists such as awardPerLevel, so it must
        // stay strictly below StarCount().
        if (a.starLevel < 0 || a.starLevel >= info.StarCount() || a.progress < 0)
            fuzz::Fail("a restored achievement is out of range", engine::ToJson(entry));
        // One more step of progress from the restored state tries the saved values that sit right
        // at a goal.
        a.OnNotify(1);
        (void)a.GetProgressPercent();
        record.saveAchievementInfoList.push_back(a.Saved());
    }
    fuzz::RoundTrip(record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    GiftList(text);
    Achievements(text);
    return 0;
}
