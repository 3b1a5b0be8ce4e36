#include "app/Application.h"

#include "app/DataFolderSetup.h"
#include "app/DesktopBackend.h"
#include "app/ExitError.h"
#include "app/InstallPath.h"
#include "app/SceneRegistry.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "data/CacheContent.h"
#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "data/SaveManager.h"
#include "online/account/AccountService.h"
#include "online/hub/InternetManager.h"
#include "online/notifications/NotificationManager.h"
#include "online/promo/CrossPromoPopup.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/core/HugePages.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Clipboard.h"
#include "platform/services/NotificationService.h"
#include "platform/render/FontChain.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/UiSystem.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/AudioDevice.h"
#include "shell/screen/Screen.h"
#include "shell/localization/LocalizationSetup.h"
#include "shell/menus/MenuArt.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "platform/services/AppTask.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace tg {
namespace {

bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string_view(value) == "1";
}

// SDL falls back to drivers that show nothing when there is no display; they
// count as a display only when asked for by name (as tests do).
bool IsFallbackDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return false;
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !requested || std::string_view(requested).find(name) == std::string_view::npos;
}

// Scenes and the user interface's hold on the renderer and the text engine go
// before the devices they point to, whichever way the run ends.
struct Teardown {
    ~Teardown() {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        UiSystem::Get().Reset();
        AppTask::SetMover(nullptr);
        AudioDevice::SetBackend(nullptr);
        Screen::Get().Reset();
        Clipboard::SetWriter({});
    }
};

} // namespace

