#pragma once

#include "data/IJsonStore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The kana trainer's progress of each letter in one skill: a level that rises
// at most once a minute on right answers and falls by a level's penalty on
// wrong ones, and a review step that makes a letter due again after its
// level's interval. Stamps are Unix seconds; one in the future (a clock set
// back, a profile from a device whose clock ran ahead) counts as long past.
class ProgressLogger final : public IJsonStore {
public:
    struct Progress {
        std::string id;
        int level = 0; // 0: never answered
        std::int64_t levelupTime = 0;
        int repeatLevel = 1;
        std::int64_t repeatTime = 0;

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("level", level);
            v("levelupTime", levelupTime);
            v("repeatLevel", repeatLevel);
            v("repeatTime", repeatTime);
        }
    };

    static constexpr float levelChangeInterval = 1.0f; // minutes
    static constexpr int maxLevel = 7;

    std::string ToJson() const override;
    void FromJson(const std::string& json) override;

    const std::vector<Progress>& progressList() const { return progressList_; }
    // Appends a new record when the letter has none.
    Progress& GetProgressOrDefault(std::string_view id);
    int GetLevel(std::string_view id) { return GetProgressOrDefault(id).level; }
    // The level as a share of the highest, 0 to 1.
    float GetLevelNormalized(std::string_view id);
    void LogCorrectAnswer(std::string_view id);
    void LogWrongAnswer(std::string_view id);
    // The letters due for review, in stored order.
    std::vector<std::string> GetToRepeat() const;
    void ResetLevel(std::string_view id);

    static int LevelToPenalty(int level);
    // Minutes after a review step at which the letter is due again.
    static int LevelToInterval(int level);

private:
    std::vector<Progress> progressList_;
};

} // namespace tg
