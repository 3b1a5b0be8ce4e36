#pragma once

// The learner profile's stored fields, each named once, in the order of the
// keys of "profile.crypt" after "appVersion" (which the save writes from the
// build and the load never reads). The profile and its save record name each
// field alike, so the save, the load, the export and the import all walk this
// one list; the second column says whether a field travels in a profile
// export (Travels) or stays on the device (Stays). A field added to both
// records but not here is neither stored nor moved; one added here but missing
// from a record does not compile.
#define TG_PROFILE_STORED_FIELDS(X)          \
    X(user, Travels)                         \
    X(pass, Travels)                         \
    X(coin, Travels)                         \
    X(energy, Travels)                       \
    X(offlineRunTime, Travels)               \
    X(stamp, Stays)                          \
    X(course, Stays)                         \
    X(language, Travels)                     \
    X(transcripton, Travels)                 \
    X(wordArticle, Travels)                  \
    X(keyboard, Travels)                     \
    X(dictionaryVersion, Travels)            \
    X(music, Stays)                          \
    X(volume, Stays)                         \
    X(speaker, Travels)                      \
    X(speakerSpeed, Stays)                   \
    X(isFirstTimeStart, Stays)               \
    X(effects, Stays)                        \
    X(isMusicMute, Stays)                    \
    X(isNightMode, Stays)                    \
    X(questionVisual, Stays)                 \
    X(isUpppercase, Stays)                   \
    X(showLessonUserTop, Stays)              \
    X(notification, Stays)                   \
    X(screenOrientation, Stays)              \
    X(lastScreenOrientation, Stays)          \
    X(nick, Travels)                         \
    X(gender, Travels)                       \
    X(dateOfBirth, Travels)                  \
    X(userLevel, Travels)                    \
    X(lessonProgress, Travels)               \
    X(wordProgress, Travels)                 \
    X(examFailStats, Travels)                \
    X(tutorialData, Travels)                 \
    X(expPoints, Stays)                      \
    X(hintUsage, Stays)                      \
    X(activeLevelList, Stays)                \
    X(ignoreWord, Stays)                     \
    X(favoriteWordsHistory, Stays)           \
    X(randomWordsHistory, Stays)             \
    X(trueFalseWordsHistory, Stays)          \
    X(trueFalseBestResult, Travels)          \
    X(oldWordsCounter, Stays)                \
    X(alphabetProgressLearn, Stays)          \
    X(alphabetProgressListen, Stays)         \
    X(alphabetLessonStarsLearn, Stays)       \
    X(alphabetLessonStarsListen, Stays)      \
    X(pleaseRateGateTime, Stays)             \
    X(readyForExamGateTime, Stays)           \
    X(refillOfflineGateTime, Stays)          \
    X(energyRefillTime, Stays)               \
    X(crossPromoGateTime, Stays)             \
    X(tovrikPromoGateTime, Stays)            \
    X(notificationPermissionGateTime, Stays) \
    X(firstStartTime, Stays)                 \
    X(lastSyncTime, Stays)                   \
    X(recoverEmail, Stays)                   \
    X(heartsPerExam, Stays)                  \
    X(showDeleteWords, Stays)                \
    X(energySpeedData, Stays)                \
    X(energyCapacityData, Stays)             \
    X(wordFormat, Stays)
