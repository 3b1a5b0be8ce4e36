/*
 * Fills in the result of a run and books it in a fixed order: the fields first, since the later
 * steps read them, then the points, the stored record, the achievement steps, the streak and the
 * usage counters. The coins wait in reward, which a watched video may raise, until Leave pays
 * them. Home, RepeatLesson and NextLesson all end in Leave and differ only in the lesson they ask
 * the level map to start. Callbacks that use the popup hold a Ref and test it, as they may arrive
 * after it is gone.
 */
#include "lessons/LessonCompletePopup.h"

#include "lessons/LessonScore.h"
#include "lessons/NextLessonChoice.h"
#include "lessons/ResultExits.h"
#include "lessons/ShellSeam.h"
#include "lessons/UserTopPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DotSlider.h"

#include <cmath>

namespace tg {
namespace {

using Step = ShellSeam::StepType;
// Local ticks divided by this give a day number, and the remainder is the time since midnight.
constexpr std::int64_t TicksPerDay = 86400LL * ticks::PerSecond;

} // namespace

// An unset button is skipped, and a press that arrives after the popup is gone does nothing.
void LessonCompletePopup::Awake() {
    Ref<LessonCompletePopup> self(this);
    const auto wire = [self](const Ref<ButtonAnimated>& button, void (LessonCompletePopup::*exit)()) {
        if (button) button->onClick.Add([self, exit] { if (self) ((*self).*exit)(); });
    };
    wire(doubleButton, &LessonCompletePopup::DoubleReward);
    wire(homeButton, &LessonCompletePopup::Home);
    wire(repeatButton, &LessonCompletePopup::RepeatLesson);
    wire(nextButton, &LessonCompletePopup::NextLesson);
}

// The exits handed to ResultExits end in Home, so closing the popup pays the coins as the home
// button does.
void LessonCompletePopup::Start() {
    SingletonPopup::Start();
    Ref<LessonCompletePopup> self(this);
    ResultExits::All([self] { if (self) self->Home(); }, closeButton);
}

void LessonCompletePopup::Show(Profile::SkillType skillType, int lessonLevel, int lessonId, int grade_, int seconds,
                               std::int64_t points, int coins) {
    SingletonPopup::Show();
    skill = skillType;
    level = lessonLevel;
    id = lessonId;
    progress = grade_;
    time = std::max(0, seconds);
    expPoints = points;
    if (grade) grade->progress(LessonScore::GradeDots(progress));
    if (timeScore) timeScore->text = LessonScore::ClockText(time);
    if (expPointScore) expPointScore->text = ShellSeam::FormatNumber(expPoints) + "XP";
    Profile& profile = Profile::instance();
    if (tipMessageText) tipMessageText->QuickConnect(profile.GetLastHint());
    PrepareRewardedAdToDouble(coins, 2);
    profile.AddExpPoints(skill, id, expPoints);
    // Asked afresh, so that the request carries the points just added.
    if (userTop) userTop->Request(skill, id, true);
    StoreResult();
    CountSteps(seconds);
    CountLearnStreak();
    ShellSeam::updateUsage(ShellSeam::StatType::LessonCompleteTimes, 1);
    // A run whose clock went back lasted no time; a 0 would clear the counter.
    if (time > 0) ShellSeam::updateUsage(ShellSeam::StatType::LearnTotalSeconds, time);
}

// A run without a lesson id (0 or below) stores nothing, though Show still counts its steps. The
// record is read first so that the fields not set here are written back as they were; the new
// grade replaces the old one even when it is lower.
void LessonCompletePopup::StoreResult() {
    if (id <= 0) return;
    Profile& profile = Profile::instance();
    LessonProgress record = profile.GetLessonProgress(skill, id);
    record.progress = progress;
    record.count += 1;
    record.uTimestamp = Profile::UnixTimestamp();
    profile.SetLessonProgress(skill, id, record);
    profile.SetActiveLevel(skill, level);
    profile.Save();
}

void LessonCompletePopup::CountSteps(int timeAsPassed) {
    AchievementSystem::MiscRecord& misc = ShellSeam::miscRecord();
    // Compared before lastLessonId is overwritten, so only the same lesson twice in a row is a
    // repeat: runs of 7, 7, 9, 7 count one.
    if (id == misc.lastLessonId) ShellSeam::updateStep(Step::RepeatLesson, 1);
    misc.lastLessonId = id;
    const std::int64_t now = Clock::LocalTicks();
    // Whole hours since local midnight, 0 to 23; the test below covers 00:00 up to 04:59.
    const std::int64_t hour = now % TicksPerDay / (3600LL * ticks::PerSecond);
    if (hour <= 4) ShellSeam::updateStep(Step::LearnAtNight, 1);
    ShellSeam::updateStep(Step::TotalCoinsCollected, reward);
    ShellSeam::updateStep(Step::TotalExpCollected, expPoints);
    ShellSeam::updateStep(Step::LessonComplete, 1);
    ShellSeam::updateStep(Step::LessonCompleteTime, timeAsPassed);
}

void LessonCompletePopup::CountLearnStreak() {
    AchievementSystem::MiscRecord& misc = ShellSeam::miscRecord();
    const std::int64_t now = Clock::LocalTicks();
    const std::int64_t lastDay = misc.lastPracticeTime / TicksPerDay, today = now / TicksPerDay;
    // A further lesson on the same day changes nothing, so lastPracticeTime stays at the day's
    // first one.
    if (lastDay == today) return;
    // The 36 hours bridge one skipped date: Monday 23:00 to Wednesday 09:00 is 34 hours, so the
    // streak grows, while Monday 08:00 to Wednesday 09:00 is 49 hours and resets it.
    const bool next = today - lastDay == 1 || now - misc.lastPracticeTime <= 36LL * 3600 * ticks::PerSecond;
    if (next) ShellSeam::updateStep(Step::LearnStreakDays, 1);
    else ShellSeam::resetStep(Step::LearnStreakDays);
    misc.lastPracticeTime = now;
}

// The new amount is in reward at once and only the label counts up to it, so leaving during the
// three seconds still pays in full. A factor of 1 hides the offer.
void LessonCompletePopup::PrepareRewardedAdToDouble(int newReward, float factor) {
    const int previous = reward;
    reward = newReward;
    multiplyFactor = factor;
    // Otherwise two tweens would write different numbers to the same label.
    if (rewardTween_) rewardTween_->Kill();
    Ref<Text> label = rewardScore;
    // The tween's getter and setter outlive this call, so they share the running value on the
    // heap.
    auto shown = std::make_shared<float>(static_cast<float>(previous));
    if (label) label->text = std::to_string(previous);
    rewardTween_ = Tween::To<float>(
                       this, [shown] { return *shown; },
                       [shown, label](float value) {
                           *shown = value;
                           if (label) label->text = std::to_string(static_cast<std::int64_t>(std::lround(value)));
                       },
                       static_cast<float>(newReward), 3.0f)
                       ->SetEase(Ease::InOutSine);
    if (multiplyText) multiplyText->SetStringParameter("multiply", Format::Number(factor, "###.##"));
    if (multiplyPanel) multiplyPanel->SetActive(factor > 1 && ShellSeam::isDoubleRewardReady());
    Ref<LessonCompletePopup> self(this);
    ShellSeam::preloadDoubleReward([self] {
        // The factor is read when the callback arrives: a preload that ends after the doubling
        // finds 1 and keeps the panel hidden.
        if (self && self->multiplyPanel) self->multiplyPanel->SetActive(self->multiplyFactor > 1);
    });
}

void LessonCompletePopup::DoubleReward() {
    if (leaving_ || waitingVideo_) return;
    waitingVideo_ = true;
    Ref<LessonCompletePopup> self(this);
    // The result counts only while the popup is shown and waits for it.
    const auto waiting = [self] { return self && self->waitingVideo_ && self->Owner().ActiveInHierarchy(); };
    ShellSeam::showDoubleReward(
        [self, waiting] {
            // The first callback to arrive clears waitingVideo_, so a later one for the same video
            // stops here.
            if (!waiting()) return;
            self->waitingVideo_ = false;
            // A reward of 25 with factor 2 becomes 50, and the label counts on from 25.
            const float doubled = self->multiplyFactor * static_cast<float>(self->reward);
            self->PrepareRewardedAdToDouble(static_cast<int>(Rounding::RoundHalfEven(doubled)), 1);
        },
        [self, waiting] {
            if (!waiting()) return;
            self->waitingVideo_ = false;
            self->PrepareRewardedAdToDouble(self->reward, 1);
        });
}

void LessonCompletePopup::NextLesson() {
    if (leaving_) return;
    const int next = NextLessonChoice::SelectNextLessonId(skill, level, id);
    // No other lesson in range: leave as Home does.
    Leave(nextButton, next);
}

void LessonCompletePopup::Leave(const Ref<ButtonAnimated>& button, int autoStartLesson) {
    if (leaving_) return;
    // Set before addCoin is called, so a second press of any exit cannot pay again.
    leaving_ = true;
    if (button) button->interactable(false);
    const Profile::SkillType skillType = skill;
    ShellSeam::addCoin(reward, [skillType, autoStartLesson] {
        // The level map's static fields are set before its scene is loaded. With 0,
        // autoStartLesson keeps the value it had.
        LevelMap::skill = skillType;
        if (autoStartLesson > 0) LevelMap::autoStartLesson = autoStartLesson;
        if (SceneLoader::instance) SceneLoader::instance->LoadScene("LevelMap", 0);
    });
}

} // namespace tg
