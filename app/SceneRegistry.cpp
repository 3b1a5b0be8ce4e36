#include "app/SceneRegistry.h"

#include "app/EntryScene.h"
#include "app/TestScenes.h"
#include "platform/engine/SceneManager.h"

namespace tg {

void SceneRegistry::RegisterAll(SceneManager& scenes, bool testScenes) {
    scenes.Register(EntryScene, EntryScene::Build);
    if (testScenes) TestScenes::Register(scenes);
}

} // namespace tg
