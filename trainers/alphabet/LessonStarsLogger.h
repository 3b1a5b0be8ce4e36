#pragma once

#include "data/IJsonStore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The kana trainer's record of each lesson in one skill: the stars of the last
// completed lesson exercise, whether it may be started, and how often it was
// completed. Every read and write of an id adds its record when it has none.
class LessonStarsLogger final : public IJsonStore {
public:
    struct LessonStars {
        std::string id;
        int starsCount = 0;
        bool isUnlocked = false;
        int repeatCount = 0;
        std::int64_t repeatTime = 0; // kept in the stored form; nothing sets it

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("starsCount", starsCount);
            v("isUnlocked", isUnlocked);
            v("repeatCount", repeatCount);
            v("repeatTime", repeatTime);
        }
    };

    std::string ToJson() const override;
    void FromJson(const std::string& json) override;

    const std::vector<LessonStars>& lessonStarList() const { return lessonStarList_; }
    LessonStars& GetLessonStarsOrDefault(std::string_view id);
    int GetStarsCount(std::string_view id) { return GetLessonStarsOrDefault(id).starsCount; }
    void SetStarsCount(std::string_view id, int stars) { GetLessonStarsOrDefault(id).starsCount = stars; }
    bool GetIsUnlocked(std::string_view id) { return GetLessonStarsOrDefault(id).isUnlocked; }
    void SetIsUnlocked(std::string_view id, bool unlocked) { GetLessonStarsOrDefault(id).isUnlocked = unlocked; }
    int GetRepeatCount(std::string_view id) { return GetLessonStarsOrDefault(id).repeatCount; }
    void IncRepeatCount(std::string_view id, int count) { GetLessonStarsOrDefault(id).repeatCount += count; }

private:
    std::vector<LessonStars> lessonStarList_;
};

} // namespace tg