int Application::Main(int argc, char** argv) {
    // The main thread takes ~13 MB for the first frame: data, sprites, textures.
    HugePages::ReserveHeap(std::size_t(30) << 20);
    Options options;
    try {
        options = Options::Parse(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    } catch (const ExitError& e) {
        std::fprintf(stderr, "tangocho: %s\n%s", e.what(), Options::Usage().c_str());
        return e.Code();
    }
    if (options.help) {
        std::fputs(Options::Usage().c_str(), stdout);
        return exit_code::Ok;
    }
    try {
        Application app(std::move(options));
        return app.Run();
    } catch (const ExitError& e) {
        std::fprintf(stderr, "tangocho: %s\n", e.what());
        return e.Code();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tangocho: unexpected error: %s\n", e.what());
        return exit_code::Failure;
    }
}

std::filesystem::path Application::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return std::filesystem::current_path();
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

void Application::Prepare() {
    Resources::SetRoot(InstallPath::Find("content", ExecutableDir(), tg::Build::SourceDir()));
    Resources::AddRoot(InstallPath::Find("generated", ExecutableDir(),
                                         tg::Build::GeneratedDir().parent_path()));
    // The toolbar's icons decode while the configuration and the learner data load.
    MenuArt::PrepareIcons();
    const std::filesystem::path configFile = DeploymentConfig::Resolve(
        options_.configFile, std::getenv("TANGOCHO_CONFIG"), ExecutableDir(), tg::Build::SourceDir());
    config_ = DeploymentConfig::Load(configFile);
    const std::filesystem::path dataDir =
        DataFolderSetup::Resolve(options_.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    DataFolderSetup::Prepare(dataDir);
    DataFolder::SetPath(dataDir);
    SaveManager::SetKeys(config_.saveKey, config_.recoveryKey);
    HttpClient::Get().Configure({.caFile = config_.serviceCaFile,
                                 .connectTimeoutMs = config_.connectTimeoutSeconds * 1000,
                                 .idleTimeoutSeconds = config_.idleTimeoutSeconds});
    AccountService::SetServiceUrl(config_.serviceBaseUrl);
    for (auto [id, course] : {std::pair{&CrossPromoPopup::AppIdEnglish, "English"}, {&CrossPromoPopup::AppIdSpanish, "Spanish"},
                              {&CrossPromoPopup::AppIdFrench, "French"}, {&CrossPromoPopup::AppIdGerman, "German"},
                              {&CrossPromoPopup::AppIdItalian, "Italian"}, {&CrossPromoPopup::AppIdRussian, "Russian"},
                              {&CrossPromoPopup::AppIdPortuguese, "Portuguese"},
                              {&CrossPromoPopup::AppIdJapanese, "Japanese"}, {&CrossPromoPopup::AppIdKorean, "Korean"}})
        *id = config_.coursePackages[course];
    CrossPromoPopup::AppIdTovrik = config_.umbrellaPackage;
    InternetManager::rateUrl = CrossPromoPopup::GetAppLinkJapanese();
    CacheContent::Configure({HttpClient::Join(config_.serviceBaseUrl, "content/cache.php"), config_.contentKey,
                             config_.appPackage});
    AdSystem::AdManager::builtInDoubleRewardCoin = config_.adUnits["doubleRewardCoin"];
    AdSystem::AdManager::builtInDoubleRewardEnergy = config_.adUnits["doubleRewardEnergy"];
    LocalizationSetup::Install();
    // The learner data reads remote values without knowing the shell's service.
    RemoteValues::Install({
        [] { return UniversalAnalytics::UniversalFirebaseApp::instance().isReady(); },
        [](std::string_view key) -> std::optional<std::string> {
            return UniversalAnalytics::UniversalFirebaseRemoteConfig::instance().GetValue(key).StringValue();
        },
    });
    // The learner data is built here, once everything it reads is in place,
    // and not by whichever widget first asks for it.
    Profile::instance();
    Log::Debug("Application:Prepare() config '" + configFile.string() + "', data folder '" + dataDir.string() + "'");
}

std::unique_ptr<SdlRenderer> Application::CreateRenderer() const {
    const int width = options_.ScreenWidth(), height = options_.ScreenHeight();
    if (options_.headless) {
        auto renderer = SdlRenderer::CreateHeadless(width, height);
        if (!renderer) throw ExitError(exit_code::Failure, "cannot create the offscreen renderer");
        return renderer;
    }
    std::string error;
    auto renderer = SdlRenderer::CreateWindowed("Tangocho", width, height, error);
    if (renderer && IsFallbackDriver()) {
        renderer.reset();
        error = "no display available (SDL found only its offscreen video driver)";
    }
    if (!renderer) throw ExitError(exit_code::Failure, error + "; run with --headless to run without a window");
    return renderer;
}

int Application::Run() {
    // Fontconfig reads its configuration, OpenSSL starts and the headless frame is
    // made while the learner data loads. libcurl loads while the first scene is built: while a
    // library loads, no other thread can start a thread or a thread-local
    // object, so a load beside the learner data held the main thread for ~10 ms.
    const FontLibrary::Search fontSearch = FontLibrary::FindInBackground(FontChain::DefaultFamilies());
    const std::future<void> crypto = Aes256Ecb::PrepareInBackground();
    if (options_.headless) SdlRenderer::PrepareHeadless(options_.ScreenWidth(), options_.ScreenHeight());
    Prepare();
    const HttpClient::LibraryLoad libraryLoad = HttpClient::LoadLibraryInBackground();
    // A bad script fails before a window opens.
    std::vector<ScriptStep> steps;
    if (!options_.script.empty()) steps = Script::Load(options_.script);

    const std::unique_ptr<SdlRenderer> renderer = CreateRenderer();
    TextEngine text(*renderer);
    const std::unique_ptr<IAudioBackend> audio = AudioSystem::Create(options_.headless);
    DesktopBackend backend(*renderer, UiSystem::Get(), *audio, options_.headless);

    Teardown teardown;
    Clipboard::SetWriter([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    UiSystem::Get().SetRenderer(renderer.get());
    UiSystem::Get().SetTextEngine(&text);
    Engine& engine = Engine::Get();
    engine.SetBackend(&backend);
    engine.SetScreenSize(renderer->OutputSize());
    AudioDevice::SetBackend(audio.get());
    // Sending the application to the background minimises its window.
    if (SDL_Window* window = renderer->Window()) AppTask::SetMover([window] { SDL_MinimizeWindow(window); });
    Screen::Get().SetWindowResizer([&](int width, int height) {
        renderer->Resize(width, height);
        engine.SetScreenSize(renderer->OutputSize());
    });

    SceneManager& scenes = SceneManager::Get();
    SceneRegistry::RegisterAll(scenes, EnvironmentFlag("TANGOCHO_TEST_SCENES"));
    // The online hub lives the whole run: it starts the services and the
    // remote values before the first scene reads them.
    InternetManager::AddTo(scenes.PersistentScene());
    if (!options_.notification.empty()) NotificationService::Get().SetOpenedBy(options_.notification);
    NotificationManager::Create(scenes.PersistentScene());
    // The notification file is written once the first frame is on screen: what
    // the first frame's starts register waits for the next frame.
    std::optional<NotificationService::Batch> firstFrameNotifications(std::in_place, NotificationService::Get());
    // So are the save files that the first frame writes (the screen's orientation is saved then).
    std::optional<SaveManager::WriteBatch> firstFrameSaves(std::in_place);
    scenes.LoadScene(SceneRegistry::EntryScene);
    std::optional<ScriptDriver> script;
    if (!options_.script.empty())
        script.emplace(std::move(steps), options_.script,
                       [&renderer](const std::string& file) { return renderer->SaveScreenshot(file); });

    const auto frame = [&] {
        const double seconds = backend.BeginFrame();
        const bool running = engine.RunFrame(seconds);
        backend.EndFrame(seconds);
        return running;
    };
    const auto done = [&] {
        if (script && script->Finished()) return true;
        if (options_.frames) return Time::frameCount() >= *options_.frames;
        // Within a fraction of a step, so that N seconds are N * 60 frames.
        return options_.seconds && Time::time() >= *options_.seconds - 1e-6;
    };
    do {
        if (script) script->BeforeFrame();
        if (Time::frameCount() > 0) {
            firstFrameSaves.reset();
            firstFrameNotifications.reset();
        }
    } while (!done() && frame());
    firstFrameSaves.reset();
    // Owners save on losing focus; one more frame delivers it.
    engine.NotifyFocus(false);
    frame();

    const bool saved = options_.screenshot.empty() || renderer->SaveScreenshot(options_.screenshot);
    if (script && !script->FailureMessage().empty()) throw ExitError(exit_code::ScriptFailed, script->FailureMessage());
    if (!saved) throw ExitError(exit_code::Failure, "cannot write the screenshot '" + options_.screenshot + "'");
    return exit_code::Ok;
}

} // namespace tg
